/*
 * Lays out two lines from a pair of rectangles to a shared join, with a verdict text beside it,
 * and reveals them in stages. `set` chooses a side, finds the join from it and routes the lines;
 * for sides other than H and V a leader carries the text away from the join. `setVisibleT` has to
 * follow `set`, which leaves the lines unrevealed. While spots move, `set` may run in every frame,
 * so the chosen side is held against brief changes.
 */
#include "play/day/booth/inspect/InspectUiDiagram.h"

#include <algorithm>
#include <cmath>

#include "app/Num.h"
#include "app/ent/Drawer.h"
#include "app/plat/Layout.h"
#include "app/vis/Frame.h"
#include "app/vis/Text.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/inspect/InterrogateButton.h"
#include "play/ui/DiagramLine.h"

namespace kestrova {

namespace {

/// From the spots to a join beside them, and from a join to the bend of its leader.
constexpr double kStandOff = 20;
constexpr double kTextMargin = 4;

/// The stretch between two rectangles along each axis. Its size is negative where they overlap.
Rect between(const Rect& a, const Rect& b) {
    // If one spans x 10 to 30 and the other 50 to 70, the gap starts at 30 and is 20 wide; if the
    // second starts at 20, the width is -10.
    return Rect::bounds(std::min(a.r(), b.r()), std::min(a.b(), b.b()), std::max(a.x, b.x), std::max(a.y, b.y));
}

std::shared_ptr<DiagramLine> makeLine(double cornerRadius) {
    return std::make_shared<DiagramLine>(InspectUi::kLineColor, cornerRadius);
}

}  // namespace

InspectUiDiagram::InspectUiDiagram(const Layout& layout, FontPtr font, const Frame& selectionOuterFrame,
                                   InterrogateButton& interrogateButton)
    : layout_(layout),
      selectionOuterFrame_(selectionOuterFrame),
      interrogateButton_(interrogateButton),
      text_(std::make_shared<Text>(std::move(font))),
      lines_{makeLine(4), makeLine(4), makeLine(5)} {
    text_->setMultiLine(true);
    // The line runs between the first row and the second.
    text_->setLineSpacing(2);
    text_->setColor(InspectUi::kLineColor);
}

const std::string& InspectUiDiagram::discrepancyText() const {
    return text_->text();
}

void InspectUiDiagram::set(std::string_view discrepancyText, Rect a, Rect b) {
    // Both rectangles are copies, so the lines can start at the selection frame's border without
    // changing the spots.
    selectionOuterFrame_.applyBorder(a);
    selectionOuterFrame_.applyBorder(b);
    r0_ = a;
    r1_ = b;
    // Must precede the choice of side, which depends on the size of the text.
    text_->setText(discrepancyText);
    side_ = steady(chooseSide());
    join_ = findJoin();

    for (const auto& line : lines_) {
        line->clearPoints();
        line->visibleT = 0;
    }
    const bool endHorizontally = side_ != Side::L && side_ != Side::R && side_ != Side::I;
    buildCurvedLine(*lines_[0], r0_, endHorizontally);
    buildCurvedLine(*lines_[1], r1_, endHorizontally);
    if (side_ == Side::H || side_ == Side::V) {
        text_->setX(std::floor(join_.x - text_->width() / 2));
        text_->setBaselineY(std::floor(join_.y - 1));
    } else {
        buildLeader();
    }
    // The narrowest screens have no side with room for the text, and a verdict must never be cut off.
    text_->setX(Num::clamp(text_->x(), 0, layout_.booth.w - text_->width()));
    text_->setY(Num::clamp(text_->y(), 0, layout_.booth.h - text_->height()));
}

double InspectUiDiagram::leaderLength() const {
    return text_->width() + kTextMargin;
}

double InspectUiDiagram::sideRoom() const {
    return leaderLength() + kStandOff;
}

Rect InspectUiDiagram::bounds() const {
    return Rect(r0_).merge(r1_);
}

InspectUiDiagram::Side InspectUiDiagram::chooseSide() const {
    constexpr double kVerticalRoom = 50;
    const Rect gap = between(r0_, r1_);
    const double gapX = std::max(0.0, gap.w);
    const double gapY = std::max(0.0, gap.h);
    // A text 96 wide needs a gap of more than 100.
    if (gapX > leaderLength()) return Side::H;
    // The text lies along the level stretch between the two centres, so these must be far enough
    // apart as well as the gap high enough.
    if (gapY > text_->height() + kTextMargin && leaderLength() < std::abs(r0_.cx() - r1_.cx())) return Side::V;

    const Rect both = bounds();
    const bool roomLeft = both.x > sideRoom();
    const bool roomRight = both.r() < layout_.booth.w - sideRoom();
    const bool roomTop = both.y > kVerticalRoom;
    const bool roomBottom = both.b() < layout_.booth.h - kVerticalRoom;
    // Favouring the right gives R if it has room and L otherwise; without that, L if it has room
    // and R otherwise.
    const Side beside = (layout_.inspectDiagramFavorUpRight ? roomRight : !roomLeft) ? Side::R : Side::L;
    const bool stacked = gapX <= gapY;

    if (stacked && (roomLeft || roomRight)) return beside;
    if (roomTop) return Side::T;
    if (roomBottom) return Side::B;
    // No side has room from here on, and `set` moves the text back inside the booth.
    if (!stacked) return beside;
    return layout_.shape == Shape::PORTRAIT_THIN ? Side::I : Side::B;
}

InspectUiDiagram::Side InspectUiDiagram::steady(Side chosen) {
    constexpr int kPatience = 9;
    // Nine differing choices are counted and the tenth takes over, so a spot moving about a
    // threshold does not make the diagram jump at once.
    if (!heldSide_ || (chosen != *heldSide_ && ++dissentCount_ > kPatience)) {
        heldSide_ = chosen;
        dissentCount_ = 0;
    }
    return *heldSide_;
}

Point InspectUiDiagram::findJoin() const {
    const Point middle = Point::lerp(r0_.center(), r1_.center(), 0.5).floored();
    const Rect gap = between(r0_, r1_);
    const Rect both = bounds();
    switch (side_) {
        case Side::H: return Point(gap.cx(), middle.y);
        case Side::V: return Point(middle.x, gap.cy());
        case Side::L: return {both.x - kStandOff, middle.y};
        case Side::R: return {both.r() + kStandOff, middle.y};
        case Side::T: return {middle.x, both.y - kStandOff};
        case Side::B: return {middle.x, both.b() + kStandOff};
        case Side::I: break;
    }
    // Side I: inside the gap, a stand-off below its middle.
    return {middle.x, gap.y + gap.h / 2 + kStandOff};
}

void InspectUiDiagram::buildCurvedLine(DiagramLine& line, const Rect& rect, bool endHorizontally) const {
    const Point center = rect.center();
    // The join is level with the rectangle, so one straight stretch from the nearer edge is
    // enough. Otherwise the line leaves from the middle of an edge and turns once at the join's
    // height.
    if (endHorizontally && rect.y <= join_.y && join_.y < rect.b()) {
        line.addPoint({join_.x < center.x ? rect.x : rect.r(), join_.y});
    } else if (endHorizontally) {
        line.addPoint({center.x, join_.y < rect.y ? rect.y : rect.b()});
        // The corner: straight up or down to here, then sideways to the join.
        line.addPoint({center.x, join_.y});
    } else if (rect.x <= join_.x && join_.x < rect.r()) {
        line.addPoint({join_.x, join_.y < center.y ? rect.y : rect.b()});
    } else {
        line.addPoint({join_.x < rect.x ? rect.x : rect.r(), center.y});
        line.addPoint({join_.x, center.y});
    }
    line.addPoint(join_);
}

void InspectUiDiagram::buildLeader() {
    DiagramLine& leader = *lines_[2];
    const double length = leaderLength();
    Point bend = join_;
    bool leftwards = side_ == Side::L;
    if (side_ == Side::T) {
        bend.y -= kStandOff;
        // Above, the text goes left if that leaves enough room. With a length of 100 and a side
        // room of 120, a join at x 230 leaves 130 and goes left, and one at 210 goes right.
        leftwards = join_.x - length > sideRoom();
    } else if (side_ == Side::B || side_ == Side::I) {
        bend.y += kStandOff;
        // Below, it goes right unless that would come too near the right edge.
        leftwards = join_.x + length >= layout_.booth.w - sideRoom();
    }
    const Point end = Point(bend.x + (leftwards ? -length : length), bend.y).floored();

    leader.addPoint(join_);
    // For L and R the bend is the join itself, and the leader is one straight stretch.
    if (bend != join_) leader.addPoint(bend);
    leader.addPoint(end);
    // The text is flush with the leader's far end, which leaves the margin on the side of the
    // bend.
    text_->setX(leftwards ? end.x : end.x - text_->width());
    text_->setBaselineY(end.y - 1);
}

void InspectUiDiagram::setVisibleT(double t) {
    constexpr double kFlickerCount = 3;
    visibleT_ = t;
    // The stages follow one another: both lines until 0.2, the leader until 0.4, the text until
    // 0.6, then the button.
    lines_[0]->visibleT = lines_[1]->visibleT = Num::lerpScale(t, 0, 0.2, 0, 1);
    lines_[2]->visibleT = Num::lerpScale(t, 0.2, 0.4, 0, 1);
    // Each of the three cycles is hidden in its first half and shown in its second. Ending at
    // 0.999 gives 2.997, whose remainder 0.997 leaves the text shown; a full 3 would give 0 and
    // hide it.
    text_->visible = std::fmod(kFlickerCount * Num::lerpScale(t, 0.4, 0.6, 0, 0.999), 1) > 0.5;
    if (interrogateButton_.enabled) interrogateButton_.setRevealT(Num::lerpScale(t, 0.6, 1, 0, 1));
    // Once hidden, the next layout may choose its side freely.
    if (t <= 0) heldSide_.reset();
}

void InspectUiDiagram::draw(Point hostPos, Drawer& drawer) const {
    drawer.add(hostPos, text_);
    drawer.addMultiple(hostPos, lines_);
}

}  // namespace kestrova
