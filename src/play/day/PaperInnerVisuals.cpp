/*
 * Turns one page of a paper into a background picture and a list of positioned visuals, and
 * settles which of two fields a touch means. The constructor walks the page's marks in order:
 * PaperReader decides whether a mark's link leads anywhere and which fact fills it, and MarkPlacer
 * builds the text, picture or emblem. MarkPlacer remembers where the last text or picture ended,
 * so the marks have to be placed in their own order for flowing ones to land right. The name given
 * to a visual holds its mark's index, which getMarkFromName reads back. The two page searches ask
 * PaperReader alone and build no visuals.
 */
#include "play/day/PaperInnerVisuals.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/vis/Image.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "play/StoryState.h"
#include "play/day/BoothEnv.h"
#include "play/day/PaperNav.h"
#include "play/day/Traveler.h"

namespace kestrova {
namespace {

constexpr std::string_view kMarkNamePrefix = "MARK#";

/// The marks of one copy of a paper, and what the booth's facts put into them.
struct PaperReader {
    // Building nav reads idWithIndex, so idWithIndex has to stay declared before nav: members are
    // initialised in the order of their declaration.
    PaperReader(const BoothEnv& env, const PaperDef& def, int multiPaperIndex)
        : env(env),
          def(def),
          idWithIndex(PaperDef::makeIdWithIndex(def.id, multiPaperIndex)),
          nav(env, def, idWithIndex) {}

    /// A link that leads nowhere today is not shown.
    bool passesLinkTest(const Mark& mark, int pageIndex) const {
        if (!mark.link) return true;
        if (mark.link == "#next") return nav.getNextPageIndex(pageIndex) >= 0;
        if (mark.link == "#prev") return nav.getPrevPageIndex(pageIndex) >= 0;
        // Any other link is a list of page ids, of which one existing page is enough.
        return nav.getExistingPageId(*mark.link).has_value();
    }

    std::optional<std::string> factIdOf(const Mark& mark) const {
        const std::optional<std::string> factId = mark.getFactId();
        return factId ? std::optional(env.getRemappedFactId(*factId)) : std::nullopt;
    }

    bool showsFact(const Mark& mark, std::string_view factId) const {
        // The mark's id is compared after remapping, so a caller has to pass an id in its remapped
        // form. A mark without a fact never matches.
        if (factIdOf(mark) != factId) return false;
        switch (mark.type) {
            case MarkType::TEXT: return !env.getLocalizedText(idWithIndex, factId).empty();
            case MarkType::IMAGE: return env.hasImage(idWithIndex, factId);
            case MarkType::EMBLEM: return env.getEmblemStatus(idWithIndex, factId) != EmblemStatus::NONE;
            case MarkType::NONE: break;
        }
        return false;
    }

    /// The first existing page with a mark that `test(mark, pageIndex)` accepts, or -1.
    template <class Test>
    int findPage(Test test) const {
        // Starting from -1 lets page 0 take part, and the nav steps over pages that do not exist
        // today.
        for (int page = nav.getNextPageIndex(-1); page >= 0; page = nav.getNextPageIndex(page)) {
            if (std::ranges::any_of(def.pages[page].marks, [&](const Mark& mark) { return test(mark, page); }))
                return page;
        }
        return -1;
    }

    const BoothEnv& env;
    const PaperDef& def;
    std::string idWithIndex;
    PaperNav nav;
};

/// Makes the visuals of a page in mark order, each flowing mark carrying on from the last text or picture.
class MarkPlacer {
public:
    MarkPlacer(BoothEnv& env, const PaperReader& paper, bool padForTouch)
        : env_(env), db_(env.run.db), paper_(paper), padForTouch_(padForTouch) {}

    /// Null when the mark has nothing to show.
    std::shared_ptr<Visual> place(const Mark& mark, Point at) {
        const std::optional<std::string> factId = paper_.factIdOf(mark);
        switch (mark.type) {
            case MarkType::TEXT: return placeText(mark, factId, at);
            case MarkType::IMAGE: return placeImage(mark, factId, at);
            case MarkType::EMBLEM: return placeEmblem(mark, factId.value_or(""));
            case MarkType::NONE: break;
        }
        return nullptr;
    }

private:
    std::shared_ptr<Visual> placeText(const Mark& mark, const std::optional<std::string>& factId, Point at) {
        // A fact's text replaces the mark's own even when it is empty, and then nothing is placed.
        // Only a mark without a fact shows mark.text.
        const std::string shown = factId ? env_.getLocalizedText(paper_.idWithIndex, *factId) : mark.text;
        if (shown.empty()) return nullptr;

        auto text = std::make_shared<Text>(db_.fontLib.get(mark.fontName));
        // A leading '@' asks for swapped colours and is cut off before the text is shown.
        const bool inverted = shown.starts_with('@');
        // The style has to be set first, because the touch padding reads the alignment and the
        // height that wrapping gives. Flow has to come last, because it needs the final width and
        // height.
        applyStyle(*text, mark, inverted);
        text->setText(StringUtil::replace(std::string_view(shown).substr(inverted ? 1 : 0), "\\n", "\n"));
        if (padForTouch_ && factId) padToTouchTarget(*text);

        // A marker pixel lies on the last row of the letters.
        flow(*text, mark, Point(at.x, at.y + 1 - text->font()->ascent()));
        return text;
    }

    static void applyStyle(Text& text, const Mark& mark, bool inverted) {
        const bool isButton = mark.link.has_value();
        // A button has its colours swapped, and '@' swaps them once more, so an inverted button is
        // back to textColor on backColor.
        const bool swapped = isButton != inverted;
        text.setColor(swapped ? mark.backColor : mark.textColor);
        text.setBackgroundColor(swapped ? mark.textColor : mark.backColor);
        text.setBackgroundRounded(isButton);
        text.setPaddingX(isButton || mark.backColor != 0 ? 1 : 0);
        text.setPaddingY(isButton ? 1 : 0);
        text.setAlign(mark.textAlignment);
        if (mark.wrapWidth != 0) {
            text.setMultiLine(true);
            text.setWordWrap(true);
            text.setFixedWidth(mark.wrapWidth);
        }
    }

    static void padToTouchTarget(Text& text) {
        constexpr double kTouchTargetWidth = 55;

        const double missing = kTouchTargetWidth - text.width();
        const int spaceWidth = text.font()->spaceWidth();
        // Blanks would push a first or a last row out of line, and several rows are easy enough to hit.
        const bool severalRows = text.height() > 1.5 * text.font()->lineHeight();
        if (missing <= 0 || spaceWidth <= 0 || severalRows) return;

        // A text 30 wide with a space of 4 misses 25, which takes 7 blanks. Left-aligned text gets
        // them behind it and right-aligned text before it, so the aligned edge stays put. Centred
        // text gets 3 on each side, an equal number, so that it stays in the middle.
        const int count = Num::ceilToInt(missing / spaceWidth);
        const std::string blanks(text.align() == Text::Align::CENTER ? count / 2 : count, ' ');
        const std::string before = text.align() == Text::Align::LEFT ? "" : blanks;
        const std::string after = text.align() == Text::Align::RIGHT ? "" : blanks;
        text.setText(before + text.text() + after);
    }

    std::shared_ptr<Visual> placeImage(const Mark& mark, const std::optional<std::string>& factId, Point at) {
        if (mark.imageName.starts_with("RulesTab") && !env_.run.storyState->hasUpgrade(Upgrade::RULEBOOK_TABS)) {
            return nullptr;
        }
        const ImagePtr image =
            factId ? env_.getImage(paper_.idWithIndex, *factId, mark.imageScale, mark.textColor, mark.backColor)
                   : mark.getImage(db_.res);
        // Leaving before flow keeps reached_ as it was, so the next flowing mark closes up instead
        // of leaving a gap.
        if (!image) return nullptr;
        auto sprite = std::make_shared<Sprite>(image);
        flow(*sprite, mark, at);
        return sprite;
    }

    std::shared_ptr<Visual> placeEmblem(const Mark& mark, const std::string& factId) {
        constexpr double kInkOpacity = 0.5;

        const EmblemStatus status = env_.getEmblemStatus(paper_.idWithIndex, factId);
        if (status == EmblemStatus::NONE) return nullptr;
        // Any status other than NONE and VALID picks from the invalid emblems. An empty booth
        // passes an empty nationality.
        const ImagePtr image = db_.emblemLib.getEmblemImage(
            env_.rand, mark.emblemId, env_.traveler ? env_.traveler->nationality : std::string_view(),
            status == EmblemStatus::VALID ? EmblemIndex::anyValid() : EmblemIndex::anyInvalid());

        auto sprite = std::make_shared<Sprite>(image);
        // The room is what the rectangle leaves around the emblem: 60 by 40 around a picture of 40
        // by 30 leaves 20 by 10 to shift it in. Emblems bypass flow, so they do not change where
        // the next flowing mark goes.
        const Point room = mark.emblemRect.size() - image->rect().size();
        sprite->pos = (mark.emblemRect.xy() + room * Point::random(env_.rand)).floored();
        sprite->setAlpha(kInkOpacity);
        return sprite;
    }

    void flow(Visual& visual, const Mark& mark, Point at) {
        // Flow replaces one coordinate and keeps the other from the mark's position. Alignment
        // comes after it and takes x as the centre or the right edge: at x 50 a centred visual 25
        // wide starts at 37.5, floored to 37 to stay on whole pixels.
        if (mark.flow == Flow::DOWN) at.y = reached_.y + mark.flowPad;
        if (mark.flow == Flow::RIGHT) at.x = reached_.x + mark.flowPad;
        if (mark.textAlignment == Text::Align::CENTER) at.x = std::floor(at.x - visual.width() / 2);
        if (mark.textAlignment == Text::Align::RIGHT) at.x = std::floor(at.x - visual.width());
        visual.pos = at;
        reached_ = at + Point(visual.width(), visual.height());
    }

    BoothEnv& env_;
    const Db& db_;
    const PaperReader& paper_;
    bool padForTouch_;
    /// The bottom right corner of the last text or picture.
    Point reached_;
};

/// -1 when `a` is the less, 1 when `b` is.
int preferLess(double a, double b) {
    return (a > b) - (a < b);
}

/// In a column of fields a short one is hard to hit, so it reaches a little into the row of a long neighbour.
int compareInColumn(Point p, const Rect& ra, const Rect& rb) {
    constexpr double kSmallFieldWidth = 15;
    constexpr double kSmallFieldPull = 0.75;

    // Two fields form a column when their left or right edges agree and their heights match, each
    // to within a pixel.
    const bool linedUp = std::abs(ra.x - rb.x) < 1 || std::abs(ra.r() - rb.r()) < 1;
    if (std::abs(ra.h - rb.h) >= 1 || !linedUp) return 0;
    // Take a field 10 wide centred at y 20 and one 80 wide centred at y 40. At y 31 the short one
    // is 11 away and counts as 8.25, which beats the 9 of the long one. Two short or two long
    // fields give no verdict here.
    const auto pulls = [&](const Rect& small, const Rect& large) {
        return small.w < kSmallFieldWidth && large.w >= kSmallFieldWidth &&
               kSmallFieldPull * std::abs(p.y - small.cy()) < std::abs(p.y - large.cy());
    };
    return pulls(ra, rb) ? -1 : pulls(rb, ra) ? 1 : 0;
}

int compareDepthInside(Point p, const Rect& ra, const Rect& rb) {
    constexpr int kMaxDepth = 5;

    // Both rectangles shrink a pixel at a time, and the one that loses the point first is the
    // worse match. With the point 2 pixels inside `ra` and 6 inside `rb`, depth 3 drops `ra` and
    // the result is 1. When both lose it at the same depth, or neither does by the last, the next
    // test decides.
    for (int depth = 1; depth <= kMaxDepth; ++depth) {
        const bool inA = ra.expanded(-depth, -depth).contains(p);
        const bool inB = rb.expanded(-depth, -depth).contains(p);
        if (!inA || !inB) return inB - inA;
    }
    return 0;
}

double distanceToCenter(Point p, const Rect& rect) {
    // Flooring each axis makes offsets within the same whole pixel count as equal: 3.9 across and
    // 1.2 down give 4.
    return std::floor(std::abs(p.x - rect.cx())) + std::floor(std::abs(p.y - rect.cy()));
}

}  // namespace

PaperInnerVisuals::PaperInnerVisuals(BoothEnv& boothEnv, const PaperDef& def, int multiPaperIndex, int pageIndex,
                                     double touchTargetExpand)
    : oddShape(def.oddShape) {
    constexpr double kUnboundedWidth = 100000;

    const PaperReader paper(boothEnv, def, multiPaperIndex);
    // at() throws for a page index out of range, before anything is built.
    const PageDef& page = def.pages.at(pageIndex);
    auto [image, positions] =
        page.getInnerImageAndMarkPositions(boothEnv.run.db.res, boothEnv.run.layoutShape, boothEnv.rand);
    backgroundImage = std::move(image);

    MarkPlacer placer(boothEnv, paper, touchTargetExpand > 0);
    // A mark beyond the last position has no place on the page and is left out.
    for (size_t i = 0; i < std::min(page.marks.size(), positions.size()); ++i) {
        const Mark& mark = page.marks[i];
        const auto visual = paper.passesLinkTest(mark, pageIndex) ? placer.place(mark, positions[i]) : nullptr;
        if (!visual) continue;
        // The width is so large that only the height cuts anything off.
        if (mark.clipHeight != 0) visual->setClip(Rect(0, 0, kUnboundedWidth, mark.clipHeight));
        // The number is the mark's index, not the place in visuals, because hidden marks leave
        // gaps. With mark 1 hidden, visuals holds MARK#0 and MARK#2.
        visual->name = fmt::format("{}{}", kMarkNamePrefix, i);
        visuals.push_back(visual);
    }
}

std::shared_ptr<Image> PaperInnerVisuals::toImage() const {
    // Drawing on a clone keeps backgroundImage clean for the next call. Later marks are drawn over
    // earlier ones.
    const std::shared_ptr<Image> image = backgroundImage->clone();
    for (const auto& visual : visuals) visual->renderToImage(*image);
    return image;
}

const Mark* PaperInnerVisuals::getMarkFromName(const PaperDef& paperDef, int pageIndex, std::string_view markName) {
    if (pageIndex < 0 || pageIndex >= std::ssize(paperDef.pages) || !markName.starts_with(kMarkNamePrefix))
        return nullptr;
    const std::vector<Mark>& marks = paperDef.pages[pageIndex].marks;
    // The parsed number is checked against the page's marks, since the name may come from another
    // page or paper.
    const int index = Num::parseInt(markName.substr(kMarkNamePrefix.size()));
    return index >= 0 && index < std::ssize(marks) ? &marks[index] : nullptr;
}

int PaperInnerVisuals::compareProximity(Point p, const Rect& ra, const Rect& rb) {
    // Equal rectangles contain each other, so they have to be ruled out before the containment
    // tests. Of two nested fields the inner one wins, as it could not be hit otherwise.
    if (ra == rb) return 0;
    if (ra.containsRect(rb)) return 1;
    if (rb.containsRect(ra)) return -1;
    // From here each test runs only when the ones before it tied. The column test has to come
    // before the distances, or the long neighbour would win by being nearer.
    if (const int order = compareInColumn(p, ra, rb)) return order;
    if (const int order = compareDepthInside(p, ra, rb)) return order;
    if (const int order = preferLess(ra.distSqrTo(p), rb.distSqrTo(p))) return order;
    return preferLess(distanceToCenter(p, ra), distanceToCenter(p, rb));
}

int PaperInnerVisuals::autoGetPageIndexForFactId(const BoothEnv& boothEnv, const PaperDef& def, int multiPaperIndex,
                                                 std::string_view factId) {
    const PaperReader paper(boothEnv, def, multiPaperIndex);
    // One and the same mark has to pass both tests: a fact under a link that leads nowhere today
    // is not on show.
    return paper.findPage(
        [&](const Mark& mark, int page) { return paper.showsFact(mark, factId) && paper.passesLinkTest(mark, page); });
}

int PaperInnerVisuals::autoGetPageIndexWithLink(const BoothEnv& boothEnv, const PaperDef& def, int multiPaperIndex,
                                                std::string_view link) {
    // The link is compared as a whole, and whether it leads anywhere today is not asked.
    return PaperReader(boothEnv, def, multiPaperIndex).findPage([&](const Mark& mark, int) {
        return mark.link == link;
    });
}

}  // namespace kestrova
