#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "test/autoplay/AutoQueue.h"

namespace kestrova {

class AutoAudit;

/// The automated player's handling of the traveller who is in the booth, until it is ready for the next, or until the
/// next has come in uncalled.
///
/// Left to itself it reads every paper, takes fingerprints, searches, interrogates and confiscates as needed, and then
/// detains him if it may, or else stamps him rightly. A route can give commands for him instead. An attack at the
/// border drops everything for the rifle.
class AutoTraveler final : public AutoQueue<AutoStepTraveler> {
public:
    /// There must be a traveller. The audit may be null.
    AutoTraveler(AutoEnv& env, AutoInput& autoInput, PageExploreHistory pageExploreHistory, AutoAudit* audit);

    const PageExploreHistory& pageExploreHistory() const { return pageExploreHistory_; }
    bool wantCaptureThisFrame() const { return wantCaptureThisFrame_; }

    std::vector<std::string> status() const override;
    /// The id of the traveller's script.
    const std::string& toString() const { return travelerId_; }

private:
    void runStep(const AutoStepTraveler& step) override;
    bool deferStep();

    void run(const AutoStepBasic& step);
    void run(const traveler_step::Cleanup&);
    void run(const traveler_step::WaitForBoothWorking&);
    void run(const traveler_step::ApplyActionOrInterrogation&);
    void run(const traveler_step::ApplyNextManualStep&);
    void run(const traveler_step::Interrogate&);
    void run(const traveler_step::Interrogate_InspectErrors& step);
    void run(const traveler_step::Correlate& step);
    void run(const traveler_step::Correlate_InspectFacts& step);
    void run(const traveler_step::InterrogateOrCorrelate& step);
    void run(const traveler_step::StampAllPossible& step);
    void run(const traveler_step::StampSequence& step);
    void run(const traveler_step::StampSequence_ToggleStampBar& step);
    void run(const traveler_step::StampSequence_MoveDeskItemUnderStamp& step);
    void run(const traveler_step::StampSequence_ClickStamp& step);
    void run(const traveler_step::ClickEngineAction& step);
    void run(const traveler_step::UnfloatAllPossible&);
    void run(const traveler_step::CarouselSetFocus& step);
    void run(const traveler_step::GiveAllPossible&);
    void run(const traveler_step::Give& step);
    void run(const traveler_step::ApplyPoison&);
    void run(const traveler_step::WaitForDeskItemToAppear& step);
    void run(const traveler_step::DetainIfPossible&);
    void run(const traveler_step::ExploreAllPapers&);
    void run(const traveler_step::ConfiscatePassport&);
    void run(const traveler_step::ConfiscatePassport_ToggleFiler& step);
    void run(const traveler_step::ConfiscatePassport_PutInFiler&);
    void run(const traveler_step::BusyWithBorder&);
    void run(const traveler_step::SnipeEnemies& step);
    void run(const traveler_step::FinishEmptyBooth&);

    bool queueNextCheck();
    void queueDecision();
    bool queueCommand(const std::string& command, const std::string& argument);
    void queueStampCommand(const std::string& decision);
    StampApprovalKind decide(bool correctly) const;
    void auditSavePaperInnerImages();

    PageExploreHistory pageExploreHistory_;
    std::string travelerId_;
    int travelerNum_;
    /// The route's commands that are still to be carried out.
    std::span<const Node> manualSteps_;
    std::vector<CorrelationPair> interrogatedFactPathPairs_;
    std::string dontGiveDeskItemId_;
    bool busyWithBorder_ = false;
    bool wantCaptureThisFrame_ = false;
    AutoAudit* audit_;
    std::vector<std::string> auditSavedPaperInnerImageIds_;
};

}  // namespace kestrova
