/*
 * Photographs a selected spot once and then moves the picture along with its paper. Each sync
 * works out the shown rectangle anew from the paper's position and holds it within the booth.
 * resolveOffscreenOverlapping therefore has to follow the sync of both spots, as a later sync
 * undoes its push.
 */
#include "play/day/booth/inspect/PinnedSpot.h"

#include <algorithm>
#include <cmath>

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/inspect/SpotCamera.h"

namespace kestrova {

PinnedSpot::PinnedSpot(Booth& booth, SpotCamera& camera)
    : booth_(booth),
      camera_(camera),
      image_(std::make_shared<Image>(booth.env().layout.booth.iw(), booth.env().layout.booth.ih())),
      sprite_(std::make_shared<Sprite>(image_)) {
    sprite_->setClip({});
    sprite_->visible = false;
}

void PinnedSpot::sync(const InspectablePtr& inspectable) {
    // Compares records, not facts, so a new record of the same fact is photographed again.
    if (inspectable != inspectable_) take(inspectable);
    sprite_->visible = hasPicture();
    if (hasPicture()) followHolder();
}

void PinnedSpot::take(const InspectablePtr& inspectable) {
    constexpr Pixel kBlack = 0xFF000000;
    inspectable_ = inspectable;
    holdingEnt_.reset();
    if (!inspectable) return;

    const Rect& rect = inspectable->rectInBooth;
    scrolledRectInBooth_ = rect;
    posInBooth_ = rect.xy();
    if (Ent* holder = booth_.findDescendantEnt(inspectable->holdingEntGuid)) {
        holdingEnt_ = holder->weakSelf();
        posInHoldingEnt_ = rect.xy() - holder->pos;
    }
    if (!hasPicture()) return;
    const Rect worldRect = rect.expanded(kExpand, kExpand).translated(booth_.worldPos());
    camera_.shoot(*image_, kBlack, worldRect, booth_.papersRootEnt());
}

void PinnedSpot::followHolder() {
    constexpr double kMinShownWidth = 60;
    // When the paper is gone or detached, the last known position stands.
    if (const auto holder = holdingEnt_.lock(); holder && holder->parent()) {
        posInBooth_ = holder->pos + posInHoldingEnt_;
    }
    const auto [x, y] = posInBooth_;
    Rect& rect = scrolledRectInBooth_;
    // Up to 60 of the spot, plus the margin, stays in view at the sides. For a spot 100 wide in a
    // booth 500 wide, x is held between -36 and 436.
    const double kept = std::min(rect.w, kMinShownWidth) + kExpand;
    rect.x = std::floor(Num::clamp(x, kept - rect.w, booth_.width() - kept));
    rect.y = std::floor(Num::clamp(y, kExpand, booth_.height() - (rect.h + kExpand)));

    const double pictureWidth = rect.w + 2 * kExpand;
    // Uses the real x, not the held one: 0 until the whole picture is past an edge, 1 when it is a
    // full picture width beyond. A picture 108 wide at x = -162 gives 0.5.
    offscreenT_ = Num::clamp(std::max(-(x + pictureWidth), x - booth_.width()) / pictureWidth, 0, 1);
    updateSpriteRect();
}

void PinnedSpot::updateSpriteRect() {
    *sprite_->clip = scrolledRectInBooth_.expanded(kExpand, kExpand);
    sprite_->pos = sprite_->clip->xy();
}

void PinnedSpot::resolveOffscreenOverlapping(PinnedSpot& a, PinnedSpot& b) {
    if (!a.hasPicture() || !b.hasPicture()) return;
    const double t = std::min(a.offscreenT_, b.offscreenT_);
    if (t <= 0 || !a.scrolledRectInBooth_.intersects(b.scrolledRectInBooth_)) return;

    const bool aIsUpper = a.scrolledRectInBooth_.y < b.scrolledRectInBooth_.y;
    Rect& upper = (aIsUpper ? a : b).scrolledRectInBooth_;
    Rect& lower = (aIsUpper ? b : a).scrolledRectInBooth_;
    // Taken before either rectangle moves. With the upper spot ending at 120 and the lower
    // starting at 110 it is 115; at t = 1 they move to 111 and 119, which leaves exactly the two
    // margins between them.
    const double divide = std::floor((lower.y + upper.b()) / 2);
    upper.y = std::floor(Num::lerp(upper.b(), divide - kExpand, t) - upper.h);
    lower.y = std::floor(Num::lerp(lower.y, divide + kExpand, t));
    a.updateSpriteRect();
    b.updateSpriteRect();
}

bool PinnedSpot::hitTestWorldPos(Point worldPos) const {
    return inspectable_ && scrolledRectInBooth_.contains(booth_.convertWorldToLocal(worldPos));
}

}  // namespace kestrova
