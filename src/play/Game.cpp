/*
 * Runs the game one frame at a time and fades from screen to screen. The fade is a state machine:
 * a queued change waits in `pendingScreenChange_` while an "off" state darkens the picture, and
 * leaving that state applies it. `update` moves the clock, then the fade, then the entity tree,
 * and only after that does the work that may replace the tree or open a notice. Transition
 * requests, failed writes and achievements arrive through callbacks set in the constructor. A
 * change of language builds a new tree, so the entities held here are let go first.
 */
#include "play/Game.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <random>

#include <fmt/chrono.h>

#include "app/Failure.h"
#include "app/Trace.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/vis/SoftwareRenderer.h"
#include "data/Db.h"
#include "play/screen/DayScreen.h"
#include "play/screen/EndlessScreen.h"
#include "play/screen/PauseScreen.h"
#include "play/screen/WaitScreen.h"
#include "play/ui/AchievementPopup.h"
#include "play/ui/Confirm.h"
#include "play/ui/CursorEnt.h"
#include "play/ui/FramerateCounter.h"

namespace kestrova {

namespace {

constexpr int kLaunchSeedLimit = 16777215;
constexpr double kFadeDuration = 0.25;
constexpr double kBlackHold = 1;
constexpr double kWaitScreenShownAfter = 0.01;

// A seed given in the parameters wins, so a run can be repeated. Otherwise the seed is random,
// from 0 to 16777214.
int chooseLaunchSeed(const GameParams& params) {
    if (params.randomSeed) return *params.randomSeed;
    std::random_device entropy;
    return std::uniform_int_distribution(0, kLaunchSeedLimit - 1)(entropy);
}

/// What has to be in place before any service is built.
GameParams announce(GameParams params) {
    const Platform& platform = *params.platform;
    // The logger holds its own copy of `sys`, because `params` moves away when this function
    // returns.
    Trace::init([sys = platform.sys](const std::string& line) { sys->log(line); }, params.commandLine.trace);
    Trace::always("Game", "Version: {}", platform.decoratedVersion());
    Trace::always("Game", "Command line: {}", params.commandLine.toString());
    platform.social->registerIds(AlltimeStats::kAllAchievementIds, AlltimeStats::kAllLeaderboardIds);
    return params;
}

}  // namespace

// The member order in the header matters: `params_` is announced before `bootstrap_` reads it, and
// `width()` and `height()` need the layout inside `bootstrap_`.
Game::Game(GameParams params)
    : params_(announce(std::move(params))),
      bootstrap_(*params_.platform, params_.commandLine, chooseLaunchSeed(params_)),
      screenFlash_(std::max(params_.platform->width, width()), std::max(params_.platform->height, height())),
      wantPlatformKind_(params_.platform->kind) {
    bootstrap_.gameTransition.whenCalled = [this](const GameTransitionKind& kind) { applyTransition(kind); };
    bootstrap_.encryptedStore.whenWriteFailed = [this](const std::string& name) { noteFailedWrite(name); };
    bootstrap_.alltimeStats.whenAchievementReady = [this](const std::string& id) {
        AchievementPopup::show(trunk(), bootstrap_.res, id);
    };
    createDefaultEnts();
    createStater();
    // Either branch ends with a screen in place: the title appears when no snapshot is wanted,
    // stored or usable.
    if (!params_.restoreFromStashIfPossible || !restoreStoredStash()) fadeToTitle(true);
}

// The members are destroyed after this body, and a transition request or failed write during that
// time must not reach a half-destroyed game.
Game::~Game() {
    bootstrap_.gameTransition.whenCalled = nullptr;
    bootstrap_.encryptedStore.whenWriteFailed = nullptr;
}

Trunk& Game::trunk() const {
    return bootstrap_.entEnv().trunk;
}

// Called again after a change of language, since the new tree starts empty.
void Game::createDefaultEnts() {
    cursorEnt_ = trunk().add<CursorEnt>();
    if (params_.commandLine.fps) trunk().add<FramerateCounter>();
}

// Sets up the fade, where `fadeT` runs from 0 for a clear picture to 1 for a dark one. Both "off"
// states go on to "on" by themselves.
void Game::createStater() {
    const Property fadeT(screenFlash_, &ScreenFlash::fadeT, &ScreenFlash::setFadeT);
    const auto addFadeOut = [&](const char* name, double duration, double hold) {
        stater_.addState(name)
            .setInterpDuration(duration)
            .setDuration(hold, "on")
            .addTarget(fadeT, 1.0)
            .onEnter([this] { freezeScreen(); })
            .onExit([this, duration] {
                // The way in takes as long as the way out: 0.25 after "off", but 0 after
                // "off-instant", so that the new screen appears at once.
                stater_.getState("on")->setInterpDuration(duration);
                applyPendingScreenChange();
            });
    };

    stater_.addState("on").setInterpDuration(kFadeDuration).addTarget(fadeT, 0.0);
    addFadeOut("off", kFadeDuration, kBlackHold);
    addFadeOut("off-instant", 0, 0);
    // Once the flash is over, the change is stored directly, not through `queueScreenChange`, so
    // the stored snapshot is left alone.
    stater_.addState("flashing-to-title").onEnter([this] { freezeScreen(); }).onStep([this] {
        if (screenFlash_.applyFlash(stater_.stateTime())) return;
        stater_.go("off-instant");
        pendingScreenChange_ = ScreenChange{"title", transition::FadeToScreen{"title", false}};
    });
    // The clock is held for one frame at a time and the hold is renewed on each step, so leaving
    // the state needs nothing to restart it.
    stater_.addState("paused")
        .addTarget(fadeT, 0.0)
        .onEnter([this] { enterPause(); })
        .onStep([this] { bootstrap_.entEnv().clock.pauseForOneFrame(); })
        .onExit([this] { exitPause(); });
}

// Clears only the update and react flags, so the outgoing screen stands still under the fade. They
// need no restoring, as the pending change replaces the screen.
void Game::freezeScreen() {
    if (gameScreen_) gameScreen_->setFlag(Ent::kFlagEnableUpdate | Ent::kFlagEnableReact, false);
}

// The sound effect starts after `pauseAll`, which would otherwise silence it too. The pause screen
// hangs on the trunk, not on the game screen, so it stays active when that one is switched off.
void Game::enterPause() {
    bootstrap_.speaker.pauseAll();
    if (!pauseScreen_) pauseScreen_ = trunk().add<PauseScreen>();
    if (gameScreen_) gameScreen_->setActive(false);
    bootstrap_.speaker.play("button-drop");
}

// Runs on every way out of "paused", a fade to another screen included, so sound and game screen
// come back in each case.
void Game::exitPause() {
    bootstrap_.speaker.resumeAll();
    if (pauseScreen_) std::exchange(pauseScreen_, nullptr)->removeFromParent();
    if (gameScreen_) gameScreen_->setActive(true);
    bootstrap_.speaker.play("hover-up");
}

void Game::update(Input& input) {
    // Here no entity is at work, and the screen that was left in the last frame can go.
    if (std::exchange(mustForgetPictures_, false)) forgetOldScreensPictures();
    if (gameScreen_ && gameScreen_->canPause() && input.getKeyJustDown(Key::ESCAPE) && stater_.isInState("on")) {
        // The pause screen joins the tree before `react` runs below, and without the mask it would
        // get this same key press.
        input.maskKeyUntilRelease(Key::ESCAPE);
        stater_.go("paused");
    }

    Clock& clock = bootstrap_.entEnv().clock;
    clock.update();
    // Comes before the tree's update, so a screen made by the end of a fade is updated in the same
    // frame.
    stater_.step(clock.dt());
    trunk().update();
    bootstrap_.music.update();
    bootstrap_.alltimeStats.update(clock.dt());
    trunk().react(input);
    bootstrap_.speaker.update();
    // May replace the entity environment, so it has to follow the last use of `clock` and run
    // while no entity is at work.
    syncSettings();
    if (mustReportFailedWrite_) reportFailedWrite();
    if (input.getKeyJustDown(Key::SCREENSHOT)) saveScreenshot();
    bootstrap_.platform.social->processFrame();
}

QuadIter& Game::draw() {
    drawer_.reset();
    trunk().draw(drawer_);
    // Drawn last, so that it covers the whole tree.
    screenFlash_.draw(drawer_);
    return quadIter_.begin(drawer_);
}

void Game::flush() {
    // Frames stop here, so a night that is still fading out would never be saved.
    auto& change = pendingScreenChange_;
    if (change && !change->advanced &&
        std::holds_alternative<transition::AdvanceToNextDay>(change->gameTransitionKind)) {
        saveNextDay();
        // The change stays pending, and this mark keeps `prepareStory` from moving the story on a
        // second day if frames resume.
        change->advanced = true;
    }
    bootstrap_.alltimeStats.flush();
}

// Works in two directions: settings that changed are pushed to the platform, and otherwise the
// full-screen state is read back from it.
void Game::syncSettings() {
    Settings& settings = bootstrap_.settings;
    if (settingsGeneration_ == settings.generation()) {
        settings.setFullscreen(bootstrap_.platform.sys->getFullscreen());
    } else {
        applySettings();
    }
}

void Game::applySettings() {
    const Settings& settings = bootstrap_.settings;
    const Platform& platform = bootstrap_.platform;
    if (settings.languageCode() != bootstrap_.languageCode()) changeLanguage();
    // The slider's position is squared: 0.5 gives a volume of 0.25.
    platform.audio->setCategoryVolume(AudioCategory::Music, convertVolume(settings.musicVolume()));
    platform.audio->setCategoryVolume(AudioCategory::Effect, convertVolume(settings.soundVolume()));
    platform.sys->setFullscreen(settings.fullscreen());
    settings.save();
    // Read last, so that a change made on the way, such as `changeLanguage` putting the old
    // language back, counts as applied.
    settingsGeneration_ = settings.generation();
}

void Game::changeLanguage() {
    if (!bootstrap_.loadLanguage(bootstrap_.settings.languageCode())) {
        // The pack could not be read, so the setting returns to the language in use and
        // `applySettings` saves that one.
        bootstrap_.settings.setLanguageCode(bootstrap_.languageCode());
        return;
    }

    // All of these refer to the database and the tree that are about to go.
    drawer_.reset();
    pauseScreen_.reset();
    gameScreen_.reset();
    cursorEnt_.reset();
    day_.reset();

    bootstrap_.rebuildForLanguage();
    createDefaultEnts();
    // `gameScreen_` stays null until this change is applied, so code that runs in between has to
    // check for it.
    queueScreenChange("settings", transition::None{}, true);
}

// Only raises a flag, because a write can fail in the middle of a frame. `update` opens the notice
// once the tree has finished.
void Game::noteFailedWrite(const std::string& name) {
    // A full disk refuses many small writes a minute. The player hears of the first, and of every lost day.
    const bool lostADay = name == "headers" || name.starts_with("save_");
    if (lostADay || !writeEverFailed_) mustReportFailedWrite_ = true;
    writeEverFailed_ = true;
}

// An early return only delays the notice, as the flag stays set until the dialog is shown.
void Game::reportFailedWrite() {
    // In the booth the clock would run on behind the dialog, so the news waits for the evening.
    if (!gameScreen_ || !stater_.isInState("on") || dynamic_cast<const DayScreen*>(gameScreen_.get())) return;
    mustReportFailedWrite_ = false;
    Confirm::showNotice(*gameScreen_, bootstrap_.db().lang.text("save_failed"));
}

void Game::saveScreenshot() {
    const auto directory = bootstrap_.platform.disk->getDocumentsDirectory();
    if (!directory) return;

    SoftwareRenderer renderer(width(), height(), subpixelCount());
    // Draws the frame afresh, which refills `drawer_`.
    renderer.renderFromQuadIter(draw());
    // The local time goes down to the second, so two shots within one second share a path.
    const auto path = std::filesystem::path(*directory) /
                      fmt::format("Screenshot-{:%Y-%m-%d-%H-%M-%S}.png", fmt::localtime(std::time(nullptr)));
    Trace::always("Game", "Saving screenshot to: {}", path.string());
    try {
        renderer.image()->save(path.string());
    } catch (const Failure& failure) {
        Trace::always("Game", "{}", failure.what());
    }
}

void Game::devMenu_setLeaderboardScore(int delta) {
    const auto* screen = dynamic_cast<const EndlessScreen*>(gameScreen_.get());
    if (!screen) return;
    const std::string leaderboardId = screen->endlessId().toLeaderboardId();
    const auto ranked = bootstrap_.alltimeStats.getRankedScore(leaderboardId);
    // A ranked score of 40 with a delta of 5 enters 45; a course without a score gets 1, whatever
    // the delta.
    bootstrap_.alltimeStats.addScore(leaderboardId, {ranked ? ranked->score + delta : 1, 1});
}

int Game::width() const {
    return bootstrap_.layout.kPixelWidth;
}

int Game::height() const {
    return bootstrap_.layout.kPixelHeight;
}

int Game::subpixelCount() const {
    return bootstrap_.layout.subpixelCount;
}

std::shared_ptr<const Image> Game::phantomCursorImage() const {
    return bootstrap_.res.getImage("assets/CursorPhantom.png");
}

std::shared_ptr<const Image> Game::deviceTestMaskImage() const {
    return bootstrap_.res.getImage("assets/DeviceTestMask.png");
}

// Answers with the current kind until the wait screen is up and its fade state has lasted a
// moment, so the switch does not begin while the old screen is still showing.
PlatformKind Game::wantPlatformKind() const {
    const PlatformKind current = bootstrap_.platform.kind;
    if (wantPlatformKind_ == current) return current;
    const bool waitScreenShown = stater_.isInState("on") && stater_.stateTime() > kWaitScreenShownAfter &&
                                 dynamic_cast<const WaitScreen*>(gameScreen_.get());
    return waitScreenShown ? wantPlatformKind_ : current;
}

}  // namespace kestrova
