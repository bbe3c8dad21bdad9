/*
 * Changes images and the rule book's XML for phones and tablets as they are loaded. A change that
 * needs just the image itself is made at once in mogrifyImage. One that needs a second image is
 * queued by patchAfterLoad and made by processAfterLoad, which has the Res to fetch it from. The
 * phone's class handles its own images first and leaves the rest to the tablet's. Its cuts in
 * narrowSpread and its shifts in movedRulesMark belong together: change one and the marks no
 * longer fit the page.
 */
#include "data/Mogrifier.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Xml.h"
#include "app/vis/Image.h"
#include "data/Res.h"
#include "data/formats/XmlRoot.h"

namespace kestrova {
namespace {

using StringUtil::contains;

/// Lays one of the two selection bands over the second frame of a rifle.
template <int kBandIndex>
void addRifleBand(const Res& res, Image& rifle) {
    constexpr int kFrameHeight = 85;
    const ImagePtr bands = res.getImage("assets/RifleSelOver.png");
    // Band 0 is read from rows 0 to 84 and band 1 from rows 85 to 169. Both land at y 85, where
    // the second frame starts.
    rifle.paste(*bands, 0, kFrameHeight, Rect(0, kBandIndex * kFrameHeight, bands->width(), kFrameHeight),
                PasteMode::OVERLAY);
}

void patchMissingPaperLesson(const Res& res, Image& page) {
    constexpr int kTop = 69;
    const ImagePtr patch = res.getImage("assets/papers/BulletinInnerMissingTutPhone.png");
    // Source and target share the same y, so the patch has to be laid out like the page itself.
    // Rows 0 to 68 of the page stay.
    page.paste(*patch, 0, kTop, Rect(0, kTop, patch->width(), patch->height() - kTop));
}

void patchCorrelateLesson(const Res& res, Image& page) {
    constexpr int kBottom = 130;
    const ImagePtr patch = res.getImage("assets/papers/BulletinInnerCorrelateTutPh.png");
    // Replaces rows 0 to 129 and leaves the page as it is from row 130 down.
    page.paste(*patch, 0, 0, Rect(0, 0, patch->width(), kBottom));
}

/// The phone's rule book has its tabs above and below the pages, in margins of this height.
constexpr int kTabMargin = 7;

/// Cuts away the side tabs' margins and most of the spine.
std::shared_ptr<Image> narrowSpread(const Image& spread) {
    constexpr int kPageHeight = 160;
    const auto columns = [&](int x, int width) { return spread.copy(Rect(x, 0, width, kPageHeight)); };
    const auto spine = spread.copy(Rect(spread.width() / 2, 0, 1, spread.height()));
    // Done on the copied strip, so the same colour elsewhere on the pages is kept.
    spine->replace(0xFFE4E6BD, 0xFF94967B);
    // Strips from left to right, 7 + 100 + 1 + 101 + 7 = 216 pixels in all. The outer strip at x 3
    // lands on 0 and the one at x 236 on 209, which are the shifts of -3 and -27 in
    // movedRulesMark.
    const std::shared_ptr<Image> strips[] = {columns(3, 7), columns(12, 100), spine, columns(133, 101),
                                             columns(236, 7)};

    int width = 0;
    for (const auto& strip : strips) width += strip->width();
    auto narrow = std::make_shared<Image>(width, kPageHeight + 2 * kTabMargin);
    int x = 0;
    for (const auto& strip : strips) {
        narrow->paste(*strip, x, kTabMargin);
        x += strip->width();
    }
    return narrow;
}

/// Moves the stripe below each of a button's three frames up behind its face.
std::shared_ptr<Image> stripedButton(Image& button) {
    const int width = button.width();
    const auto stripe = button.copy(Rect(0, 26, width, 4));
    // Clears the stripe's colour from the whole button, so that the stripe can show through once
    // the face is laid over it. The stripe must be copied before this, or it would be cleared too.
    button.replace(stripe->getClamped(0, 0), 0);

    auto striped = std::make_shared<Image>(width, button.height());
    for (const int y : {18, 48, 78}) striped->paste(*stripe, 0, y);
    striped->paste(button, 0, 0, std::nullopt, PasteMode::OVERLAY);
    // Drawn last, so that neither the stripes nor the face cover this row.
    striped->fill(0xFF1A1111, Rect(0, 60, width, 1));
    return striped;
}

/// Makes a turned tab fit the book's lower edge, with its rounded end pointing down.
std::shared_ptr<Image> hangingTab(std::shared_ptr<Image> tab) {
    const int width = tab->width();
    const int height = tab->height();
    const Pixel border = tab->getClamped(0, 2);
    bool closedAtTop = true;
    // The top edge counts as closed when its pixels between the two corners all have the border's
    // colour.
    for (int x = 1; x < width - 1; ++x) closedAtTop = closedAtTop && tab->get(x, 0) == border;

    if (closedAtTop) {
        auto rolled = std::make_shared<Image>(width, height);
        // Rolls the picture up by one row: rows 1 and below move up, and the closing row 0 becomes
        // the last one.
        rolled->paste(*tab, 0, 0, Rect(0, 1, width, height - 1)).paste(*tab, 0, height - 1, Rect(0, 0, width, 1));
        return rolled;
    }
    auto pixels = tab->pixelSetter();
    // An open top gets its two corners filled with the border's colour, while the bottom corners
    // are cleared to round that end.
    for (const int x : {0, width - 1}) {
        pixels.set(x, 0, border);
        pixels.set(x, height - 1, 0);
    }
    return tab;
}

// Only the Docs and Conf tabs are made to hang, the same two families that movedTab puts at y 165
// or 166. The others sit at the top and need just the turn.
std::shared_ptr<Image> uprightTab(std::string_view path, const Image& tab) {
    auto turned = path.ends_with("L.png") ? tab.rotatedRight90() : tab.rotatedLeft90();
    return contains(path, "Docs") || contains(path, "Conf") ? hangingTab(std::move(turned)) : turned;
}

// Drops the old position but for one test: whether x lies less than 1 from 2 on the left or 236 on
// the right. A RulesTabMap mark ending in "L.png" goes from x 2 to (26, 1), and from x 10 to (26,
// 0). A name of no family keeps its place.
Point movedTab(std::string_view imageName, Point pos) {
    struct Family {
        std::string_view prefix;
        double leftX, rightX, nearY, farY;
    };
    static constexpr Family kFamilies[] = {
        {"RulesTabRules", 66, 118, 1, 0},
        {"RulesTabMap", 26, 158, 1, 0},
        {"RulesTabDocs", 66, 118, 165, 166},
        {"RulesTabConf", 26, 158, 165, 166},
    };
    const bool left = imageName.ends_with("L.png");
    const bool near = std::abs(pos.x - (left ? 2 : 236)) < 1;
    for (const Family& family : kFamilies) {
        if (!imageName.starts_with(family.prefix)) continue;
        return {left ? family.leftX : family.rightX, near ? family.nearY : family.farY};
    }
    return pos;
}

// Tabs get fixed places and the home link its own shift, so both are tested before the page. Any
// other mark moves with its page: (20, 40) becomes (17, 47), and (120, 40) becomes (93, 47).
Point movedRulesMark(const Xml& mark, Point pos) {
    constexpr int kRightPageStart = 112;
    const std::string imageName = mark.att("image", "");
    if (imageName.starts_with("RulesTab")) return movedTab(imageName, pos);
    if (mark.get("link") == "home") return pos + Point(2, kTabMargin);
    return pos + Point(pos.x >= kRightPageStart ? -27 : -3, kTabMargin);
}

void moveRulesMarks(Xml& paper) {
    for (Xml* page : paper.elementsNamed("page")) {
        for (Xml* mark : page->elementsNamed("mark")) {
            if (!mark->has("pos")) continue;
            const Point pos = movedRulesMark(*mark, Point::parse(mark->att("pos")));
            mark->set("pos", fmt::format("{} {}", Num::toInt(pos.x), Num::toInt(pos.y)));
        }
    }
}

/// A touch screen has no pointer to hover with, so a chosen rifle is marked by a band.
class MogrifierTablet : public Mogrifier {
public:
    std::shared_ptr<Image> mogrifyImage(std::string_view path, std::shared_ptr<Image> image) override {
        if (contains(path, "RifleTranq.png")) {
            // The queued image and the returned one are the same object, so the band appears in
            // the registered picture once the queue is worked off.
            patchAfterLoad(path, image, addRifleBand<0>);
        } else if (contains(path, "RifleKill.png")) {
            patchAfterLoad(path, image, addRifleBand<1>);
        }
        return image;
    }
};

/// A phone is also too narrow for the rule book, and its lessons show other gestures.
class MogrifierPhone final : public MogrifierTablet {
public:
    std::shared_ptr<Image> mogrifyImage(std::string_view path, std::shared_ptr<Image> image) override {
        if (contains(path, "RulesInner")) return narrowSpread(*image);
        if (contains(path, "SearchButton") || contains(path, "DetainButton") || contains(path, "FingerprintButton")) {
            return stripedButton(*image);
        }
        if (contains(path, "RulesTab")) return uprightTab(path, *image);
        // The ".png" in these two names matters: the patch pictures, whose names go on after
        // "Tut", do not match and so are not patched themselves.
        if (contains(path, "BulletinInnerMissingTut.png")) patchAfterLoad(path, image, patchMissingPaperLesson);
        if (contains(path, "BulletinInnerCorrelateTut.png")) patchAfterLoad(path, image, patchCorrelateLesson);
        return MogrifierTablet::mogrifyImage(path, std::move(image));
    }

    void mogrifyXml(std::string_view path, Xml& document) const override {
        if (!contains(path, "Papers.xml")) return;
        for (Xml* paper : rootOf(document).elementsNamed("paper")) {
            if (paper->get("id") == "Rules") moveRulesMarks(*paper);
        }
    }
};

}  // namespace

std::unique_ptr<Mogrifier> Mogrifier::makeForPlatform(PlatformKind platformKind) {
    if (platformKind == PlatformKind::PHONE) return std::make_unique<MogrifierPhone>();
    if (platformKind == PlatformKind::TABLET) return std::make_unique<MogrifierTablet>();
    return nullptr;
}

std::shared_ptr<Image> Mogrifier::mogrifyImage(std::string_view, std::shared_ptr<Image> image) {
    return image;
}

void Mogrifier::mogrifyXml(std::string_view, Xml&) const {}

void Mogrifier::processAfterLoad(const Res& res) {
    // The queue is emptied before the first patch runs. A patch calls Res::getImage, which may
    // decode another picture and come back here; that inner call must find just its own entries
    // and must not alter the map being walked.
    for (const auto& [path, pending] : std::exchange(pending_, {})) pending.patch(res, *pending.image);
}

void Mogrifier::patchAfterLoad(std::string_view assetPath, std::shared_ptr<Image> image, Patch patch) {
    // Queuing a path again before the queue is worked off replaces its earlier patch.
    pending_[std::string(assetPath)] = {std::move(image), patch};
}

}  // namespace kestrova
