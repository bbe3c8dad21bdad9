#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "test/autoplay/AutoAudit.h"
#include "test/autoplay/AutoPlan.h"
#include "test/autoplay/AutoQueue.h"

namespace kestrova {

class CaptureWorker;
class ScreenFlash;

/// The eyes and the hand of one playthrough. They are a base of their own so that they exist before the queue does.
struct AutoPlayerSenses {
    AutoPlayerSenses(Bootstrap& bootstrap, const AutoRoute& autoRoute);

    AutoEnv env;
    AutoInput autoInput;
};

/// Plays one route from the title screen back to the title screen, like a patient person and with nothing but a
/// pointer. Whoever watches can pause it with P, which hands the game to the real input, or abort it with L.
class AutoPlayer final : public AutoPlayerSenses, public AutoQueue<AutoStepPlayer> {
public:
    /// Turns the sound down and unlocks the endless mode.
    AutoPlayer(Bootstrap& bootstrap, const ScreenFlash& screenFlash, const AutoRoute& autoRoute,
               const AutoPlan& autoPlan);
    ~AutoPlayer() override;

    /// Once for each update of the game, which is to get the input returned: the synthetic one, or while the player is
    /// paused or done the one given.
    Input& stepAndGetInput(Input& inputFromHost);

    /// True until the plan's stop is reached; it is this call that notices, and pauses if the stop says so.
    bool wantFastForward();

    void draw(Drawer& drawer);
    /// Hands a frame to the capture worker, if one is due.
    void checkCapture();
    void abort() override;
    /// The route, the current steps, and whatever is amiss.
    std::vector<std::string> status() const override;

    bool paused() const { return paused_; }
    /// None until an ending or an endless result is reached.
    const std::optional<EndReport>& endReport() const { return endReport_; }
    const AutoAudit& audit() const { return audit_; }

    /// For developers: put one here to record every press and release, and the attacks.
    std::unique_ptr<CaptureWorker> captureWorker;

private:
    std::vector<AutoStepPlayer> makeFirstSteps(int skipToDay) const;
    bool hasReached(const FastForwardStop& stop) const;
    void applyStartingFacts();

    void runStep(const AutoStepPlayer& step) override;
    bool beginStashTest();
    bool queueWhatFollowsTheDay();
    void queueLeavingTheEnd(const std::string& buttonId);
    bool isOn(ScreenClass screenClass) const { return env_.getCurGameScreenClass() == screenClass; }

    void run(const AutoStepBasic& step);
    void run(const player_step::WaitForScreen& step);
    void run(const player_step::DragLoadScreenNewButtonOnscreen&);
    void run(const player_step::ClickThroughIntro&);
    void run(const player_step::RestoreFromStash&);
    void run(const player_step::RestoreFromStash_WaitForResume&);
    void run(const player_step::FastForwardTo& step);
    void run(const player_step::ProcessNews&);
    void run(const player_step::SkipToDay& step);
    void run(const player_step::SkipToTraveler& step);
    void run(const player_step::RunAllEnds&);
    void run(const player_step::SkipToEnd& step);
    void run(const player_step::ProcessDay&);
    void run(const player_step::ProcessDay_Tutor&);
    void run(const player_step::ProcessDay_ExploreInitialPapers&);
    void run(const player_step::ProcessDay_CallNextTraveler&);
    void run(const player_step::ProcessDay_WaitForTraveler&);
    void run(const player_step::ProcessDay_ProcessTraveler& step);
    void run(const player_step::ProcessDay_After&);
    void run(const player_step::ProcessEndlessResult&);
    void run(const player_step::ProcessNight&);
    void run(const player_step::ProcessNight_After&);
    void run(const player_step::ClickThroughEnd& step);
    void run(const player_step::ClickThroughCredits&);
    void run(const player_step::ClickThroughEndlessResult&);
    void run(const player_step::AddAuditScreenshot&);

    Bootstrap& bootstrap_;
    const ScreenFlash& screenFlash_;
    AutoAudit audit_;
    std::optional<EndReport> endReport_;
    std::optional<FastForwardStop> fastForwardStop_;
    /// What has been read today of the papers that stay on the desk.
    PageExploreHistory initialPageExploreHistory_;
    StringMap startingFacts_;
    bool wantApplyStartingFacts_ = true;
    bool paused_ = false;
    bool wantCaptureThisFrame_ = false;
    bool monitorStashGeneration_;
    /// Of the snapshot that was last resumed.
    int stashGeneration_ = 0;
};

}  // namespace kestrova
