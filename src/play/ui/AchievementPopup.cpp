/*
 * Runs an achievement's picture through two states of a Stater, "appear" and then "hide", which
 * both move the popup's y. The place is chosen once, in the constructor, from the popups under the
 * same parent, so those that should take turns must share one. Nothing moves unless update()
 * passes the clock's time step on.
 */
#include "play/ui/AchievementPopup.h"

#include <utility>

#include <fmt/format.h>

#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Res.h"

namespace kestrova {
namespace {

constexpr int kSpacing = 5;
constexpr int kMarginR = 20;
constexpr double kDropDuration = 0.75;
constexpr double kStayDuration = 5;
constexpr double kLeaveDuration = 0.5;

}  // namespace

void AchievementPopup::show(Ent& parent, const Res& res, std::string_view achievementId) {
    parent.add<AchievementPopup>(res.getImage(fmt::format("assets/achievements/{}.png", achievementId)));
}

AchievementPopup::AchievementPopup(Ent& parent, ImagePtr image)
    : Ent(parent),
      sprite_(std::make_shared<Sprite>(std::move(image))),
      createTime_(env().clock.time()),
      slotIndex_(chooseSlot()) {
    const Layout& layout = env().layout;
    // Just above the top edge, which is both where the drop starts and where the popup leaves to.
    const double hiddenY = -sprite_->height();
    // With a picture 100 wide, slot 0 starts 120 from the right edge and slot 1 starts 225 from
    // it.
    pos = {layout.kPixelWidth - kMarginR - sprite_->width() - slotIndex_ * (sprite_->width() + kSpacing), hiddenY};

    stater_.addState("appear")
        .onEnter([this] { env().speaker.play("ui-achievement"); })
        .setInterpDuration(kDropDuration)
        .addTarget(prop::y(*this), Interp::BOUNCEBACK(layout.notchHeight, 0.5, 1))
        .setDuration(kStayDuration, "hide");
    stater_.addState("hide")
        .setInterpDuration(kLeaveDuration)
        .addTarget(prop::y(*this), Interp::POW(hiddenY, 2))
        .onStep([this] { removeFromParent(); });
    stater_.go("appear");
}

int AchievementPopup::chooseSlot() const {
    const AchievementPopup* latest = nullptr;
    for (const auto& sibling : parent()->children()) {
        // Skips itself, because slotIndex_ has no value yet while the constructor runs this.
        const auto* popup = sibling.get() == this ? nullptr : dynamic_cast<const AchievementPopup*>(sibling.get());
        if (popup && (!latest || popup->createTime_ > latest->createTime_)) latest = popup;
    }
    // Takes the place that the latest popup does not have: the first gets 0, one that comes during
    // its stay gets 1, and the next 0 again.
    return latest ? 1 - latest->slotIndex_ : 0;
}

void AchievementPopup::update() {
    stater_.step(env().clock.dt());
}

void AchievementPopup::draw(Drawer& drawer) {
    drawer.add(worldPos(), sprite_);
}

}  // namespace kestrova
