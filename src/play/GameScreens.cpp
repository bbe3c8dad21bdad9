// How the game answers transition requests and goes from one screen to the next.

#include "app/Failure.h"
#include "app/Overloaded.h"
#include "app/Trace.h"
#include "app/ent/EntEnv.h"
#include "data/Db.h"
#include "play/Game.h"
#include "play/StoryState.h"
#include "play/day/Day.h"
#include "play/day/Endless.h"
#include "play/screen/CreditScreen.h"
#include "play/screen/DayScreen.h"
#include "play/screen/EndScreen.h"
#include "play/screen/EndlessScreen.h"
#include "play/screen/IntroScreen.h"
#include "play/screen/LoadScreen.h"
#include "play/screen/NewsScreen.h"
#include "play/screen/NightScreen.h"
#include "play/screen/SettingsScreen.h"
#include "play/screen/TitleScreen.h"
#include "play/screen/WaitScreen.h"
#include "play/ui/CursorEnt.h"

namespace kestrova {

using namespace transition;

namespace {

constexpr double kFlashHold = 2;
constexpr double kBytesPerMegabyte = 1048576;

// Gives the field if the request is of that kind, and nothing if the screen was asked for by name
// alone, as with a plain fade to "end".
template <class Kind, class Field>
std::optional<Field> parameterOf(const GameTransitionKind& kind, Field Kind::*field) {
    if (const auto* request = std::get_if<Kind>(&kind)) return request->*field;
    return std::nullopt;
}

}  // namespace

// Most requests become a queued screen change, while pausing and stashing act at once. There is no
// catch-all case, so a new kind of request does not compile until it is handled here.
void Game::applyTransition(const GameTransitionKind& kind) {
    std::visit(Overloaded{
                   [](const None&) {},
                   [&](const FadeToScreen& k) { queueScreenChange(k.name, None{}, k.instant); },
                   [&](const LoadToScreen& k) { queueScreenChange(k.screenName, kind); },
                   [&](const FadeToEndlessDay&) { queueScreenChange("day", kind); },
                   [&](const FadeToEndlessResult&) { queueScreenChange("endless", kind); },
                   [&](const FadeToEnd&) { queueScreenChange("end", kind); },
                   [&](const SkipToDay&) { queueScreenChange("day", kind, true); },
                   [&](const SkipToTraveler&) { queueScreenChange("day", kind, true); },
                   [&](const AdvanceToNextDay&) { queueScreenChange("news", kind); },
                   [&](const FlashToTitle& k) {
                       // Has to come before `go`, since the steps of "flashing-to-title" ask this
                       // flash whether it is still running.
                       screenFlash_.startFlash(k.duration, kFlashHold);
                       stater_.go("flashing-to-title");
                   },
                   [&](const OpenExternalLink& k) {
                       bootstrap_.settings.setFullscreen(false);
                       bootstrap_.platform.sys->openUrl(k.url);
                   },
                   [&](const SetPause& k) { stater_.go(k.pause ? "paused" : "on"); },
                   [&](const MakeStashDay&) { stashSaveDay(); },
                   [&](const MakeStashEnd& k) { stashSaveEnd(k.endId); },
                   [&](const StashRestore&) {
                       if (!restoreStoredStash()) fadeToTitle(true);
                   },
                   [&](const StartAutoSoak&) {
                       bootstrap_.speaker.stopAll(false, false);
                       // Nothing more happens here; the host reads the flag through `wantSoak`.
                       wantSoak_ = true;
                   },
                   [&](const RequestPlatformChange& k) { requestPlatformChange(k.newPlatformKind); },
                   [&](const Quit&) { bootstrap_.platform.sys->requestExit(); },
               },
               kind);
}

// Does not switch anything itself. It stores the choice as an override and brings up the wait
// screen, and only then does `wantPlatformKind` report the new kind.
void Game::requestPlatformChange(PlatformKind kind) {
    if (kind == bootstrap_.platform.kind) return;
    wantPlatformKind_ = kind;
    cursorEnt_->setActive(false);
    bootstrap_.speaker.stopAll(false, false);
    Settings::setPlatformKindOverride(*bootstrap_.platform.disk, kind);
    queueScreenChange("wait", FadeToScreen{"wait", true}, true);
}

// Applies the change on the spot, whatever state the fade is in. `instant` only shows up in the
// trace line.
void Game::fadeToTitle(bool instant) {
    applyScreenChange({"title", FadeToScreen{"title", instant}});
}

// Settles what becomes of the snapshot, starts the fade and leaves the change for the end of it.
void Game::queueScreenChange(const std::string& screenName, const GameTransitionKind& kind, bool instant) {
    // With the story on day 30, an advance asks for day 31. If the content has no such day, the
    // title follows, and neither the save nor the snapshot is touched.
    if (screenName == "news" && !bootstrap_.db().dayLib.hasDay(dayIdAfter(kind))) return fadeToTitle(false);

    if (screenName == "night") {
        // Must happen now, while `day_` still holds the day that the snapshot describes.
        stashSaveNight();
    } else if (screenName == "end") {
        stashSaveDay();
    } else if (!std::holds_alternative<AdvanceToNextDay>(kind)) {
        // After a night the snapshot is all there is of the day until `saveNextDay` has stored it.
        bootstrap_.saveManager.deleteStashedGame();
    }

    // Leaving a fade that is under way applies its change, which may destroy whatever the arguments refer to.
    ScreenChange change{screenName, kind};
    stater_.go(instant ? "off-instant" : "off", instant);
    // Set after `go`, because leaving an "off" state applies whatever is pending, and the new
    // change would then skip its own fade.
    pendingScreenChange_ = std::move(change);
}

// Looks ahead without changing the story: from day 4 an advance gives 5 and other requests give 4,
// while a load gives the day in its save header.
int Game::dayIdAfter(const GameTransitionKind& kind) const {
    if (const auto* load = std::get_if<LoadToScreen>(&kind)) return load->saveHeader.day;
    return Num::wrappingAdd(bootstrap_.storyState()->dayId(), std::holds_alternative<AdvanceToNextDay>(kind) ? 1 : 0);
}

void Game::applyPendingScreenChange() {
    // The change moves into a local first, since `applyScreenChange` clears the member and would
    // otherwise destroy its own argument.
    if (const auto change = std::exchange(pendingScreenChange_, std::nullopt)) applyScreenChange(*change);
}

// Takes the old screen away before it prepares the story and builds the new screen. If building
// throws, there is no current screen.
void Game::applyScreenChange(const ScreenChange& change) {
    PlatformSys& sys = *bootstrap_.platform.sys;
    // Memory is measured only while tracing; otherwise the figures are 0.
    const auto megabytes = [&] { return Trace::enabled ? sys.memUsage() / kBytesPerMegabyte : 0; };

    // A direct call, as from `fadeToTitle`, thereby cancels a change that was still waiting for
    // its fade.
    pendingScreenChange_.reset();
    bootstrap_.speaker.stopAll(true, true);
    bootstrap_.speaker.setRoom(std::nullopt);
    screenFlash_.clear();
    if (Trace::enabled) Trace::info("Game", "Screen: {} ({})", change.screenName, toString(change.gameTransitionKind));

    const double memoryBefore = megabytes();
    removeScreen();
    // The clean-up waits for the next `update`, because a request from an entity can lead here
    // while that entity is still at work. By then the new screen also holds the pictures it shares
    // with the old one.
    mustForgetPictures_ = true;
    sys.memFlush();
    const double memoryBetween = megabytes();

    bootstrap_.speaker.ignoreNonLoopingPlaysThisFrame();
    // `makeScreen` hands out the story and the day, so both must be right before it runs.
    prepareStory(change);
    gameScreen_ = makeScreen(change);
    bootstrap_.music.play(gameScreen_->songId);
    Trace::info("Game", "Mem: {:.1f} MB -> {:.1f} MB -> {:.1f} MB", memoryBefore, memoryBetween, megabytes());
}

void Game::removeScreen() {
    if (gameScreen_) std::exchange(gameScreen_, nullptr)->removeFromParent();
}

void Game::forgetOldScreensPictures() {
    // The last frame's visuals would otherwise keep the old screen's pictures alive through the whole new screen.
    drawer_.reset();
    // The order counts: pictures are unheld only after the drawer and the removed entities have
    // let go of them.
    trunk().releaseRemoved();
    bootstrap_.res.forgetUnheldPictures();
    bootstrap_.platform.sys->memFlush();
}

void Game::prepareStory(const ScreenChange& change) {
    std::visit(
        Overloaded{
            [&](const LoadToScreen& k) { bootstrap_.storyState()->load(bootstrap_.saveManager, k.saveHeader.id); },
            [&](const FadeToEndlessDay& k) { startEndlessDay(k.endlessId); },
            [&](const SkipToDay& k) { skipToDay(k.dayId); },
            [&](const SkipToTraveler& k) { skipToTraveler(k); },
            [&](const AdvanceToNextDay&) {
                // Skipped when `flush` has already stored the day.
                if (!change.advanced) saveNextDay();
                // The finished day goes, so that `getDaySafe` builds the next one from the raised
                // day id.
                day_.reset();
            },
            [](const auto&) {},
        },
        change.gameTransitionKind);
}

// The seed comes from the generator that `autoReapplyRandomSeed` resets, so the same run of seeds
// can be had again.
void Game::startEndlessDay(const EndlessId& endlessId) {
    const int seed = bootstrap_.endlessSeedGenRand.nextInt();
    auto endless = std::make_shared<Endless>(bootstrap_.speaker, bootstrap_.alltimeStats, bootstrap_.gameTransition,
                                             endlessId, seed);
    // Comes before the day is made, because it also replaces the story that the day code works
    // with.
    bootstrap_.startStory(StoryState::ForEndless{});
    day_ = std::make_shared<Day>(bootstrap_.dayRun(), endlessId.getCourse().dayId, std::move(endless));
}

void Game::skipToDay(int dayId) {
    // Tracing stays on after the skip, as nothing here turns it off again.
    Trace::enabled = true;
    Trace::showVerbose = true;
    bootstrap_.startStory(StoryState::SkipToDay{dayId});
    day_.reset();
}

void Game::skipToTraveler(const SkipToTraveler& skip) {
    const Db& db = bootstrap_.db();
    // A `forceDayId` of 7 leads to day 7; with 0 or less, the day is looked up from the traveler.
    skipToDay(skip.forceDayId >= 1 ? skip.forceDayId
                                   : db.dayLib.debugGetDayIdForTravelerId(db.travelerLib, skip.travelerId));
    // Builds the day early to put the test into it. `makeScreen` then finds this same day.
    getDaySafe()->makeTravelerTest({skip.travelerId});
}

// Must run once for each advance, since every call raises the day id. The snapshot goes only after
// a successful save; if the write fails, it is still there to resume from.
void Game::saveNextDay() {
    StoryState& story = *bootstrap_.storyState();
    story.setDayId(story.dayId() + 1);
    if (story.save(bootstrap_.saveManager)) bootstrap_.saveManager.deleteStashedGame();
}

// Screens that work on a day get it from `getDaySafe`, so they share one. An unknown name throws
// `Failure`.
std::shared_ptr<GameScreen> Game::makeScreen(const ScreenChange& change) {
    const std::string& name = change.screenName;
    const Platform& platform = bootstrap_.platform;
    AlltimeStats& stats = bootstrap_.alltimeStats;
    const auto& story = bootstrap_.storyState();
    Trunk& root = trunk();

    if (name == "intro") return root.add<IntroScreen>(story->facts);
    if (name == "news") return root.add<NewsScreen>(getDaySafe());
    if (name == "day") return root.add<DayScreen>(bootstrap_.boothEnvRun(), getDaySafe());
    if (name == "night") return root.add<NightScreen>(stats, story, getDaySafe());
    if (name == "end")
        return root.add<EndScreen>(stats, story->facts, parameterOf(change.gameTransitionKind, &FadeToEnd::endId));
    if (name == "endless")
        return root.add<EndlessScreen>(stats,
                                       parameterOf(change.gameTransitionKind, &FadeToEndlessResult::endlessResult));
    if (name == "settings")
        return root.add<SettingsScreen>(platform.decoratedVersion(), platform.disk->getAvailableLanguageCodes(),
                                        params_.allowPhoneTabletPlatformChange);
    if (name == "load") return root.add<LoadScreen>(stats, bootstrap_.saveManager);
    if (name == "credit") return root.add<CreditScreen>(platform.disk->getAvailableLanguageCodes());
    if (name == "wait") return root.add<WaitScreen>();
    if (name == "title") {
        // The title ends the working day, so a later screen cannot pick up the old one.
        day_.reset();
        return root.add<TitleScreen>(bootstrap_.music, platform);
    }
    throw Failure("Screen not found: " + name);
}

// Makes the day when it is first needed and keeps it until `day_` is reset. An endless day is
// already in place by then.
const std::shared_ptr<Day>& Game::getDaySafe() {
    if (!day_) day_ = std::make_shared<Day>(bootstrap_.dayRun(), bootstrap_.storyState()->dayId());
    return day_;
}

}  // namespace kestrova
