/*
 * Runs PlatformSocial against a fake service whose clock stands still until a test moves it, so
 * waiting times can be checked to the second. The fake counts pulls and pushes instead of carrying
 * them out. The fixture's tests change the clock, the local tables or an award, process a frame,
 * and only then read the counters.
 */
#include "app/plat/PlatformSocial.h"

#include <gtest/gtest.h>

#include "app/plat/Platform.h"
#include "app/plat/PlatformSocialLocal.h"
#include "app/plat/PlatformSocialService.h"

namespace kestrova {
namespace {

/// Counts what it is asked, and fails every push of an achievement.
struct CountingService : PlatformSocialService {
    using PlatformSocialService::localAchievements_;
    using PlatformSocialService::localLeaderboards_;

    double time() const override { return now; }
    void pullAchievements() override { ++achievementPulls; }
    void pullLeaderboards() override { ++leaderboardPulls; }
    void pushAchievement(const std::string& id) override {
        ++pushes;
        localAchievements_->retryPush("offline", id, true);
    }

    double now = 100;
    int achievementPulls = 0;
    int leaderboardPulls = 0;
    int pushes = 0;
};

class PlatformSocialTest : public testing::Test {
protected:
    PlatformSocialTest() { social.registerIds({"medal"}, {"race"}); }

    void frameAfter(double seconds) {
        service->now += seconds;
        social.processFrame();
    }

    // Must stay declared before social, which is built from it. The test keeps this pointer to
    // move the clock and read the counters.
    std::shared_ptr<CountingService> service = std::make_shared<CountingService>();
    PlatformSocial social{service};
};

TEST(PlatformSocial, IsHarmlessWithoutAService) {
    const Platform platform = Platform::makeDesktop(1140, 640);
    PlatformSocial& social = *platform.social;
    social.registerIds({"medal"}, {"race"});
    social.awardAchievement("medal");
    social.reportLeaderboardScore("race", 5, 1);
    social.clearAchievements();
    social.processFrame();
    EXPECT_FALSE(social.getAchievementAwarded("medal") || social.getLeaderboardScore("race"));
    EXPECT_EQ(social.getGeneration(), 0);
    EXPECT_EQ(platform.decoratedVersion(), "1.4.0.96");
}

TEST_F(PlatformSocialTest, ReadingRefreshesAtMostEveryHalfMinuteAndSkipsTheFourthInARow) {
    // Each wait adds to the last, so the reads fall at 100, 129, 131, 162, 193 and 224 seconds.
    // The read at 129 is only 29 seconds after a pull and causes none. The one at 193 would be the
    // fourth pull in a row and is skipped, and the one at 224 pulls again.
    const std::pair<double, int> pullsAfterWaiting[] = {{0, 1}, {29, 1}, {2, 2}, {31, 3}, {31, 3}, {31, 4}};
    for (const auto& [wait, pulls] : pullsAfterWaiting) {
        service->now += wait;
        EXPECT_FALSE(social.getAchievementAwarded("medal"));
        frameAfter(0);
        EXPECT_EQ(service->achievementPulls, pulls) << "at " << service->now;
    }
}

TEST_F(PlatformSocialTest, AScoreNeverFallsAndALaggingServiceIsAskedAgain) {
    auto& scores = *service->localLeaderboards_;
    scores.setFromPull("race", {120, 0, 7});
    scores.setFromPull("race", {120, 55, 7});
    scores.setFromPush("race", {100});
    frameAfter(5);
    EXPECT_EQ(social.getGeneration(), 1);
    EXPECT_EQ(service->leaderboardPulls, 0);

    // An answer of 100 lags behind the known 120, so the service has to be asked again. That does
    // not happen at once: no pull at 106 seconds, one at 107.
    scores.setFromPull("race", {100, 0, 9});
    frameAfter(1);
    EXPECT_EQ(service->leaderboardPulls, 0);
    EXPECT_EQ(scores.generation(), 1);

    // Its request for a rank is dropped, not queued, as a pull is already on its way.
    scores.setFromPush("race", {150});
    frameAfter(1);
    EXPECT_EQ(service->leaderboardPulls, 1);
    frameAfter(5);
    EXPECT_EQ(service->leaderboardPulls, 1);
    EXPECT_EQ(social.getLeaderboardScore("race")->score, 150);
    EXPECT_EQ(social.getGeneration(), 2);
}

TEST_F(PlatformSocialTest, AFailedPushIsRepeatedOnceInEachFrame) {
    social.awardAchievement("medal");
    // The award has already cost one push, so the first frame brings the count to 2. The clock
    // does not move here, so the repeat depends on frames and not on time.
    for (int pushes : {2, 3, 4}) {
        frameAfter(0);
        EXPECT_EQ(service->pushes, pushes);
    }
}

}  // namespace
}  // namespace kestrova
