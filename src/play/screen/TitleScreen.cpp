/*
 * Shows the logo and the main menu, which on the first visit rise into view in time with the
 * music. Each update reads the beat and either calls rise, which moves the container and blocks
 * the buttons, or settle, which undoes that and lets the logo bob. A press or key during the rise
 * sets a flag that the next update acts on. Menu clicks lead to other screens by their ids, and
 * the endless mode is first unlocked through a dialog.
 */
#include "play/screen/TitleScreen.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/Version.h"
#include "app/aud/Music.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/GameTransition.h"
#include "play/Settings.h"
#include "play/ui/Compose.h"
#include "play/ui/UnlockConfirm.h"

namespace kestrova {
namespace {

using compose::centered;

constexpr double kMargin = 10;
constexpr int kRiseSteps = 20;
constexpr double kBobDepth = 5;
constexpr double kSoakCornerSize = 50;
constexpr double kSoakRhythm[] = {0.55, 0.91, 1.27, 1.58, 1.93, 2.04, 2.35, 2.67, 2.96, 3.48, 3.79, 4.11, 4.38};

ImagePtr makeBlock(int width, int height, Pixel color) {
    const auto block = std::make_shared<Image>(width, height);
    block->fill(color);
    return block;
}

/// Down at the start of every second step, and up again half way to the next.
double bobOffset(double steps) {
    // The phase runs from 0 to 1 over two steps. At 2 steps the offset is 0, by 2.2 it is 5, where
    // it stays until 3, and by 3.2 it is 0 again.
    const double phase = std::fmod(steps / 2, 1);
    return Num::roundToInt((Num::smoothstep(0, 0.1, phase) - Num::smoothstep(0.5, 0.6, phase)) * kBobDepth);
}

}  // namespace

// The counter is 0 just for the first instance, so coming back to the title does not repeat the
// rise. The menu is built on the container and therefore moves with it.
TitleScreen::TitleScreen(Ent& parent, const Music& music, const Platform& platform)
    : GameScreen(parent),
      music_(music),
      platform_(platform),
      rising_(numInstancesCreated++ == 0),
      container_(add<Ent>()),
      menu_(*container_, env().layout.titleMenuCenterY),
      titleSprite_(compose::sprite(env().db, "assets/Title.png")),
      soakTapper_(kSoakRhythm) {
    const Layout& layout = env().layout;
    const Lang& lang = env().db.lang;
    songId = "Theme";
    visuals.push_back(compose::curtain(layout));
    titleSprite_->setScale(layout.titleLogoScale);
    titleSprite_->pos = {centered(layout.kPixelWidth, titleSprite_->width()), layout.titleLogoTop};

    menu_.whenClick = [this](const std::string& id) { menu_onClick(id); };
    menu_.addPushButton("story", lang.text("menu_story"));
    menu_.addPushButton("endless", lang.text("menu_endless"));
    // Where the platform cannot exit, quitButton_ stays null, which is why rise and settle test
    // it.
    if (platform.sys->canExit()) {
        quitButton_ = menu_.addImageButton("quit", env().res.getImage("assets/QuitButton.png"), 17);
        quitButton_->setAsBackButton();
        quitButton_->pos = {layout.kPixelWidth - quitButton_->width() - kMargin, kMargin};
    }
    addFooter();
    if (layout.titleShowVersion) addVersionButton();

    // A frame is drawn before the first update, and must not give the rise away.
    if (rising_) rise(0);
}

void TitleScreen::addFooter() {
    constexpr int kCreditW = 140;
    constexpr int kCreditH = 12;
    constexpr Pixel kCreditColor = 0xFF556855;
    const Layout& layout = env().layout;
    const auto settings = menu_.addImageButton("settings", env().res.getImage("assets/SettingsButton.png"), 29);
    const auto credit = container_->add<Button>("regular");
    credit->id = "credit";
    credit
        ->addMode("normal", makeBlock(kCreditW, kCreditH, compose::kBlack), makeBlock(kCreditW, kCreditH, kCreditColor))
        .setText(env().db.lang.text("created_by"))
        .setTextNormalColor(kCreditColor)
        .setTextPressingColor(compose::kBlack)
        .apply();
    // This button was added to the container and not through the menu, so it has to be handed over
    // for its clicks to be handled with the others.
    menu_.manageButton(credit);

    credit->pos = {centered(layout.kPixelWidth, kCreditW), layout.kPixelHeight - kCreditH - kMargin};
    if (layout.titleStackFooter) {
        credit->pos.y -= kMargin;
        settings->pos = {centered(layout.kPixelWidth, settings->width()), credit->y() - settings->height() - kMargin};
    } else {
        settings->pos = {kMargin, layout.kPixelHeight - settings->height() - kMargin};
    }
}

void TitleScreen::addVersionButton() {
    constexpr Pixel kVersionColor = 0xFF3B483B;
    const Layout& layout = env().layout;
    const auto button = menu_.addImageButton("version", env().res.getImage("assets/VersionButton.png"), 12, "regular");
    button->mode()
        ->setText(platform_.decoratedVersion())
        .setTextNormalColor(kVersionColor)
        .setTextPressingColor(compose::kBlack)
        .apply();
    button->pos = {layout.kPixelWidth - button->width() - kMargin, layout.kPixelHeight - button->height() - kMargin};
}

std::string TitleScreen::downloadUrl(const Lang& lang, const Platform& platform) {
    return fmt::format("{}?ver={}&os={}", lang.fixed.url_check_updates, Version::str, platform.sys->osName());
}

void TitleScreen::update() {
    constexpr double kStepsPerBeat = 0.5;
    constexpr double kLead = 0.035;
    // Without music there is no beat to rise by, so the screen goes straight to its resting state
    // and can be used.
    if (!music_.isPlaying()) return settle(0);

    // The lead makes each step begin 0.035 of a step, or 0.07 of a beat, early.
    const double steps = music_.beat() * kStepsPerBeat + kLead;
    // At half a step to the beat, the 20 steps take about 40 beats. A skip, or a second title
    // screen having been made, ends the rise sooner.
    if (!skipped_ && steps < kRiseSteps && numInstancesCreated <= 1) return rise(steps);
    // The song's beats start again when it loops, and the rise must not.
    skipped_ = true;
    settle(bobOffset(steps));
}

void TitleScreen::rise(double steps) {
    const Layout& layout = env().layout;
    const double whole = std::floor(steps);
    // Each step moves in its first fifth and then rests. At 5.1 steps the smoothstep gives 0.5, so
    // 5.5 of 20 steps are done, or 0.275, and the container is still 0.725 of the way down.
    const double risen = std::min(1.0, (whole + Num::smoothstep(0, 0.2, steps - whole)) / kRiseSteps);
    rising_ = true;
    container_->setY(Num::roundToInt((layout.kPixelHeight - layout.titleLogoTop) * (1 - risen)));
    if (quitButton_) quitButton_->setActive(false);
    // Keeps the buttons from taking a press while they move. The screen's own react still runs,
    // and that is where the rise is skipped.
    setFlag(kFlagChildrenReact, false);
}

// Has to put back each thing that rise changes, as it may follow a rise broken off at any height.
void TitleScreen::settle(double logoOffset) {
    rising_ = false;
    container_->setY(0);
    titleSprite_->setY(env().layout.titleLogoTop + logoOffset);
    if (quitButton_) quitButton_->setActive(true);
    setFlag(kFlagChildrenReact, true);
}

void TitleScreen::react(Input& input) {
    // The press that skips the rise is masked until its release, or it could also click a button
    // once settle lets them react.
    if (rising_ && (input.getAnyPointerJustDown() || input.getAnyKeyJustDown())) {
        skipped_ = true;
        input.maskAllPointersDownUntilRelease();
        // Still held, it would press the quit button as that appears.
        if (input.getKeyDown(Key::ESCAPE)) input.maskKeyUntilRelease(Key::ESCAPE);
    }

    const Pointer& pointer = input.getMainPointer();
    const bool inCorner = pointer.worldPos.x < kSoakCornerSize && pointer.worldPos.y < kSoakCornerSize;
    // tap comes last in the condition, so that just new presses within the top left 50 by 50
    // pixels count towards the rhythm.
    if (pointer.justDown && inCorner && soakTapper_.tap()) env().gameTransition.startAutoSoak();
}

void TitleScreen::draw(Drawer& drawer) {
    GameScreen::draw(drawer);
    // The logo is not among the container's children, so it is drawn at the container's world
    // position to rise along with the menu.
    drawer.add(container_->worldPos(), titleSprite_);
}

void TitleScreen::menu_onClick(const std::string& id) {
    const GameTransition& gameTransition = env().gameTransition;
    if (id == "story") {
        gameTransition.fadeToScreen("load");
    } else if (id == "endless") {
        openEndless();
    } else if (id == "settings" || id == "credit") {
        // These two ids are also the names of the screens they lead to.
        gameTransition.fadeToScreen(id);
    } else if (id == "quit") {
        gameTransition.quit();
    } else if (id == "version") {
        gameTransition.openExternalLink(downloadUrl(env().db.lang, platform_));
    }
}

void TitleScreen::openEndless() {
    if (env().settings.endlessUnlocked()) return env().gameTransition.fadeToScreen("endless");

    const Lang& lang = env().db.lang;
    // The dialog is made on the first request and then kept for later ones.
    if (!unlockConfirm_) {
        unlockConfirm_ = add<UnlockConfirm>(lang.text("endless_unlock"), lang.fixed.endless_code,
                                            [this](bool unlocked) { unlockConfirm_onDone(unlocked); });
    }
    unlockConfirm_->show();
}

void TitleScreen::unlockConfirm_onDone(bool unlocked) {
    if (!unlocked) return;
    // Recorded before the fade, so that the next click on the endless button goes straight there
    // without the dialog.
    env().settings.setEndlessUnlocked(true);
    env().gameTransition.fadeToScreen("endless");
}

}  // namespace kestrova
