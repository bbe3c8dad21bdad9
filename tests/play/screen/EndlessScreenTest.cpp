/*
 * Runs the endless screen in two settings: inside a whole game, where a restart shows what is
 * kept, and alone on a stage, where the transitions it asks for pile up in a list of requests.
 * Clicks go in by button id, and the outcome is read from the screen's chosen id, its score texts,
 * the open dialog or that list. A fake leaderboard service stands in where a test has to decide
 * when the platform is connected.
 */
#include "play/screen/EndlessScreen.h"

#include <gmock/gmock.h>

#include "ScreenFixture.h"
#include "app/plat/PlatformSocialService.h"
#include "data/Db.h"
#include "play/ui/Confirm.h"

namespace kestrova {
namespace {

TEST(EndlessScreen, TheChoiceAndTheScoresSurviveARestart) {
    GameDriver game;
    // Gives null when the screen does not come up, so each call is followed by an ASSERT. It is
    // called again after the restart, since the first pointer belongs to the screen from before
    // it.
    const auto open = [&] {
        game.transition().fadeToScreen("endless");
        return game.waitForScreen<EndlessScreen>() ? game.screen<EndlessScreen>() : nullptr;
    };
    EndlessScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    game.clickButton("course4");
    EXPECT_EQ(screen->endlessId().toString(), "perfection:course4");
    // Changing the style keeps the course: "perfection:course4" becomes "timed:course4".
    game.clickButton("timed");
    const EndlessId chosen = screen->endlessId();
    EXPECT_EQ(screen->scoreText(chosen), "");
    game.bootstrap().alltimeStats.addScore(chosen.toLeaderboardId(), {42, 600});
    game.wait(0.2);
    EXPECT_EQ(screen->scoreText(chosen), "42");

    game.restart();
    screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->endlessId().toString(), "timed:course4");
    EXPECT_EQ(screen->scoreText(chosen), "42");
    // Scores are kept for each pair of style and course, so the 42 of "timed" must not show under
    // another style of course4.
    EXPECT_EQ(screen->scoreText({game.bootstrap().db().endlessLib, "endurance", "course4"}), "");
}

TEST(EndlessScreen, AResultIsToldBeforeTheNextRunCanStart) {
    Stage stage;
    const EndlessLib& lib = stage.bootstrap.db().endlessLib;
    const EndlessResult result{lib.defaultStyle(), lib.defaultCourse(), 17, 125};
    stage.root().add<EndlessScreen>(stage.bootstrap.alltimeStats, result);
    EXPECT_THAT(stage.find<Confirm>()->message(), testing::HasSubstr("17"));
    // Neither Escape nor the play button behind the dialog may get through while the result is
    // showing.
    stage.press(Key::ESCAPE);
    stage.clickButton("play");
    EXPECT_TRUE(stage.requests.empty());
    ASSERT_NE(stage.find<Confirm>(), nullptr) << "only its button closes it";

    stage.clickButton("ok");
    stage.clickButton("course1");
    stage.clickButton("play");
    ASSERT_EQ(stage.requests.size(), 1u);
    EXPECT_EQ(std::get<transition::FadeToEndlessDay>(stage.requests[0]).endlessId.toString(), "perfection:course1");
}

// Answers both queries from one flag that the test flips, and keeps the id it was last asked to
// show.
class Leaderboards : public PlatformSocialService {
public:
    bool isConnected() const override { return connected; }
    bool hasLeaderboards() const override { return connected; }
    void showLeaderboard(const std::string& id) override { shown = id; }

    bool connected = false;
    std::string shown;
};

TEST(EndlessScreen, TheLeaderboardsButtonComesWithTheServiceAndFindsRoom) {
    const auto service = std::make_shared<Leaderboards>();
    TestDevice device(PlatformKind::PHONE, 208, 450);
    device.platform->social = std::make_shared<PlatformSocial>(service);
    Stage stage(device);
    stage.root().add<EndlessScreen>(stage.bootstrap.alltimeStats, std::nullopt);
    EXPECT_EQ(findButton(stage, "leaderboards"), nullptr);

    // The service connects only after the screen was built without the button, so one frame has to
    // be enough for it to appear.
    service->connected = true;
    stage.frame();
    stage.clickButton("leaderboards");
    stage.shot("leaderboards");
    EXPECT_EQ(service->shown, "Perfection Course 2");
    for (const char* other : {"back", "play"}) {
        EXPECT_FALSE(findButton(stage, "leaderboards")->worldRect().intersects(findButton(stage, other)->worldRect()));
    }
}

TEST(EndlessScreen, OnlyQuickTapsInTheCornerOfferToClearTheAchievements) {
    Stage stage;
    AlltimeStats& stats = stage.bootstrap.alltimeStats;
    stats.awardAchievement("ACH_END_ESCAPE");
    stage.root().add<EndlessScreen>(stats, std::nullopt);
    const auto tap = [&](double pause) {
        stage.wait(1);
        // Clicks once more than kResetAchievementsTaps, at x 525 and 565 in turn. The second of
        // waiting beforehand keeps one series apart from the next.
        for (int i = 0; i <= EndlessScreen::kResetAchievementsTaps; ++i) {
            stage.wait(pause);
            stage.click({525.0 + i % 2 * 40, 10});
        }
    };
    tap(0.5);
    EXPECT_EQ(stage.find<Confirm>(), nullptr);
    tap(0);
    stage.clickButton("cancel");
    EXPECT_EQ(stats.achievementIds().size(), 1u);
    tap(0);
    stage.clickButton("clear-achievments");
    EXPECT_TRUE(stats.achievementIds().empty());
}

}  // namespace
}  // namespace kestrova
