/*
 * Runs a rifle rack as a machine of five named states, each of which gives the rack its horizontal
 * place. `buildPictures` cuts the sprites, `addStates` binds the states to them, and after that
 * `update` steps the machine while `react` turns input into state changes. A key dragged over the
 * rack is drawn in the lock, and letting go of it there starts the unlocking. Selection and the
 * number of bullets are kept apart from the states and only change which sprites show.
 */
#include "play/day/border/RifleButton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/StringUtil.h"
#include "app/Tweener.h"
#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"
#include "play/day/booth/desk/DeskItem.h"

namespace kestrova {
namespace {

/// In the order of `RifleButton::State`.
constexpr std::array<std::string_view, 5> kStateNames{"off", "locked", "unlocking", "unlocked", "docked"};

// Height of one frame in the rifle sheet, where the normal picture lies above the selected one, so
// the second frame starts at 85.
constexpr double kRifleHeight = 85;
constexpr double kBulletsX = 20;
constexpr double kBulletsBottom = 63;
constexpr double kBulletGap = 2;
/// How far the rifle jerks when it is taken up.
constexpr double kJerk = 10;

}  // namespace

// `isTranq` is declared before `shotAnim`, which is chosen from it. A suffix of "Tranq" gives the
// key id "KeyTranq".
RifleButton::RifleButton(Ent& parent, const std::string& assetSuffix, std::string soundId, int numBullets)
    : Ent(parent),
      isTranq(StringUtil::toLower(assetSuffix) == "tranq"),
      soundId(std::move(soundId)),
      shotAnim(isTranq ? "tranq" : "shot"),
      keyDeskItemId("Key" + assetSuffix),
      scopeCursor(Cursor::CUSTOM, env().res.getImage("assets/CursorScope" + assetSuffix + ".png")) {
    // The order matters: the states hold on to the sprites and use `lockWidth_`, so the pictures
    // must exist first, and the states must exist before `go`.
    buildPictures(assetSuffix, numBullets);
    addStates();
    setNumBullets(numBullets);
    stater_.go("off", true);
    setSelected(false);
}

void RifleButton::buildPictures(const std::string& assetSuffix, int numBullets) {
    const ImagePtr rifle = env().res.getImage("assets/Rifle" + assetSuffix + ".png");
    const ImagePtr lock = env().res.getImage("assets/RifleLock" + assetSuffix + ".png");
    const ImagePtr bullet = env().res.getImage("assets/RifleBullet" + assetSuffix + ".png");
    // The lock sheet holds three frames side by side: no key, key inserted, key turned.
    lockWidth_ = lock->width() / 3.0;

    // Every sprite also joins `visuals_`, which `draw` hands over in order of creation: rifle,
    // lock, bullets.
    const auto addSprite = [this](ImagePart part, Point at) {
        visuals_.push_back(std::make_shared<Sprite>(std::move(part)));
        visuals_.back()->pos = at;
        return visuals_.back();
    };
    // Both frames lie in the same place, just right of the lock, and `setSelected` shows one of
    // them.
    const auto addRifle = [&](int frame) {
        return addSprite(rifle->part(0, frame * kRifleHeight, rifle->width(), kRifleHeight), {lockWidth_, 0});
    };
    const auto addLock = [&](int frame) {
        return addSprite(lock->part(frame * lockWidth_, 0, lockWidth_, lock->height()), {});
    };
    rifleNormalSprite_ = addRifle(0);
    rifleSelectSprite_ = addRifle(1);
    lockNoKeySprite_ = addLock(0);
    lockInsertedKeySprite_ = addLock(1);
    lockTurnedKeySprite_ = addLock(2);

    // Three bullets 6 wide give a step of 8 and a row of 22. The first then starts floor(20 - 11 -
    // 3) = 6 past the lock, and the others at 14 and 22.
    const double step = bullet->width() + kBulletGap;
    const double rowWidth = numBullets * step - kBulletGap;
    const double left = lockWidth_ + std::floor(kBulletsX - rowWidth / 2 - bullet->width() / 2.0);
    for (int i = 0; i < numBullets; ++i) {
        bulletSprites_.push_back(addSprite(bullet, {left + i * step, kBulletsBottom - bullet->height()}));
    }
}

void RifleButton::addStates() {
    const double screenRight = env().layout.kPixelWidth;
    // Leaves just the lock on the screen. On a screen 500 wide, with a lock of 30 and a rifle of
    // 120, the rack is at 500 when off, 470 when locked or docked and 350 when unlocked.
    const double lockedX = screenRight - lockWidth_;
    const auto slideTo = [](double x) { return Interp::BOUNCEBACK(x, 0.1, 1); };
    // The lambda keeps the bare pointer and runs long after this method has returned, so pass
    // string literals only.
    const auto play = [this](const char* id) { return [this, id] { env().speaker.play(id); }; };

    stater_.addState("off")
        .setInterpDuration(0.5)
        .addTarget(prop::x(*this), slideTo(screenRight))
        .addTarget(prop::active<Ent>(*this), Interp::STEP(false, 1))
        .addTarget(prop::visible(*lockNoKeySprite_), Interp::STEP(true, 0))
        .addTarget(prop::visible(*lockInsertedKeySprite_), Interp::STEP(false, 0))
        .addTarget(prop::visible(*lockTurnedKeySprite_), Interp::STEP(false, 0));
    stater_.addState("locked")
        .setInterpDuration(0.25)
        .addTarget(prop::x(*this), slideTo(lockedX))
        .addTarget(prop::active<Ent>(*this), Interp::STEP(true, 0))
        .onEnter(play("button-drop"));
    // Moves on to "unlocked" by itself after its duration. The later states name no lock sprite,
    // so the turned key stays in view.
    stater_.addState("unlocking")
        .setDuration(0.5, "unlocked")
        .addTarget(prop::x(*this), lockedX)
        .addTarget(prop::visible(*lockNoKeySprite_), false)
        .addTarget(prop::visible(*lockInsertedKeySprite_), false)
        .addTarget(prop::visible(*lockTurnedKeySprite_), true)
        .onEnter(play("rifle-unlock"));
    stater_.addState("unlocked")
        .setInterpDuration(1)
        .addTarget(prop::x(*this), slideTo(unlockedX()))
        .onEnter(play("booth-intro"));
    stater_.addState("docked")
        .setInterpDuration(1)
        .addTarget(prop::x(*this), slideTo(lockedX))
        .onEnter(play("booth-intro"));
}

// Turns the name into its index, which is why `kStateNames` must keep the order of the enum.
RifleButton::State RifleButton::state() const {
    return static_cast<State>(std::ranges::find(kStateNames, stater_.stateName()) - kStateNames.begin());
}

void RifleButton::setState(State state) {
    stater_.go(kStateNames[static_cast<std::size_t>(state)]);
}

void RifleButton::setSelected(bool selected) {
    selected_ = selected;
    rifleNormalSprite_->visible = !selected;
    rifleSelectSprite_->visible = selected;
    // Putting the rifle back makes no sound and no jerk.
    if (!selected) return;
    env().speaker.play("rifle-cock");
    tweener().tween({this, &RifleButton::selected_tween}, 0.5);
}

void RifleButton::setNumBullets(int numBullets) {
    numBullets_ = numBullets;
    // The sprites are made once, in the constructor, so a larger number than was given there shows
    // no more bullets.
    for (int i = 0; i < std::ssize(bulletSprites_); ++i) bulletSprites_[i]->visible = i < numBullets;
}

void RifleButton::ignoreInputForOneFrame() {
    // Called in frame 10 this gives 12, and `react` skips 10 and 11.
    ignoreInputUntilFrame_ = env().clock.frameCount() + 2;
}

Point RifleButton::autoGetLockWorldPos() const {
    return worldPos() + lockInsertedKeySprite_->hitRect().center();
}

Point RifleButton::autoGetRifleWorldPos() const {
    return worldPos() + rifleNormalSprite_->hitRect().center();
}

void RifleButton::update() {
    stater_.step(env().clock.dt());
}

void RifleButton::react(Input& input) {
    if (env().clock.frameCount() < ignoreInputUntilFrame_) return;
    switch (state()) {
        case State::LOCKED: reactToKey(input); break;
        case State::DOCKED:
            // The sprite serves just as the area of the lock. It is hidden by now, but all three
            // lock frames share one place and size.
            if (pressed(input, *lockNoKeySprite_)) setState(State::UNLOCKED);
            break;
        case State::UNLOCKED:
            if (pressed(input, *lockNoKeySprite_)) {
                setState(State::DOCKED);
            } else if (pressed(input, *rifleNormalSprite_) && !selected_ && whenClick) {
                whenClick(*this);
            }
            break;
        case State::OFF:
        case State::UNLOCKING: break;
    }
}

void RifleButton::draw(Drawer& drawer) {
    if (state() != State::OFF) drawer.addMultiple(worldPos(), visuals_);
}

// Leaves out the lock, so `unlockedX` has to add it.
double RifleButton::width() const {
    return rifleNormalSprite_->width();
}

double RifleButton::height() const {
    return rifleNormalSprite_->height();
}

double RifleButton::unlockedX() const {
    // A rack wider than the screen starts at 0, which keeps the lock at its left end in reach.
    return std::max(0.0, env().layout.kPixelWidth - (lockWidth_ + width()));
}

void RifleButton::selected_tween(double t) {
    // Starts 10 pixels to the right and eases back: 2.5 are left at `t` 0.5 and none at 1. It
    // assumes the unlocked place.
    pos.x = unlockedX() + kJerk * (1 - t) * (1 - t);
}

void RifleButton::reactToKey(Input& input) {
    const Pointer* pointer = input.getFirstCapturingPointer<DeskItem>();
    auto* item = pointer ? static_cast<DeskItem*>(pointer->capturingEnt()) : nullptr;
    if (item && item->id == keyDeskItemId) {
        showKeyInLock(*item, worldRect().contains(pointer->worldPos));
    } else if (keyIsInLock_) {
        // The key was shown in the lock and is no longer the item being dragged, so it was let go
        // there.
        setState(State::UNLOCKING);
    }
}

void RifleButton::showKeyInLock(DeskItem& key, bool inserted) {
    // A key that has not touched the lock is left alone, so its visibility is not overwritten on
    // every frame.
    if (!inserted && !keyIsInLock_) return;
    // Sounds both when the key goes in and when it is pulled out again.
    if (inserted != keyIsInLock_) env().speaker.play("rifle-keyinsert");
    keyIsInLock_ = inserted;
    // The lock's own picture stands in for the dragged key, so only one of the two shows.
    key.visible = !inserted;
    lockInsertedKeySprite_->visible = inserted;
}

bool RifleButton::pressed(Input& input, const Sprite& sprite) {
    return input.checkPointerJustDown(*this, worldPos(), sprite.hitRect());
}

}  // namespace kestrova
