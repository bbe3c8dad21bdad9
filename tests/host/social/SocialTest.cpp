/*
 * Tests how achievements and leaderboard scores travel from the game through the social service to
 * a store on a disk held in memory. Pushes and their answers move on as frames are processed, so
 * the tests run frames between an action and its check. One group relaunches on the same disk to
 * see what was really saved; the other holds back the sign-in and sets the service's clock by
 * hand.
 */
#include <gmock/gmock.h>

#include "app/plat/PlatformDiskMemWrapper.h"
#include "host/social/ApiSocialService.h"
#include "host/social/LocalGameStore.h"
#include "host/social/SocialWrapper.h"

namespace kestrova {
namespace {

const std::string kMedal = "ACH_END_ESCAPE";
const std::string kRace = "Timed Course 1";

void runFrames(PlatformSocial& social, int frames) {
    for (int frame = 0; frame < frames; ++frame) social.processFrame();
}

class LocalServiceTest : public testing::Test {
protected:
    // Each call builds a new service and store over the fixture's one disk, as a new run of the
    // program would. The frames let what was saved arrive before the test asks for it.
    std::shared_ptr<PlatformSocial> launch() {
        auto social = SocialWrapper::makePlatformSocial(std::make_unique<LocalGameStore>(disk));
        social->registerIds({kMedal, "ACH_APT_CLASS5"}, {kRace, "Timed Course 2"});
        runFrames(*social, 2);
        return social;
    }

    std::shared_ptr<PlatformDiskMemWrapper> disk = std::make_shared<PlatformDiskMemWrapper>();
};

TEST_F(LocalServiceTest, AchievementsAndBestScoresOutlastTheRun) {
    const auto first = launch();
    first->awardAchievement(kMedal);
    // The best score stands in the middle, so neither keeping the first nor keeping the last would
    // pass.
    for (int score : {40, 120, 90}) first->reportLeaderboardScore(kRace, score, 600);

    const auto second = launch();
    EXPECT_TRUE(second->getAchievementAwarded(kMedal));
    EXPECT_FALSE(second->getAchievementAwarded("ACH_APT_CLASS5"));
    // The 600 passed with the scores does not come back: the time reads as 0.
    EXPECT_EQ(second->getLeaderboardScore(kRace).value().toString(), "score:120 time:0 rank:1");
    EXPECT_FALSE(second->getLeaderboardScore("Timed Course 2"));
}

TEST_F(LocalServiceTest, AnAwardThatCannotBeSavedIsTriedUntilItCan) {
    const auto social = launch();
    disk->failWrites = true;
    social->awardAchievement(kMedal);
    runFrames(*social, 1000);
    // An award counts as given once it is stored, not when the game asks for it.
    EXPECT_FALSE(social->getAchievementAwarded(kMedal));

    disk->failWrites = false;
    runFrames(*social, 1000);
    EXPECT_TRUE(launch()->getAchievementAwarded(kMedal));
}

TEST_F(LocalServiceTest, AnAnswerOnItsWayReachesTheRebuiltGame) {
    const auto social = launch();
    social->awardAchievement(kMedal);
    // Registers the ids anew while the award is still unanswered, as a rebuilt game does.
    social->registerIds({kMedal}, {});
    runFrames(*social, 1);
    EXPECT_TRUE(social->getAchievementAwarded(kMedal));
}

/// A store that signs nobody in until the test answers its sign-in screen.
struct LockedStore : LocalGameStore {
    using LocalGameStore::LocalGameStore;

    bool isAuthenticated() const override { return signedIn; }
    // Keeps the callback without calling it, so the sign-in stays open, and the length of the list
    // tells how often the player was asked.
    void signInManually(std::function<void(SignInStatus)> done) override { prompts.push_back(done); }

    bool signedIn = false;
    std::vector<std::function<void(SignInStatus)>> prompts;
};

struct SteppedService : ApiSocialService {
    using ApiSocialService::ApiSocialService;

    double time() const override { return now; }
    double now = 100;
};

class SignInTest : public LocalServiceTest {
protected:
    SignInTest() {
        service->addId(kMedal, "medal-7");
        service->addId(kRace, "board-3");
        social.registerIds({kMedal}, {kRace});
        runFrames(social, 2);
    }

    std::unique_ptr<LockedStore> owned = std::make_unique<LockedStore>(disk);
    // Must be bound before the next member moves the pointer away. The move leaves the store
    // itself in place, so the tests can still reach it through this reference.
    LockedStore& store = *owned;
    std::shared_ptr<SteppedService> service = std::make_shared<SteppedService>(std::move(owned));
    PlatformSocial social{service};
};

TEST_F(SignInTest, PushesWaitForTheSignInAndGoUnderTheStoresIds) {
    social.reportLeaderboardScore(kRace, 30, 1);
    social.awardAchievement(kMedal);
    runFrames(social, 10);
    // Two pushes are waiting, yet the player is asked once.
    ASSERT_EQ(store.prompts.size(), 1u);
    EXPECT_TRUE(disk->persistentStrings.empty());

    // Set before the answer is given, so that the store already counts as signed in when the
    // callback runs.
    store.signedIn = true;
    store.prompts[0](GameStore::SignInStatus::Success);
    runFrames(social, 3);
    EXPECT_EQ(disk->getPersistentString("service"), "achievement:medal-7=100\nscore:board-3=30\n");
    EXPECT_TRUE(social.getAchievementAwarded(kMedal));
    runFrames(social, 3);
    EXPECT_TRUE(social.getAchievementAwarded(kMedal)) << "after the refresh";
}

TEST_F(SignInTest, APlayerWhoDeclinesIsNotAskedForTheSameReasonForHalfAMinute) {
    social.awardAchievement(kMedal);
    store.prompts.at(0)(GameStore::SignInStatus::Canceled);
    service->now += 29;
    social.awardAchievement(kMedal);
    runFrames(social, 3);
    EXPECT_EQ(store.prompts.size(), 1u);

    // Now 31 seconds after the refusal, so the same reason may be raised again.
    service->now += 2;
    social.awardAchievement(kMedal);
    store.prompts.at(1)(GameStore::SignInStatus::Other);
    // No time has passed since the last refusal, but a score is another reason than an achievement
    // and is asked about at once.
    social.reportLeaderboardScore(kRace, 30, 1);
    EXPECT_EQ(store.prompts.size(), 3u);
}

}  // namespace
}  // namespace kestrova
