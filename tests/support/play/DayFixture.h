#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Clock.h"
#include "app/Tweener.h"
#include "app/plat/EncryptedStore.h"
#include "data/Db.h"
#include "play/AlltimeStats.h"
#include "play/GameTransition.h"
#include "play/Settings.h"
#include "play/StoryState.h"
#include "play/day/BoothEngine.h"
#include "play/day/Day.h"
#include "play/day/Endless.h"
#include "play/day/Traveler.h"
#include "support/data/TestPlatform.h"

namespace kestrova {

/// A new story with the services that its days need, kept in memory:
///
///     TestStory story(testDb());
///     Day day(story.dayRun, 3);
///     TestBooth booth(story, day);
struct TestStory {
    explicit TestStory(const Db& db, PlatformKind kind = PlatformKind::DESKTOP, int seed = 1);

    FactSet& facts() { return state->facts; }
    /// An empty id gives the default style or course.
    std::shared_ptr<Endless> makeEndless(std::string_view styleId = {}, std::string_view courseId = {});

    TestDevice device;
    EncryptedStore store;
    Settings settings;
    AlltimeStats stats;
    Speaker speaker;
    GameTransition transition;
    std::shared_ptr<StoryState> state;
    DayRun dayRun;
    BoothEnvRun boothEnvRun;
};

/// Stands in for the booth scene: it takes a booth engine through the steps of each visit, and notes its answers.
class TestBooth {
public:
    TestBooth(TestStory& story, Day& day);

    /// Empties the booth and brings the next traveller up to the point where he has said his piece.
    Traveler& admit(bool before6PM = true);
    void wait(double seconds);
    /// Waits until nothing is queued and no trade is under way.
    void settle();
    void interrogate(std::string pathA, std::string pathB);
    /// Takes the prints or the photograph when that tool is on offer. False when neither is.
    bool useOfferedTool();
    void stampAndReturn(const std::string& idWithIndex, StampApprovalKind kind);
    /// Lets him go and has the decision judged. True when it was cited.
    bool dismiss();

    std::vector<std::string> deskIds() const;
    bool onDesk(std::string_view idWithIndex) const { return engine.findEnginePaper(idWithIndex) != nullptr; }

    Tweener tweener;
    BoothEngine engine;
    BoothEnv& env;
    /// The inspector's lines begin with "@".
    std::vector<std::string> spoken;
    std::optional<std::string> endId;

private:
    void finishWork();

    Clock clock_;
    bool working_ = false;
};

}  // namespace kestrova
