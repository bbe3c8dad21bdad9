/*
 * Turns the nodes of the credits text into a column of visuals, once, in the constructor. addNode
 * picks a style or an action from a line's marker, and addText and addImage place the result at
 * buildTop_, the running bottom of the column, which is also the list's height. All visuals share
 * one clip rectangle, which draw shifts against the list's own movement so that the visible band
 * stays put.
 */
#include "play/screen/CreditList.h"

#include <algorithm>
#include <utility>

#include "app/Num.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

constexpr int kMaxWidth = 260;
constexpr int kMarginX = 10;
constexpr double kSpaceHeight = 20;
constexpr double kImagePadding = 4;
constexpr double kOffscreenLead = 18;
// Reaches far past both sides, from -10000 to 10000, so that the clip cuts only at the top and
// bottom.
constexpr double kFar = 10000;

}  // namespace

// How a kind of line looks and how much room it takes. The marker is the line's first parameter;
// the style for names has none, as it serves whatever matches no other marker.
struct CreditList::Style {
    std::string_view marker;
    std::string_view fontId;
    Pixel color;
    double spaceBefore = 0;
    double spaceAfter = 0;
    bool underlined = false;
};

CreditList::CreditList(Ent& parent, double worldClipT, double worldClipB, double offscreenY,
                       std::vector<std::string> availableLanguageCodes)
    : Ent(parent),
      buildWidth_(std::min(env().layout.kPixelWidth - 2 * kMarginX, kMaxWidth)),
      worldClipT_(worldClipT),
      clipRect_(std::make_shared<Rect>(-kFar, 0, 2 * kFar, worldClipB - worldClipT)),
      offscreenY_(offscreenY),
      availableLanguageCodes_(std::move(availableLanguageCodes)) {
    addNode(env().res.getTabParser("assets/data/Credits.txt").root);
}

void CreditList::addNode(const Node& node) {
    static constexpr Style kName{.fontId = "title_tall", .color = compose::kWhite, .spaceAfter = -2};
    static constexpr Style kMarked[] = {
        {.marker = "$", .fontId = "large", .color = 0xFFCC2E2E},
        {.marker = "+", .fontId = "large", .color = 0xFF546754, .spaceBefore = 20},
        {.marker = "/",
         .fontId = "large",
         .color = compose::kWhite,
         .spaceBefore = 2,
         .spaceAfter = 2,
         .underlined = true},
        {.marker = "-", .fontId = "large", .color = compose::kWhite},
    };

    const bool conditional = node.param(0) == "?";
    // A failed condition drops the lines below this one as well.
    if (conditional && !holds(node.param(1))) return;
    // A conditional line has "?" and the condition in front, so its marker is parameter 2 and its
    // text starts at 3.
    const std::size_t first = conditional ? 2 : 0;
    const std::string& marker = node.param(first);

    if (marker == "[SPACE]") {
        buildTop_ += kSpaceHeight;
    } else if (marker == "[OFFSCREEN]") {
        // Sets a position counted from the top of the list instead of adding a gap. With
        // offscreenY_ at 300 the next line starts from 282, whatever stood before.
        buildTop_ = offscreenY_ - kOffscreenLead;
    } else if (marker == "[IMAGE]") {
        addImage(node.param(first + 1));
    } else if (const Style* style = std::ranges::find(kMarked, marker, &Style::marker); style != std::end(kMarked)) {
        addText(node.joinParams(first + 1), *style);
    } else {
        addText(node.joinParams(first), kName);
    }
    for (const Node& child : node.nodes) addNode(child);
}

bool CreditList::holds(std::string_view condition) const {
    constexpr std::string_view kHaveLang = "have-lang-";
    // A condition without the known prefix counts as met, so its line is shown.
    return !condition.starts_with(kHaveLang) ||
           std::ranges::count(availableLanguageCodes_, condition.substr(kHaveLang.size())) > 0;
}

void CreditList::addText(std::string_view text, const Style& style) {
    constexpr int kUnderlineDrop = 4;
    const auto line =
        compose::paragraph(env().db, style.fontId, text, Num::toInt(buildWidth_), Text::Align::CENTER, style.color);
    // Gives the line its position, which the underline and the new buildTop_ below are computed
    // from.
    append(line, buildTop_ + style.spaceBefore);
    if (style.underlined) {
        append(compose::fill(compose::kWhite, Rect(0, 0, line->width(), 1)),
               line->y() + line->font()->capHeight() + kUnderlineDrop);
    }
    // The space before is already in the line's position, while the underline adds no height. A
    // negative space after, such as the -2 of names, draws the next line closer.
    buildTop_ = line->bottomY() + style.spaceAfter;
}

void CreditList::addImage(const std::string& imageName) {
    const auto picture = compose::sprite(env().db, "assets/" + imageName);
    append(picture, buildTop_ + kImagePadding);
    // The padding counts on both sides: a picture 50 high added at 100 stands at 104 and moves the
    // column on to 158.
    buildTop_ = picture->y() + picture->height() + kImagePadding;
}

void CreditList::append(std::shared_ptr<Visual> visual, double y) {
    visual->pos = {compose::centered(buildWidth_, visual->width()), y};
    visual->clip = clipRect_;
    visuals_.push_back(std::move(visual));
}

void CreditList::draw(Drawer& drawer) {
    const Point at = worldPos();
    // The clip is relative to the list, so the list's position is taken off. With the band's top
    // at 50 and the list at -30, the clip starts at 80 and hides the first 80 pixels.
    clipRect_->y = worldClipT_ - at.y;
    drawer.addMultiple(at, visuals_);
}

}  // namespace kestrova
