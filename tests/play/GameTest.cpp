/*
 * Runs the whole game on a simulated device and checks what must hold between screens: fades,
 * pausing, saving, resuming, and changes of language, layout and window. Tests ask the transition
 * for a screen and then let time pass, since most changes take effect in a later frame. Restarting
 * on the same device shows what was really kept. Two kinds of record matter here: the tree of
 * saved days, and the stashed game, a single snapshot from which an interrupted game resumes.
 */
#include "play/Game.h"

#include <gmock/gmock.h>

#include "app/Failure.h"
#include "data/Db.h"
#include "play/day/Day.h"
#include "play/screen/DayScreen.h"
#include "play/screen/EndScreen.h"
#include "play/screen/LoadScreen.h"
#include "play/screen/NewsScreen.h"
#include "play/screen/NightScreen.h"
#include "play/screen/PauseScreen.h"
#include "play/screen/SettingsScreen.h"
#include "play/screen/TitleScreen.h"
#include "play/screen/UnstashOverlay.h"
#include "play/screen/WaitScreen.h"
#include "play/stash/Stash.h"
#include "play/ui/Confirm.h"
#include "support/test/GameDriver.h"

namespace kestrova {
namespace {

template <class Screen>
void show(GameDriver& game, const char* name) {
    // A failed ASSERT_TRUE leaves just this helper, which has to return void for it, and the
    // calling test runs on.
    game.transition().fadeToScreen(name);
    ASSERT_TRUE(game.waitForScreen<Screen>());
}

void showNight(GameDriver& game) {
    show<NewsScreen>(game, "news");
    show<NightScreen>(game, "night");
}

int savedDays(GameDriver& game) {
    // The root itself is not counted, so a game that has saved no day gives 0.
    return game.bootstrap().saveManager.getRoot()->getNumDescendents();
}

TEST(Game, AScreenChangeFadesOutHoldsAndFadesIn) {
    GameDriver game;
    game.wait(1);
    game.transition().fadeToScreen("load");
    // The screen is swapped between 1.2 and 1.4 seconds after the request. Until then the old one
    // stays but no longer reacts.
    game.wait(1.2);
    EXPECT_TRUE(game.screen<TitleScreen>());
    EXPECT_FALSE(game.screen<TitleScreen>()->flagEnableReact());
    game.wait(0.2);
    EXPECT_TRUE(game.screen<LoadScreen>());

    game.transition().fadeToScreen("nowhere", true);
    // An unknown name is not noticed when the fade is asked for, but in the frame that swaps the
    // screens, so the failure comes out of the wait.
    EXPECT_THAT([&] { game.wait(1); }, testing::ThrowsMessage<Failure>("Screen not found: nowhere"));
}

TEST(Game, EscapePausesOnlyAScreenThatAllowsItAndStopsTheClock) {
    GameDriver game;
    game.press(Key::ESCAPE);
    EXPECT_FALSE(game.find<PauseScreen>());

    show<DayScreen>(game, "day");
    game.press(Key::ESCAPE);
    ASSERT_TRUE(game.find<PauseScreen>());
    const double pausedAt = game.bootstrap().entEnv().clock.time();
    // The device's time runs on for five seconds while the clock of the game's entities stands
    // still.
    game.wait(5);
    EXPECT_NEAR(game.bootstrap().entEnv().clock.time(), pausedAt, 1e-9);

    game.clickButton("resume");
    game.wait(1);
    EXPECT_FALSE(game.find<PauseScreen>());
    // The day was there underneath all along: pausing lays a screen over it and does not replace
    // it.
    EXPECT_TRUE(game.find<DayScreen>());
}

TEST(Game, ANightIsNeverLostWhileItFadesOut) {
    GameDriver game(PlatformKind::TABLET);
    showNight(game);
    game.transition().advanceToNextDay();
    // Stops in the middle of the fade, before the news can show. The restart must then return to
    // the night, from the snapshot.
    game.wait(0.5);
    game.killAndRestart();
    ASSERT_TRUE(game.screen<NightScreen>());
    EXPECT_TRUE(game.find<UnstashOverlay>());

    game.transition().advanceToNextDay();
    game.wait(0.5);
    // A flush during the fade has to finish the save at once, and the snapshot goes because the
    // saved day takes its place.
    game.game().flush();
    EXPECT_EQ(savedDays(game), 1);
    EXPECT_FALSE(game.bootstrap().saveManager.hasStashedGame());

    ASSERT_TRUE(game.waitForScreen<NewsScreen>());
    // The fade has now run to its end and must not save the same day a second time.
    EXPECT_EQ(savedDays(game), 1);
    EXPECT_EQ(game.game().day()->id, 2);
}

TEST(Game, TheLastScreensPicturesGoWithItThoughItsLastFrameShowedThem) {
    GameDriver game;
    showNight(game);
    // Makes the last drawn frame refer to the night's pictures, which could otherwise keep them
    // alive after the screen is gone.
    game.draw();
    // A weak pointer, so that the test itself does not hold the picture that it wants to see
    // released.
    const std::weak_ptr<const Image> report = game.bootstrap().res.getImage("assets/NightReport.png");

    show<NewsScreen>(game, "news");
    game.wait(0.1);
    EXPECT_TRUE(report.expired());
}

TEST(Game, StatisticsSurviveQuitting) {
    GameDriver game;
    game.bootstrap().alltimeStats.inc("NumStamps", 3);
    // Nothing saves the statistics by hand here, so the restart has to.
    game.restart();
    EXPECT_EQ(game.bootstrap().alltimeStats.get("NumStamps"), 3);
}

TEST(Game, ThereIsNoDayAfterTheLastButOlderSavesStillLoad) {
    GameDriver game;
    StoryState& story = *game.bootstrap().storyState();
    story.setDayId(4);
    story.save(game.bootstrap().saveManager);
    story.setDayId(Day::kLastStoryDay);
    showNight(game);
    game.transition().advanceToNextDay();
    EXPECT_TRUE(game.screen<TitleScreen>());
    // The one save is that of day 4: the last day leads back to the title without adding another.
    EXPECT_EQ(savedDays(game), 1);

    // A day that no save holds, so the 4 below can come from nowhere but the loaded save.
    story.setDayId(99);
    game.transition().loadToScreen(game.bootstrap().saveManager.getRoot()->getLatestHeader(), "news");
    ASSERT_TRUE(game.waitForScreen<NewsScreen>());
    EXPECT_EQ(game.game().day()->id, 4);
}

TEST(Game, AFullDiskIsReportedAndTheStoryGoesOn) {
    GameDriver game;
    showNight(game);
    game.device.disk->failWrites = true;
    game.transition().advanceToNextDay();
    ASSERT_TRUE(game.waitForScreen<NewsScreen>());
    // The player is told in a dialog over the news, and the next day has begun all the same.
    EXPECT_TRUE(game.find<Confirm>());
    EXPECT_EQ(game.game().day()->id, 2);
    game.shot("save-failed");
}

TEST(Game, ASnapshotThatCannotBeResumedGivesTheTitle) {
    GameDriver game(PlatformKind::PHONE);
    // Puts a snapshot of an ending in place and starts again. The facts are left at their
    // defaults, so the cases differ in just the layout and the ending's id.
    const auto restartOn = [&](PlatformKind kind, const std::string& endId) {
        StashedGame stash(kind, StashedGameScreen::END);
        stash.storyStateFacts.emplace();
        stash.endId = endId;
        game.bootstrap().saveManager.setStashedGame(stash);
        game.restart();
    };

    restartOn(PlatformKind::PHONE, "in-debt");
    EXPECT_TRUE(game.screen<EndScreen>());
    // The device is still a phone, so a snapshot made for the tablet layout does not fit.
    restartOn(PlatformKind::TABLET, "in-debt");
    EXPECT_TRUE(game.screen<TitleScreen>());
    restartOn(PlatformKind::PHONE, "no-such-ending");
    EXPECT_TRUE(game.screen<TitleScreen>());
    // A snapshot that failed is thrown away, so the next start does not stumble over it again.
    EXPECT_FALSE(game.bootstrap().saveManager.hasStashedGame());
}

TEST(Game, AChangeOfLanguageRebuildsTheTreeAndKeepsTheStory) {
    GameDriver game;
    show<SettingsScreen>(game, "settings");
    const auto passport = [&] { return game.bootstrap().res.getImage("assets/papers/PassportKalvoria.png"); };
    // Holding on to the old picture keeps its address from being used again, so the comparison
    // below proves that another one was loaded.
    const auto english = passport();
    // Set in memory without saving, so the day can survive the rebuild just by being carried over.
    game.bootstrap().storyState()->setDayId(7);

    game.bootstrap().settings.setLanguageCode("de");
    game.frame();
    game.draw();
    ASSERT_TRUE(game.waitForScreen<SettingsScreen>());
    EXPECT_EQ(game.bootstrap().res.loadedLanguageCode(), "de");
    EXPECT_NE(passport(), english);
    EXPECT_EQ(game.bootstrap().storyState()->dayId(), 7);
}

TEST(Game, ALanguageWithoutAPackDisturbsNothing) {
    GameDriver game;
    // A language with no pack, and a code that would lead out of its folder if it were used as a
    // path.
    for (const char* code : {"ja", "../en"}) {
        game.bootstrap().settings.setLanguageCode(code);
        game.bootstrap().settings.save();
        game.restart();
        game.wait(1);
        EXPECT_TRUE(game.screen<TitleScreen>());

        // The first half had the bad code in the settings at the start; this one sets it while the
        // game runs. Either way the screen must stay and the code fall back to English.
        show<NewsScreen>(game, "news");
        game.bootstrap().settings.setLanguageCode(code);
        game.wait(2);
        EXPECT_TRUE(game.screen<NewsScreen>());
        EXPECT_EQ(game.bootstrap().settings.languageCode(), "en");
    }
}

TEST(Game, FullScreenFollowsTheWindowAndALinkLeavesIt) {
    GameDriver game;
    game.wait(1);
    game.device.sys->fullscreen = true;
    game.wait(1);
    // Changes the window with no frame in between, so the game has not seen it. The restart must
    // then bring back full screen from what was remembered.
    game.device.sys->fullscreen = false;
    game.restart();
    EXPECT_TRUE(game.device.sys->fullscreen);

    game.transition().openExternalLink("https://kestrova.example/");
    game.wait(1);
    EXPECT_FALSE(game.device.sys->fullscreen);
    EXPECT_THAT(game.device.sys->urls, testing::ElementsAre("https://kestrova.example/"));
}

TEST(Game, AnotherLayoutIsAskedForOnlyOnceTheWaitScreenShows) {
    GameDriver game(PlatformKind::PHONE);
    game.wait(1);
    game.transition().requestPlatformChange(PlatformKind::TABLET);
    // The wish must not change yet, since the wait screen is not showing.
    EXPECT_EQ(game.game().wantPlatformKind(), PlatformKind::PHONE);
    ASSERT_TRUE(game.waitUntil([&] { return game.game().wantPlatformKind() == PlatformKind::TABLET; }));
    EXPECT_TRUE(game.screen<WaitScreen>());
    // The choice is also on the disk, where it can be read without the running game.
    EXPECT_EQ(Settings::getPlatformKindOverride(*game.device.disk), PlatformKind::TABLET);
}

TEST(Game, TheWhiteFlashEndsOnTheTitleAndKeepsTheSnapshot) {
    GameDriver game(PlatformKind::TABLET);
    showNight(game);
    game.transition().flashToTitle(0.1);
    ASSERT_TRUE(game.waitForScreen<TitleScreen>(3));
    // Unlike going on to the next day, which drops the snapshot, this way to the title leaves the
    // night to be resumed.
    EXPECT_TRUE(game.bootstrap().saveManager.hasStashedGame());
}

}  // namespace
}  // namespace kestrova
