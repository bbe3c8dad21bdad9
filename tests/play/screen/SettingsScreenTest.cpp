/*
 * Drives the settings through real clicks and key presses, at three levels. Whole games check that
 * a choice reaches the device and outlives a restart, a bare stage holds a single menu or row for
 * the finer rules, and a third group looks at the pause screen and its questions. Game tests enter
 * through the title screen or a direct transition, and read results from the device, the bootstrap
 * or the entities on show.
 */
#include "play/screen/SettingsScreen.h"

#include <gmock/gmock.h>

#include "ScreenFixture.h"
#include "app/BuildSettings.h"
#include "data/Db.h"
#include "play/screen/NewsScreen.h"
#include "play/screen/PauseScreen.h"
#include "play/screen/TitleScreen.h"
#include "play/screen/WaitScreen.h"
#include "play/ui/Confirm.h"
#include "play/ui/LangChooser.h"
#include "play/ui/SettingsMenu.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

void openSettings(GameDriver& game) {
    chooseOnTitle(game, "settings");
    ASSERT_TRUE(game.waitForScreen<SettingsScreen>());
}

// Looks the row up at each call, so the rectangle fits the current layout. An unknown name gives a
// default Rect and no failure here; a wrong name shows up as a click that misses the bar.
Rect volumeBar(Driver& driver, std::string_view rowName) {
    for (const SettingRow* row : driver.findAll<SettingRow>()) {
        if (row->name == rowName) return row->volumeBarWorldRect();
    }
    return {};
}

TEST(SettingsScreen, EverySettingTakesEffectAndSurvivesARestart) {
    GameDriver game;
    openSettings(game);
    // The device receives the square of a bar's position. Two steps down take music from full to
    // 0.8, which gives 0.64, and the click in the middle of the sound bar sets 0.5, which gives
    // 0.25.
    for (const char* id : {"fullscreen", "nudity", "easy", "date-plus", "music-minus", "music-minus"})
        game.clickButton(id);
    game.click(volumeBar(game, "sound").center());

    // The same checks run twice. The first pass sees the clicks' direct effect, the second sees
    // what the restart at the end of the first pass brought back.
    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        game.frame();
        const Settings& settings = game.bootstrap().settings;
        EXPECT_TRUE(game.device.sys->fullscreen);
        EXPECT_NEAR(game.device.audio->categoryVolumes[AudioCategory::Music], 0.64, 1e-6);
        EXPECT_NEAR(game.device.audio->categoryVolumes[AudioCategory::Effect], 0.25, 1e-6);
        EXPECT_FALSE(settings.nudity());
        EXPECT_TRUE(settings.easyMode());
        EXPECT_EQ(settings.dateFormat().description, "23-1-1982");
        EXPECT_EQ(findButton(game, "nudity")->modeName(), "off");
        EXPECT_EQ(findButton(game, "easy")->modeName(), "on");

        // Wiped before the restart, because the device outlives the game: old values left here
        // would let the second pass succeed even if nothing had been stored and applied again.
        game.device.sys->fullscreen = false;
        game.device.audio->categoryVolumes.clear();
        game.killAndRestart();
        openSettings(game);
    }
}

TEST(SettingsScreen, AChosenLanguageIsLoadedAndKept) {
    GameDriver game;
    openSettings(game);
    game.clickButton("language");
    EXPECT_EQ(findButton(game, "en")->modeName(), "selected");
    game.press(Key::ESCAPE);
    game.wait(2);
    EXPECT_EQ(game.find<LangChooser>(), nullptr);
    ASSERT_TRUE(game.screen<SettingsScreen>()) << "Escape closes only the chooser";

    game.clickButton("language");
    game.clickButton("de");
    game.wait(1);
    EXPECT_EQ(game.bootstrap().languageCode(), "de");
    EXPECT_TRUE(game.screen<SettingsScreen>());
    game.killAndRestart();
    EXPECT_EQ(game.bootstrap().languageCode(), "de");
}

TEST(SettingsScreen, TheOtherLayoutLeadsToTheWaitScreenAndIsRemembered) {
    GameDriver game(PlatformKind::PHONE);
    openSettings(game);
    // Neither answer changes anything, since the game already runs as a phone, so the settings
    // must stay open after both.
    for (const char* harmless : {"cancel", "phone"}) {
        game.clickButton("device");
        game.clickButton(harmless);
        game.wait(1);
        ASSERT_TRUE(game.screen<SettingsScreen>()) << harmless;
    }
    game.clickButton("device");
    game.clickButton("tablet");
    EXPECT_TRUE(game.waitForScreen<WaitScreen>(1));
    // Read from the disk and not from the running game, because the choice has to be there at the
    // next launch.
    EXPECT_EQ(Settings::getPlatformKindOverride(*game.device.disk), PlatformKind::TABLET);
}

TEST(SettingsScreen, LinksOpenAndDoneGoesBack) {
    GameDriver game;
    openSettings(game);
    // The back button comes last, as it leaves the screen that holds the two links.
    for (const char* id : {"web", "twitter", "back"}) game.clickButton(id);
    EXPECT_THAT(game.device.sys->urls, ElementsAre(build::kUrlHomepage, build::kUrlTwitter));
    EXPECT_TRUE(game.waitForScreen<TitleScreen>(3));
}

TEST(SettingsMenu, HasTheRowsThatItsPlaceAndDeviceAllow) {
    using enum PlatformKind;
    // The flag asks for the device row, yet the desktop leaves it out even when the flag is set.
    // The phone case clears the flag, and there the row is missing too.
    const SettingsMenu::Title title{{"en"}, true};
    const std::tuple<PlatformKind, SettingsMenu::Purpose, std::string> cases[] = {
        {DESKTOP, title, "fullscreen nudity easy date music sound language "},
        {TABLET, title, "nudity easy date music sound device language "},
        {PHONE, SettingsMenu::Title{{"en"}, false}, "nudity easy date music sound language "},
        {DESKTOP, SettingsMenu::Pause{}, "fullscreen nudity music sound "},
        {PHONE, SettingsMenu::Pause{}, "nudity music sound "},
    };
    for (const auto& [kind, purpose, expected] : cases) {
        Stage stage(kind);
        std::string names;
        // Joining the names in order makes the comparison cover the sequence of the rows as well
        // as their presence. The trailing space is part of each expected string.
        for (const auto& row : stage.root().add<SettingsMenu>(purpose)->rows()) names += row->name + " ";
        EXPECT_EQ(names, expected);
    }
}

// One title menu on a bare stage, with no screen around it. The members depend on their order: the
// settings refer into the stage, and the menu is added to its root, so the stage has to be
// declared first.
class TitleMenu : public testing::Test {
protected:
    TitleMenu() { menu->pos = {50, 50}; }

    Stage stage;
    Settings& settings = stage.bootstrap.settings;
    std::shared_ptr<SettingsMenu> menu = stage.root().add<SettingsMenu>(SettingsMenu::Title{{"en", "xx", "de"}});
};

TEST_F(TitleMenu, VolumesMoveInTenthsBetweenSilentAndFull) {
    // A step first rounds to the nearest tenth: 0.37 counts as 0.4, so minus gives 0.3 and plus
    // gives 0.5. At 0 and 1 a further step changes nothing.
    const std::tuple<double, const char*, double> cases[] = {
        {0.37, "music-minus", 0.3}, {0.37, "music-plus", 0.5}, {0, "music-minus", 0}, {1, "music-plus", 1}};
    for (const auto& [before, id, after] : cases) {
        settings.setMusicVolume(before);
        stage.clickButton(id);
        EXPECT_DOUBLE_EQ(settings.musicVolume(), after) << id << " at " << before;
    }

    // Both drags start on the bar and end far outside it, so the volume has to follow the pointer
    // beyond the bar and stop at its limits.
    const Point middle = volumeBar(stage, "sound").center();
    stage.perform(gesture::Drag{0, middle, {0, 0}, 2});
    EXPECT_EQ(settings.soundVolume(), 0);
    stage.perform(gesture::Drag{0, middle, {500, 300}, 2});
    EXPECT_EQ(settings.soundVolume(), 1);
}

TEST_F(TitleMenu, DateFormatsStopAtBothEndsButAddedLanguagesGoRound) {
    stage.clickButton("date-minus");
    EXPECT_EQ(settings.dateFormatIndex(), 0);
    // From index 0 three steps would reach 3, but the last format has index 2, so the third click
    // is swallowed.
    for (int i = 0; i < 3; ++i) stage.clickButton("date-plus");
    EXPECT_EQ(settings.dateFormatIndex(), 2);

    stage.clickButton("language-minus");
    EXPECT_EQ(settings.languageCode(), "de");
    // The loaded language is still en, the first of the three, although the setting already says
    // de. One step on from en is xx; counted from de it would have gone round to en.
    stage.clickButton("language-plus");
    EXPECT_EQ(settings.languageCode(), "xx") << "counted from the language that is loaded";
}

TEST_F(TitleMenu, TheEasyModeTipShowsForAWhileAfterSwitchingOn) {
    stage.clickButton("easy");
    stage.wait(2.5);
    EXPECT_TRUE(menu->easyModeTipVisible());
    stage.wait(1);
    EXPECT_FALSE(menu->easyModeTipVisible());
    // The mode is on at this point, so three clicks turn it off, on and off. The middle one brings
    // the tip back, and the last must hide it at once, without the usual delay.
    for (int i = 0; i < 3; ++i) stage.clickButton("easy");
    EXPECT_FALSE(menu->easyModeTipVisible()) << "switched off again";
}

TEST(SettingRow, ALongTitlePushesTheControlsOntoASecondLine) {
    Stage stage;
    const SettingDim dim(stage.bootstrap.db(), stage.bootstrap.layout);
    const auto row = stage.root().add<SettingRow>("long", dim, "A title that reaches well into the bar");
    row->addVolumeBar();
    row->addPlusMinusButtons();
    // Has to come after both controls are added, as it moves the ones that exist when the title
    // needs the room.
    row->splitOntoTwoLinesIfNecessary();
    EXPECT_EQ(row->height(), 2 * dim.rowHeight);
    EXPECT_GE(row->volumeBarWorldRect().y, dim.rowHeight);
    EXPECT_GT(findButton(stage, "long-plus")->y(), dim.fontAscent);
}

// Starts on the news screen with the pause screen open above it, without passing through the title
// screen.
class Paused : public testing::Test {
protected:
    void SetUp() override {
        game.transition().fadeToScreen("news");
        ASSERT_TRUE(game.waitForScreen<NewsScreen>());
        game.press(Key::ESCAPE);
        ASSERT_NE(game.find<PauseScreen>(), nullptr);
    }

    GameDriver game;
};

TEST_F(Paused, EscapeClosesTheQuestionFirstAndThenResumes) {
    game.clickButton("quit");
    // The question lies on top and must take this click; otherwise the game would resume behind
    // it.
    game.clickButton("resume");
    EXPECT_NE(game.find<Confirm>(), nullptr) << "a click beneath the question";
    game.press(Key::ESCAPE);
    EXPECT_EQ(game.find<Confirm>(), nullptr);
    EXPECT_NE(game.find<PauseScreen>(), nullptr);
    game.press(Key::ESCAPE);
    game.frame();
    EXPECT_NE(game.find<NewsScreen>(), nullptr);
    EXPECT_FALSE(game.device.sys->wantExit);
}

TEST_F(Paused, LeavingAndQuittingTakeASecondClick) {
    game.clickButton("mainmenu");
    game.clickButton("confirm-mainmenu");
    ASSERT_TRUE(game.waitForScreen<TitleScreen>(3));

    // Called by hand to get back from the title screen to a paused game within the same test.
    SetUp();
    game.clickButton("quit");
    EXPECT_FALSE(game.device.sys->wantExit);
    game.clickButton("confirm-quit");
    EXPECT_TRUE(game.device.sys->wantExit);
}

TEST(PauseScreen, AnExhibitionCannotBeQuit) {
    TestDevice device;
    Bootstrap boot(*device.platform, CommandLine::fromArgs({"expo"}), 1);
    std::vector<std::string> ids;
    // Reads the buttons straight from the pause screen's children, in the order in which they were
    // added. No frame is run, so the choice of buttons must be made when the screen is built.
    for (const auto& child : boot.entEnv().trunk.add<PauseScreen>()->children()) {
        if (const auto* button = dynamic_cast<Button*>(child.get())) ids.push_back(button->id);
    }
    EXPECT_THAT(ids, ElementsAre("resume", "mainmenu"));
}

}  // namespace
}  // namespace kestrova
