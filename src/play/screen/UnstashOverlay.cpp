/*
 * Covers a restored screen, lets it run for its first updates behind an opaque fill, then freezes
 * it by clearing its react and update flags until the resume button sets them again. The
 * constructor leaves the icon hidden and the button inactive, and update() moves from the first
 * phase to the second. react() and draw() go by the screen's active state as update() last saw it.
 * The screen is held weakly, so it is locked before each use.
 */
#include "play/screen/UnstashOverlay.h"

#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/screen/GameScreen.h"
#include "play/ui/Button.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

using compose::centered;

constexpr double kSpacing = 5;
constexpr Pixel kTextColor = 0xFF85A4B1;
constexpr int kRunningFlags = Ent::kFlagEnableReact | Ent::kFlagEnableUpdate;

}  // namespace

// The screen must already have a parent, which is dereferenced here.
std::shared_ptr<UnstashOverlay> UnstashOverlay::show(GameScreen& gameScreen) {
    return gameScreen.parent()->add<UnstashOverlay>(gameScreen);
}

UnstashOverlay::UnstashOverlay(Ent& parent, GameScreen& gameScreen)
    : Dialog(parent),
      gameScreen_(gameScreen.weakSelf<GameScreen>()),
      iconSprite_(compose::sprite(env().db, "assets/UnstashIcon.png")),
      resumeButton_(add<Button>()) {
    backFill_->setAlpha(1);
    backFill_->layer = iconSprite_->layer = Layout::layerUnstashOverlay;
    iconSprite_->pos = {centered(width(), iconSprite_->width()),
                        std::floor(height() / 2 - iconSprite_->height() - kSpacing)};
    iconSprite_->visible = false;
    visuals_.push_back(iconSprite_);

    const ImagePtr image = env().res.getImage("assets/UnstashButton.png");
    resumeButton_->addStackedMode("normal", image, image->height() / 2)
        .setText(env().db.lang.text("menu_resume"))
        .setTextNormalColor(kTextColor)
        .setTextPressingColor(compose::kBlack)
        .apply();
    resumeButton_->id = "stash-resume";
    // The icon ends 5 above the middle of the height, so a gap of 10 starts the button about 5
    // below it.
    resumeButton_->pos = {centered(width(), resumeButton_->width()), iconSprite_->hitRect().b() + 2 * kSpacing};
    resumeButton_->whenClick = [this](Button&) { resumeButton_onClick(); };
    resumeButton_->setVisualsLayer(Layout::layerUnstashOverlay);
    resumeButton_->setActive(false);
}

void UnstashOverlay::update() {
    const auto screen = gameScreen_.lock();
    if (!screen || !screen->parent()) {
        removeFromParent();
        return;
    }

    env().clock.pauseForOneFrame();
    screenShown_ = screen->active();
    // The count stops at 10: nine updates return on the next line, and the tenth and later ones go
    // on.
    if (frameCount_ < kNumPrepFrames) ++frameCount_;
    if (frameCount_ < kNumPrepFrames) return;
    backFill_->setAlpha(0.5);
    iconSprite_->visible = true;
    resumeButton_->setActive(screenShown_);
    // Cleared anew in each update, so flags set elsewhere meanwhile do not last.
    screen->setFlag(kRunningFlags, false);
}

void UnstashOverlay::react(Input& input) {
    if (screenShown_) Dialog::react(input);
}

void UnstashOverlay::draw(Drawer& drawer) {
    if (screenShown_) Dialog::draw(drawer);
}

void UnstashOverlay::resumeButton_onClick() {
    // The overlay has to go right after this, as its next update() would clear the flags again.
    if (const auto screen = gameScreen_.lock()) screen->setFlag(kRunningFlags, true);
    removeFromParent();
}

}  // namespace kestrova
