/*
 * Tests the title screen's rise, its buttons, the tapped rhythm and the access code. The rise
 * follows the position of the song, so the fixture moves the playing audio instead of waiting, and
 * a replaced clock does the same for the taps. Outcomes on the bare stage are read as requests,
 * which takeRequests empties at each call. The access code tests run a whole game, because they
 * need real screen changes and a restart.
 */
#include "play/screen/TitleScreen.h"

#include <gmock/gmock.h>

#include "ScreenFixture.h"
#include "app/BuildSettings.h"
#include "data/Db.h"
#include "play/screen/EndlessScreen.h"
#include "play/ui/UnlockConfirm.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The first title screen of a launch, with its song playing.
class FirstTitle : public testing::Test {
protected:
    // The instance counter is static and would carry over from earlier tests, so it is reset to
    // make this title screen the first. The song starts before the screen opens, since the rise is
    // read from it.
    FirstTitle() {
        TitleScreen::numInstancesCreated = 0;
        stage.bootstrap.music.play("Theme");
        open();
    }
    // The clock is global, and a test may have set it to a lambda that refers to its own local
    // variables.
    ~FirstTitle() override { Clock::timeSource = nullptr; }

    void open() {
        if (title) title->removeFromParent();
        title = stage.root().add<TitleScreen>(stage.bootstrap.music, stage.bootstrap.platform);
        stage.wait(0.2);
    }
    void playSongTo(double seconds) {
        // Moves all playing audio to the same position; the short wait gives the title screen
        // frames in which to follow.
        for (auto& [id, play] : stage.device.audio->playing) play.position = seconds;
        stage.wait(0.2);
    }
    double storyY() { return findButton(stage, "story")->worldPos().y; }

    Stage stage;
    std::shared_ptr<TitleScreen> title;
};

TEST_F(FirstTitle, RisesWithTheSongOnceAndNeverAgain) {
    EXPECT_GT(storyY(), 320);
    EXPECT_EQ(findButton(stage, "quit"), nullptr);
    const double start = storyY();
    playSongTo(12);
    EXPECT_TRUE(title->rising());
    EXPECT_LT(storyY(), start - 100);

    playSongTo(30);
    EXPECT_FALSE(title->rising());
    EXPECT_NE(findButton(stage, "quit"), nullptr);
    const double inPlace = storyY();

    // Going back to second 1 stands for the song starting over, which must not bring the rise
    // back.
    playSongTo(1);
    EXPECT_EQ(storyY(), inPlace) << "when the song begins again";
    open();
    EXPECT_EQ(storyY(), inPlace) << "on a later title screen";
}

TEST_F(FirstTitle, ATapFinishesTheRiseAndPressesNothing) {
    // At 21 seconds the rise is still under way, so the first click ends it and is used up. The
    // second click on the same button gets through.
    playSongTo(21);
    ASSERT_TRUE(title->rising());
    stage.clickButton("story");
    stage.frame();
    EXPECT_FALSE(title->rising());
    EXPECT_THAT(takeRequests(stage), IsEmpty());

    stage.clickButton("story");
    EXPECT_THAT(takeRequests(stage), ElementsAre("FADE_TO_SCREEN(load,false)"));
}

TEST_F(FirstTitle, TheEscapeThatFinishesTheRiseDoesNotQuit) {
    Input input(Rect(0, 0, 570, 320));
    HostState host;
    // One long press, held for four frames and released for two. Ending the rise on the first
    // frame must not let the later frames of the same press reach the quit button.
    for (const bool held : {true, true, true, true, false, false}) {
        host.keyDowns[Key::ESCAPE] = held;
        input.update(host);
        stage.update(input);
    }
    EXPECT_FALSE(title->rising());
    EXPECT_THAT(takeRequests(stage), IsEmpty());

    stage.press(Key::ESCAPE);
    EXPECT_THAT(takeRequests(stage), ElementsAre("QUIT"));
}

TEST_F(FirstTitle, EachButtonLeadsWhereItSays) {
    // A second title screen stands in place from the start, so the buttons react to the first
    // click.
    open();
    for (const char* id : {"settings", "credit", "version", "quit"}) stage.clickButton(id);
    EXPECT_THAT(
        takeRequests(stage),
        ElementsAre("FADE_TO_SCREEN(settings,false)", "FADE_TO_SCREEN(credit,false)",
                    testing::HasSubstr(std::string(build::kUrlCheckUpdates) + "?ver=1.4.0.96&os=test"), "QUIT"));
}

TEST_F(FirstTitle, OnlyTheRhythmInTheCornerStartsTheSoakRun) {
    double now = 100;
    Clock::timeSource = [&] { return now; };
    const auto tapRhythm = [&](Point at, double error) {
        // The first gap is the pause before the first tap, which leaves twelve gaps between
        // thirteen taps. The error is added to each of them: at 0.08 the last tap comes 0.96
        // seconds late in all, and the run must still start.
        for (const double gap : {5.0, 0.36, 0.36, 0.31, 0.35, 0.11, 0.31, 0.32, 0.29, 0.52, 0.31, 0.32, 0.27}) {
            now += gap + error;
            stage.click(at);
        }
        return takeRequests(stage);
    };
    EXPECT_THAT(tapRhythm({50, 20}, 0), IsEmpty());
    EXPECT_THAT(tapRhythm({20, 20}, 0.1), IsEmpty());
    EXPECT_THAT(tapRhythm({20, 20}, 0.08), ElementsAre("START_AUTO_SOAK"));
    EXPECT_THAT(tapRhythm({49, 49}, -0.08), ElementsAre("START_AUTO_SOAK"));

    // A tap out of time spoils the attempt, and is the first of the next one.
    const auto tapGaps = [&](std::initializer_list<double> gaps) {
        for (const double gap : gaps) {
            now += gap;
            stage.click({20, 20});
        }
        return takeRequests(stage);
    };
    // The fourth tap comes after 0.2 where 0.31 is due. Counted as a first tap, it makes thirteen
    // with the twelve that follow, although no pause lies between.
    EXPECT_THAT(tapGaps({5.0, 0.36, 0.36, 0.2}), IsEmpty());
    EXPECT_THAT(tapGaps({0.36, 0.36, 0.31, 0.35, 0.11, 0.31, 0.32, 0.29, 0.52, 0.31, 0.32, 0.27}),
                ElementsAre("START_AUTO_SOAK"));
}

void type(Driver& driver, std::string_view digits) {
    for (const char digit : digits) driver.clickButton(std::string("numpad") + digit);
}

TEST(AccessCode, TheRightOneUnlocksTheEndlessModeForGood) {
    GameDriver game;
    chooseOnTitle(game, "endless");
    type(game, build::kEndlessCode);
    game.wait(2.5);
    EXPECT_FALSE(game.bootstrap().settings.endlessUnlocked()) << "while it flashes";
    EXPECT_TRUE(game.waitForScreen<EndlessScreen>(3));

    // The restart shows that the unlocking was stored, as the same button now leads on without a
    // code.
    game.killAndRestart();
    chooseOnTitle(game, "endless");
    EXPECT_TRUE(game.waitForScreen<EndlessScreen>(3));
}

TEST(AccessCode, AWrongOneIsSaidSoAndCanBeTriedAgain) {
    GameDriver game;
    chooseOnTitle(game, "endless");
    // The reference is read again after the dialog has closed and once more when it reopens, so
    // closing has to make the dialog inactive and not destroy it.
    UnlockConfirm& dialog = *game.find<UnlockConfirm>();
    std::string wrong(build::kEndlessCode);
    // Only the last digit differs, so the code has the right length and is wrong whatever the real
    // one is.
    wrong.back() = wrong.back() == '1' ? '2' : '1';
    type(game, wrong);
    EXPECT_EQ(dialog.displayText(), game.bootstrap().db().lang.text("endless_wrongcode"));

    game.clickButton("cancel");
    game.press(Key::ESCAPE);
    EXPECT_TRUE(dialog.active()) << "nothing reacts while it flashes";
    ASSERT_TRUE(game.waitUntil([&] { return !dialog.active(); }, 3.5));
    EXPECT_FALSE(game.bootstrap().settings.endlessUnlocked());

    game.clickButton("endless");
    type(game, "90");
    EXPECT_EQ(dialog.displayText(), "9 0");
    game.press(Key::ESCAPE);
    game.wait(2);
    EXPECT_FALSE(dialog.active());
    EXPECT_TRUE(game.screen<TitleScreen>());
    EXPECT_FALSE(game.device.sys->wantExit) << "Escape reached the quit button beneath";
}

}  // namespace
}  // namespace kestrova
