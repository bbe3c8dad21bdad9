/*
 * Shows one save as a button in a grid cell and draws the line that joins it to its parent's cell.
 * The constructor puts it straight into its cell; lerpFrom may then start it elsewhere and glide
 * it back. The line is drawn on arrival, so it stays empty until lerpFrom has been called. Its
 * points are relative to this button, because draw adds it at the button's own world position.
 */
#include "play/screen/LoadButton.h"

#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/Tweener.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "data/Res.h"
#include "play/save/SaveNode.h"
#include "play/ui/Button.h"
#include "play/ui/Compose.h"
#include "play/ui/DiagramLine.h"

namespace kestrova {
namespace {

constexpr double kGlideDuration = 0.5;
constexpr double kCornerRadius = 5;
constexpr int kWidth = LoadScreenDim::kButtonWidth;
constexpr int kHeight = LoadScreenDim::kButtonHeight;

std::string makeCaption(const SaveHeader& header) {
    // The date is in milliseconds, while localtime_r takes seconds.
    const std::time_t seconds = header.date / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_mon counts from 0, hence the 1. A save of 7 March, 09:05, with 120 in money reads "03/07
    // 09:05" above "120C".
    return fmt::format("{:02}/{:02} {:02}:{:02}\n{}C", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       header.money);
}

}  // namespace

LoadButton::LoadButton(Ent& parent, const LoadScreenDim& dim, const LoadButton* parentButton,
                       std::shared_ptr<const SaveNode> saveNode, int track,
                       std::function<void(const SaveNode&)> whenClick)
    : Ent(parent),
      dim_(dim),
      saveNode_(std::move(saveNode)),
      cell_{saveNode_->header.day, track},
      button_(add<Button>()),
      diagramLine_(std::make_shared<DiagramLine>(LoadScreenDim::kColorFaded, kCornerRadius)) {
    pos = dim.cellPos(cell_.day, cell_.track);
    // Copies the parent's cell rather than keeping the pointer, so the parent button need not
    // outlive this one.
    if (parentButton) parentCell_ = parentButton->cell_;
    button_->id = parentButton ? saveNode_->header.id : "new-root";
    button_->whenClick = [this, whenClick = std::move(whenClick)](Button&) {
        if (whenClick) whenClick(*saveNode_);
    };

    if (saveNode_->header.isNew()) {
        button_->addStackedMode("normal", env().res.getImage("assets/LoadButtonNew.png"), kHeight);
    } else {
        addSavedDayModes();
    }
}

void LoadButton::addSavedDayModes() {
    const ImagePtr image =
        env().res.getImage(saveNode_->latest ? "assets/LoadButtonLatest.png" : "assets/LoadButtonSet.png");
    const auto caption = compose::paragraph(env().db, "regular", makeCaption(saveNode_->header), 0);
    caption->pos = {compose::centered(kWidth, caption->width()), compose::centered(kHeight, caption->height())};
    // Both modes share one caption and one image; "deleting" just lays a further sprite over them.
    button_->addStackedMode("normal", image, kHeight).addOverlay(caption);
    button_->addStackedMode("deleting", image, kHeight)
        .addOverlay(caption)
        .addOverlay(compose::sprite(env().db, "assets/LoadButtonDel.png"));
}

bool LoadButton::getMatches(const LoadButton& other) const {
    // Compares ids and not node addresses, so buttons that hold different SaveNode objects can
    // still match.
    return saveNode_->header.id == other.saveNode_->header.id;
}

void LoadButton::setMode(LoadMode mode) {
    button_->setModeName(mode == LoadMode::NORMAL ? "normal" : "deleting");
}

void LoadButton::drawConnectingLine() {
    if (!parentCell_) return;
    const bool horizontal = dim_.horizontal;
    const Point middle(kWidth / 2, kHeight / 2);
    const Point start = horizontal ? Point(-1, middle.y) : Point(middle.x, -1);
    diagramLine_->clearPoints();
    diagramLine_->addPoint(start);
    diagramLine_->visibleT = 1;

    // On one track the line runs straight to the near edge of the cell before. With a button 30
    // wide in cells of 50, it goes from x = -1 to 30 - 50 = -20, where the parent's right edge
    // lies. This counts on the parent being exactly one day back.
    if (parentCell_->track == cell_.track) {
        diagramLine_->addPoint(horizontal ? Point(kWidth - dim_.cellWidth, start.y)
                                          : Point(start.x, kHeight - dim_.cellHeight));
        return;
    }

    // Back along this track to the parent's day, and then across the tracks to its edge.
    const Point parentAt = dim_.cellPos(parentCell_->day, parentCell_->track) - dim_.cellPos(cell_.day, cell_.track);
    // Ends at the middle of the parent's bottom edge in a horizontal grid, or of its right edge in
    // a vertical one. The corner takes one coordinate from each end, which keeps both stretches at
    // right angles.
    const Point end = parentAt + (horizontal ? Point(middle.x, kHeight) : Point(kWidth, middle.y));
    const Point corner = horizontal ? Point(end.x, start.y) : Point(start.x, end.y);
    diagramLine_->addPoint(corner);
    diagramLine_->addPoint(end);
    // Three pixels wide, centred on the stretch that crosses the tracks. Its length is positive
    // only if the parent is on a track nearer the grid's start than this one.
    diagramLineBackFill_ = compose::fill(compose::kBlack, horizontal ? Rect(end.x - 1, end.y, 3, corner.y - end.y)
                                                                     : Rect(end.x, end.y - 1, corner.x - end.x, 3));
}

void LoadButton::lerpFrom(Point prePos) {
    // Already in place, so the line is drawn at once and no tween is started.
    if (pos.distTo(prePos) < 1) return drawConnectingLine();
    lerpPrePos_ = prePos;
    // Keeps the cell's position as the goal and moves the button to its starting point in one
    // step.
    lerpCurPos_ = std::exchange(pos, prePos);
    tweener().tween({this, &LoadButton::lerpPos}, kGlideDuration);
}

void LoadButton::lerpPos(double t) {
    pos = Point::lerp(lerpPrePos_, lerpCurPos_, Num::smootherstep(0, 1, t));
    if (t >= 1) drawConnectingLine();
}

void LoadButton::draw(Drawer& drawer) {
    const Point at = worldPos();
    // Added before the line, which must lie on top of it.
    drawer.add(at, diagramLineBackFill_);
    drawer.add(at, diagramLine_);
}

}  // namespace kestrova
