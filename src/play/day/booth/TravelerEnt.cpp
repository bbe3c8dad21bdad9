/*
 * Moves the traveller between the sides, the counter and the floor, and draws him in layers: a
 * dark shadow, the lit picture over it, and a flat figure for the part behind the shutter.
 * `walkToPosition` sets a target, the `walking` state turns its time into a progress from 0 to 1,
 * and `setWalkT` makes a pose of that for all layers. `arrive` then makes the target the position
 * and picks breathing or idle. The poses read both `position_` and `targetPosition_`, so the
 * position must not change before the walk ends.
 */
#include "play/day/booth/TravelerEnt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "app/Num.h"
#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "play/day/Traveler.h"
#include "play/day/booth/RifleButt.h"

namespace kestrova {
namespace {

using std::numbers::pi;

constexpr Pixel kShadowColor = 0xFF191212;
constexpr Pixel kBehindShutterColor = 0xFF322525;
constexpr double kUnclipped = 10000;

// Works on a clone, because the face's image is also shown in colour and must keep its pixels.
ImagePtr makeSilhouette(const Image& image, Pixel color) {
    auto silhouette = image.clone();
    silhouette->replaceNonTransparent(color);
    return silhouette;
}

/// From 0 to 1, overshooting slightly before it settles.
double approach(double t) {
    constexpr double kArc = 0.55 * pi;
    return std::sin(kArc * t) / std::sin(kArc);
}

}  // namespace

TravelerEnt::Body::Body(Pixel color)
    : color_(color), bodySprite_(std::make_shared<Sprite>()), headSprite_(std::make_shared<Sprite>()) {}

void TravelerEnt::Body::setTraveler(const Traveler& traveler) {
    bodyImage_ = makeSilhouette(*traveler.face->image, color_);
    headImage_ = makeSilhouette(*traveler.face->headOnlyImage, color_);
    setAffineIdentity();
}

void TravelerEnt::Body::setAffine(const Affine& bodyAffine, const Affine& headAffine) {
    pendingAffines_ = {bodyAffine, headAffine};
}

void TravelerEnt::Body::bakeIfPending() {
    if (!pendingAffines_) return;
    bodySprite_->bakeAffine(*bodyImage_, pendingAffines_->first);
    headSprite_->bakeAffine(*headImage_, pendingAffines_->second);
    pendingAffines_.reset();
}

// An affine that still waits was meant for the earlier images; left in place, it would be baked
// over the new ones at the next draw.
void TravelerEnt::Body::setAffineIdentity() {
    pendingAffines_.reset();
    bodySprite_->setImage(bodyImage_);
    headSprite_->setImage(headImage_);
}

void TravelerEnt::Body::setClip(const std::shared_ptr<Rect>& clip) {
    bodySprite_->clip = headSprite_->clip = clip;
}

double TravelerEnt::Body::height() {
    bakeIfPending();
    return bodySprite_->height();
}

void TravelerEnt::Body::draw(Point worldPos, Drawer& drawer) {
    bakeIfPending();
    drawer.add(worldPos, bodySprite_);
    drawer.add(worldPos, headSprite_);
}

TravelerEnt::TravelerEnt(Ent& parent, double boothWidth)
    : Ent(parent),
      boothWidth_(boothWidth),
      colorSprite_(std::make_shared<Sprite>()),
      shadowBody_(kShadowColor),
      shutterBody_(kBehindShutterColor),
      shutterBodyClip_(std::make_shared<Rect>()),
      rifleButt_(std::make_unique<RifleButt>(env().res, env().layout.wall)) {
    shutterBody_.setClip(shutterBodyClip_);
    colorSprite_->setClip({0, 0, kUnclipped, kUnclipped});
    addStates();
    stater_.go("idle", true);
}

// Defined here because the header only declares `RifleButt`, and the unique pointer needs the
// whole type to delete it.
TravelerEnt::~TravelerEnt() = default;

void TravelerEnt::addStates() {
    constexpr double kWalkDuration = 1.5;

    // Reset here and not when a walk begins, so that he sets off at the height where his last
    // breath held him.
    stater_.addState("idle").onEnter([this] { breatheOffsetY_ = 0; });
    stater_.addState("walking").onEnter([this] { beginWalk(); }).onStep([this] {
        const double t = stater_.stateTime() / kWalkDuration;
        // Capped so that the last step poses him exactly at the end: after 1.53 seconds t is 1.02,
        // but the pose is made with 1.
        setWalkT(std::min(t, 1.0));
        if (t > 1) arrive();
    });
    stater_.addState("breathing").onEnter([this] { breatheTime_ = 0; }).onStep([this] { breathe(); });
}

void TravelerEnt::setTraveler(std::shared_ptr<const Traveler> traveler) {
    traveler_ = std::move(traveler);
    rifleButt_->visible = false;
    colorSprite_->setImage(traveler_->face->image);
    shadowBody_.setTraveler(*traveler_);
    shutterBody_.setTraveler(*traveler_);
    // The covered height depends on the figure's height, so the clips are worked out again once
    // the bodies have their new images.
    setShutterOpenT(shutterOpenT_);
    position_ = targetPosition_ = traveler_->specialEnterRight() ? Position::RIGHT : Position::LEFT;
}

void TravelerEnt::reset() {
    colorSprite_->pos = {};
}

void TravelerEnt::walkToPosition(Position target) {
    targetPosition_ = target;
    if (!walking()) return;
    setWalkT(0);
    stater_.go("walking");
}

void TravelerEnt::snapToPosition(Position target) {
    targetPosition_ = target;
    // Has to come before `arrive`, which overwrites the position that the pose starts from. The
    // `walking` state is not entered, so no walking sound is played.
    if (walking()) setWalkT(1);
    arrive();
}

void TravelerEnt::beginWalk() {
    const bool felled = targetPosition_ == Position::FLOOR;
    env().speaker.play(targetPosition_ == Position::CENTER ? "traveler-walkin"
                       : felled                            ? "traveler-riflehit"
                                                           : "traveler-walkout");
    rifleButt_->visible = felled;
}

void TravelerEnt::arrive() {
    position_ = targetPosition_;
    visible_ = position_ == Position::CENTER;
    stater_.go(visible_ ? "breathing" : "idle");
}

void TravelerEnt::breathe() {
    constexpr double kStartPhase = 2;
    constexpr double kLift = 3;
    constexpr double kFadeInDuration = 2;

    const bool wasBreathingIn = std::sin(breatheTime_) < 0;
    // At the starting phase of 2 the sine is positive, so he begins by breathing out, and first
    // breathes in when the phase passes pi, about 1.14 seconds later. A whole breath takes 2 pi,
    // about 6.3 seconds.
    breatheTime_ = stater_.stateTime() + kStartPhase;
    const bool breathingIn = std::sin(breatheTime_) < 0;
    if (breathingIn != wasBreathingIn) env().speaker.play(breathingIn ? "traveler-breathein" : "traveler-breatheout");

    const double cycleT = std::fmod(breatheTime_ / (2 * pi), 1);
    // A larger value is lower on the screen: he is 3 pixels down from 0.2 to 0.5 of the cycle, and
    // up again at 0.7.
    const double lift = kLift * (Num::smoothstep(0, 0.2, cycleT) - Num::smoothstep(0.5, 0.7, cycleT));
    breatheOffsetY_ = Num::lerp(breatheOffsetY_, lift, Num::lerpScale(stater_.stateTime(), 0, kFadeInDuration, 0, 1));
}

double TravelerEnt::getBodyOffsetY() const {
    constexpr double kRaise = 12;

    if (!traveler_) return 0;
    // How much shorter he is than the height that goes with his face's picture. A positive value
    // moves him down; a taller traveller is moved up.
    const double shortfall = traveler_->face->heightInMeters() - traveler_->heightInMeters;
    return Num::roundToInt(breatheOffsetY_ + shortfall / Face::kHeightMetersPerPixel - kRaise);
}

void TravelerEnt::setWalkT(double t) {
    if (!traveler_) return;
    const bool felled = targetPosition_ == Position::FLOOR;
    if (felled) rifleButt_->setProgress(t);
    applyPose(felled ? fallingPose(t) : walkingPose(t));
    visible_ = true;
}

TravelerEnt::Pose TravelerEnt::walkingPose(double t) const {
    constexpr double kLightT = 0.2;
    constexpr double kSway = 0.1;
    constexpr double kSideOnScale = 0.6;

    // `position_` still holds the start of the walk, so the centre means that he is leaving. The
    // side that counts is then the target, otherwise the start.
    const bool leaving = position_ == Position::CENTER;
    const bool onLeft = (leaving ? targetPosition_ : position_) == Position::LEFT;

    // Walking out is walking in backwards, with a slower start.
    const double inT = leaving ? 1 - std::pow(t, 1.5) : t;
    // The way takes the first 0.8 of `inT` and the light the rest. Walking in, he has arrived
    // after 1.2 of the 1.5 seconds and is lit in the last 0.3. Walking out, the light is gone at a
    // t of about 0.34, and only then does he move.
    const double nearness = approach(Num::lerpScale(inT, 0, 1 - kLightT, 0, 1));
    const double settled = std::min(nearness, 1.0);
    const double stride = 1.5 * pi * nearness * nearness;

    const double w = colorSprite_->width();
    const double headSway = leaving && onLeft ? -kSway : kSway;
    // He looks the way that he is going.
    const double headLead = leaving ? (onLeft ? -0.25 : 0.25) : (onLeft ? 0.1 : -0.25);

    Pose pose;
    pose.bodyPos.x = Num::lerp(onLeft ? -w : boothWidth_, (boothWidth_ - w) / 2, nearness);
    // At a nearness of 1 everything comes to rest: the height is 30 - 0 - 30 = 0, and both angles
    // end on the cosine of 1.5 pi, which is 0. Other factors would leave him tilted or raised at
    // the counter.
    pose.bodyPos.y = 30 - 10 * std::abs(std::cos(2.5 * pi * settled)) - 30 * std::pow(settled, 4);
    pose.bodyAngle = (onLeft ? kSway : -kSway) * std::cos(stride);
    pose.bodyScaleX = Num::lerp(kSideOnScale, 1, std::pow(settled, 5));
    pose.headAngle = headSway * std::cos(stride + pi / 4 * (1 - std::pow(nearness, 4)));
    // The head also goes through the body's transform, so the division takes the body's narrowing
    // off again: at the far end 1.2 / 0.6 = 2, which shows as 1.2.
    pose.headScaleX = (1.2 - 0.2 * nearness) / pose.bodyScaleX;
    pose.headShift = headLead * w * (1 - nearness);
    pose.light = Num::lerpScale(inT, 1 - kLightT, 1, 0, 1);
    return pose;
}

TravelerEnt::Pose TravelerEnt::fallingPose(double t) const {
    constexpr double kFallHeight = 120;
    constexpr double kTilt = 0.1;

    const double fallT = Num::lerpScale(t, RifleButt::kHitT, 1, 0, 1);
    // His light is out once `fallT` reaches 0.1, at t = 0.28 or 0.12 seconds after the hit; he
    // falls the rest of the way as a shadow.
    return {.bodyPos = {(boothWidth_ - colorSprite_->width()) / 2, kFallHeight * Num::invpow(fallT, 2)},
            .bodyAngle = kTilt * Num::invpow(fallT, 10),
            .light = 1 - std::min(1.0, 10 * fallT)};
}

void TravelerEnt::applyPose(const Pose& pose) {
    const Point feet = Point(colorSprite_->width() / 2, colorSprite_->height()).floored();
    const Point neck = Point(colorSprite_->width() / 2, colorSprite_->height() / 2).floored();

    Affine body = Affine::makeTranslation(-feet.x, -feet.y);
    body.rotate(pose.bodyAngle).scale(pose.bodyScaleX, 1).translate(feet.x + pose.bodyPos.x, feet.y + pose.bodyPos.y);
    Affine head = Affine::makeTranslation(-neck.x, -neck.y);
    head.rotate(pose.headAngle).scale(pose.headScaleX, 1).translate(neck.x + pose.headShift, neck.y).preMult(body);

    shadowBody_.setAffine(body, head);
    shutterBody_.setAffine(body, head);
    colorSprite_->pos = body.transformPoint({}).rounded() + Point(1, 1);
    setBodyLightT(pose.light);
}

void TravelerEnt::setShutterOpenT(double t) {
    constexpr double kFullyOpenT = 0.999;

    shutterOpenT_ = t;
    shutterBodyVisible_ = t < kFullyOpenT;
    // The cover grows from the top: with t = 0.75 and a figure 400 pixels high, the flat figure
    // keeps the upper 100 and the lit one what lies below. With the shutter open the height is not
    // asked for, which spares a baking.
    const double coveredHeight = shutterBodyVisible_ ? (1 - t) * shutterBody_.height() : 0;
    *shutterBodyClip_ = {0, 0, kUnclipped, coveredHeight};
    *colorSprite_->clip = {0, coveredHeight, kUnclipped, colorSprite_->height()};
}

void TravelerEnt::setBodyLightT(double t) {
    bodyLightT_ = t;
    colorSprite_->setAlpha(t);
    colorSprite_->visible = t > 0;
}

void TravelerEnt::update() {
    stater_.step(env().clock.dt());
}

void TravelerEnt::draw(Drawer& drawer) {
    if (!visible_) return;
    const Point bodyPos = getBodyPosInWorld(worldPos());
    if (bodyLightT_ < 1) shadowBody_.draw(bodyPos, drawer);
    drawer.add(bodyPos, colorSprite_);
}

void TravelerEnt::drawInFrontOfShutterShadow(Drawer& drawer) {
    if (!visible_) return;
    if (shutterBodyVisible_) shutterBody_.draw(getBodyPosInWorld(worldPos()), drawer);
    // Drawn from the entity's own position, so it does not follow his height or breath. On the
    // floor `visible_` is false, which hides the butt too, though its own flag is still set.
    rifleButt_->draw(worldPos(), drawer);
}

}  // namespace kestrova
