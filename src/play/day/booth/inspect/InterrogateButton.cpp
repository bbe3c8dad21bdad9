/*
 * Draws an outlined button with a caption above it, and calls back when it is pressed. The
 * constructor places the label first, because the lines are measured from it, and setRevealT then
 * drives the whole appearance from one number. While that number is zero, the button neither draws
 * nor takes input. Coordinates are local to the outline's top left corner, so the rule and the
 * label have negative y.
 */
#include "play/day/booth/inspect/InterrogateButton.h"

#include <cmath>

#include "app/Num.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/ui/DiagramLine.h"

namespace kestrova {

namespace {

constexpr int kCornerRadius = 8;
constexpr double kRuleY = -10;

std::shared_ptr<Image> makeRoundedFill(int width, int height) {
    auto image = std::make_shared<Image>(width, height);
    image->fill(InspectUi::kLineColor);
    for (int y = 0; y < kCornerRadius; ++y) {
        for (int x = 0; x < kCornerRadius; ++x) {
            // Works out one corner and mirrors it to the other three, so both sides must be at
            // least 8 long. Pixel (0, 0) gives 64 + 64 = 128, over 64, and is cleared; pixel (3,
            // 2) gives 25 + 36 = 61 and stays.
            if (Point(kCornerRadius - x, kCornerRadius - y).lenSqr() <= kCornerRadius * kCornerRadius) continue;
            for (int column : {x, width - 1 - x}) {
                for (int row : {y, height - 1 - y}) image->set_nodirty(column, row, 0);
            }
        }
    }
    return image;
}

std::shared_ptr<DiagramLine> makeLine(std::initializer_list<Point> points) {
    auto line = std::make_shared<DiagramLine>(InspectUi::kLineColor, kCornerRadius);
    for (Point point : points) line->addPoint(point);
    return line;
}

}  // namespace

InterrogateButton::InterrogateButton(Ent& parent, const Rect& rect, std::string_view text, std::string id,
                                     bool centerText)
    : Ent(parent),
      id(std::move(id)),
      size_(rect.size()),
      centerText_(centerText),
      label_(std::make_shared<Text>(env().db.fontLib.get("ui_regular"))),
      fillSprite_(std::make_shared<Sprite>(makeRoundedFill(rect.iw(), rect.ih()))) {
    pos = rect.xy();
    label_->setColor(InspectUi::kLineColor);
    label_->setText(text);
    label_->setX(centerText ? Num::roundToInt((rect.w - label_->width()) / 2) : rect.x + 2);
    label_->setBaselineY(kRuleY - 1);
    // Gives the label the clip that revealLabel later writes through.
    label_->setClip({});
    buildLines();
}

void InterrogateButton::buildLines() {
    const double middle = size_.x / 2;
    const double right = size_.x - 1;
    const double bottom = size_.y - 1;
    // Both halves of the outline start at the bottom middle and meet at the top middle, where the
    // stem takes over. setRevealT goes by this order.
    lines_ = {
        makeLine({{middle, bottom}, {0, bottom}, {0, 0}, {middle, 0}}),
        makeLine({{middle, bottom}, {right, bottom}, {right, 0}, {middle, 0}}),
        makeLine({{middle, 0}, {middle, kRuleY}}),
        makeLine({{middle, kRuleY}, {label_->x(), kRuleY}}),
        makeLine({{middle, kRuleY}, {label_->x() + label_->width(), kRuleY}}),
    };
}

void InterrogateButton::setRevealT(double t) {
    constexpr double kFillAlpha = 0.25;
    revealT_ = t;
    // The lines finish at 0.9, while the fill goes on deepening until 1. In terms of t, the
    // outline is closed at 0.54, the stem at 0.72 and the rule at 0.9.
    const double drawn = Num::lerpScale(t, 0, 0.9, 0, 1);
    const double ruleT = Num::lerpScale(drawn, 0.8, 1, 0, 1);
    lines_[0]->visibleT = lines_[1]->visibleT = Num::lerpScale(drawn, 0, 0.6, 0, 1);
    lines_[2]->visibleT = Num::lerpScale(drawn, 0.6, 0.8, 0, 1);
    lines_[3]->visibleT = lines_[4]->visibleT = ruleT;
    revealLabel(ruleT);
    fillSprite_->setAlpha(t * kFillAlpha);
}

void InterrogateButton::revealLabel(double t) {
    constexpr double kAllAbove = -1000;
    // The clip opens from here towards both ends of the label, in step with the rule. A centered
    // label at -20, 100 wide, opens from 30 and shows 5 to 55 at half way.
    const double origin = centerText_ ? label_->x() + label_->width() / 2 : size_.x / 2;
    const double left = Num::lerp(origin, label_->x(), t);
    const double right = Num::lerp(origin, label_->x() + label_->width(), t);
    label_->visible = t > 0;
    *label_->clip = Rect::bounds(std::floor(left), kAllAbove, std::ceil(right), 0);
}

void InterrogateButton::react(Input& input) {
    if (!visible()) return;
    // Only the outline answers, and it leaves the press to what lies beneath too: the label is a caption.
    Pointer* pointer = input.getPointerOver(*this, worldRect());
    if (!pointer) return;
    pointer->setCursorHand();
    if (pointer->justDown && whenClick) whenClick(*this);
}

void InterrogateButton::draw(Drawer& drawer) {
    if (!visible()) return;
    const Point at = worldPos();
    drawer.addMultiple(at, lines_);
    drawer.add(at, fillSprite_);
    drawer.add(at, label_);
}

}  // namespace kestrova
