/*
 * Poses the rifle butt and, on a wide wall, the guard from a single progress value. `setProgress`
 * turns it into a reach, which is 1 at the hit, and a swing, then bakes the butt's sprite and
 * places the guard from the same reach, so that the two move together. `draw` only hands over what
 * was last posed.
 */
#include "play/day/booth/RifleButt.h"

#include <cmath>
#include <numbers>

#include "app/Num.h"
#include "app/ent/Drawer.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"

namespace kestrova {
namespace {

double ramp(double t, double from, double to) {
    return Num::lerpScale(t, from, to, 0, 1);
}

double ease(double t, double from, double to) {
    return Num::smoothstep(0, 1, ramp(t, from, to));
}

double swingAt(double t) {
    return ramp(ramp(t, RifleButt::kHitT, 1), 0.2, 0.7);
}

/// It speeds up into the hit, recoils a little, and is then drawn back.
double reachAt(double t) {
    constexpr double kRecoil = 0.1;
    constexpr double kRecoilT = 0.2;

    // At t = 0.1 this gives 0.25, at the hit 1, and the recoil brings it to 0.9 at t = 0.36. There
    // the swing takes over, so the 0.2 in `swingAt` has to match `kRecoilT` or the reach would
    // jump. At t = 0.76 it is back to 0.
    if (t < RifleButt::kHitT) return std::pow(ramp(t, 0, RifleButt::kHitT), 2);
    const double sinceHit = ramp(t, RifleButt::kHitT, 1);
    if (sinceHit < kRecoilT) return 1 - kRecoil * Num::invpow(ramp(sinceHit, 0, kRecoilT), 2);
    return 1 - Num::lerp(kRecoil, 1, std::pow(swingAt(t), 2));
}

}  // namespace

RifleButt::RifleButt(const Res& res, const Rect& wall)
    : wallBottom_(wall.b()),
      margin_(std::floor((wall.w - Layout::kDefaultWallWidth) / 2)),
      image_(res.getImage("assets/RifleButt.png")),
      sprite_(std::make_shared<Sprite>(image_)) {
    // The guard's pointers stay null on a narrow wall, and `setProgress` goes by that.
    if (wall.w <= Layout::kDefaultWallWidth) return;
    guardHead_ = std::make_shared<Sprite>(res.getImage("assets/RifleButtHead.png"));
    guardBody_ = std::make_shared<Sprite>(res.getImage("assets/RifleButtBody.png"));
}

void RifleButt::setProgress(double t) {
    constexpr double kTop = 20;
    constexpr double kSwingDrop = 20;
    constexpr double kSwingAngle = 5 * std::numbers::pi / 180;

    const double reach = reachAt(t);
    const double swing = swingAt(t);
    const Point half = image_->rect().size() * 0.5;
    // The butt's right edge is at x = 0 for a reach of 0 and at `margin_` plus its width for a
    // reach of 1. Half the size comes in because the image turns about its centre.
    const Point center(reach * (margin_ + image_->width()) - half.x, kTop + kSwingDrop * swing + half.y);
    sprite_->bakeAffine(
        *image_, Affine::makeTranslation(-half.x, -half.y).rotate(kSwingAngle * swing).translate(center.x, center.y));
    if (guardBody_) placeGuard(t, reach);
}

void RifleButt::placeGuard(double t, double reach) {
    const double withdrawal = ease(t, 0.1, 1);
    // The lunge peaks at t = 0.1, before the hit; the nod follows the hit, peaks at 0.3 and is
    // over by 0.55.
    const double lunge = ease(t, 0, 0.1) - withdrawal;
    const double nod = ease(t, 0.2, 0.3) - Num::smoothstep(0, 0.5, ramp(t, 0.3, 0.8));
    const double front = reach * reach * margin_;
    const double shoulders = wallBottom_ - guardBody_->height() + 15 * ramp(t, 0.1, 1) * withdrawal;

    guardBody_->pos = {front - guardBody_->width() + 20 * lunge, shoulders + 15 - 10 * lunge};
    guardHead_->pos = {front - guardHead_->width() + 8 * nod, shoulders - guardHead_->height() + 30 - 5 * lunge};
}

void RifleButt::draw(Point worldPos, Drawer& drawer) const {
    if (!visible) return;
    drawer.add(worldPos, sprite_);
    drawer.add(worldPos, guardBody_);
    drawer.add(worldPos, guardHead_);
}

}  // namespace kestrova
