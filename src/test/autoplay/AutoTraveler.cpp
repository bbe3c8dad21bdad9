/*
 * Plays one traveller through a queue of small steps, each looking at the booth afresh through
 * `env_` and making at most a gesture or so before it yields. The constructor queues a wait, then
 * either the route's commands or the default policy, then the emptying of the booth. Larger steps
 * queue smaller ones and often themselves again, so that a decision is taken only once nothing
 * else is left to do. Before a step runs, `runStep` may drop or postpone it for an attack, a new
 * traveller or a booth that is not ready.
 */
#include "test/autoplay/AutoTraveler.h"

#include <algorithm>

#include "app/StringUtil.h"
#include "data/people/Face.h"
#include "play/day/BoothEngine.h"
#include "play/day/Traveler.h"
#include "play/day/booth/desk/DeskItem.h"
#include "test/autoplay/AutoAudit.h"

namespace kestrova {

using namespace traveler_step;
using basic_step::WaitFrames;

namespace {

/// From this traveller on an endless run is played wrongly, so that it comes to an end.
constexpr int kFirstEndlessMistake = 16;
// Paused once, between the booth starting to work and the first check or command.
constexpr int kWelcomeFrameCount = 20;
constexpr int kAfterShotFrameCount = 5;

}  // namespace

// The traveller's id and number are read once here; `deferStep` later compares the number to
// notice that someone else has come in.
AutoTraveler::AutoTraveler(AutoEnv& env, AutoInput& autoInput, PageExploreHistory pageExploreHistory, AutoAudit* audit)
    : AutoQueue(env, autoInput),
      pageExploreHistory_(std::move(pageExploreHistory)),
      travelerId_(env.getTravelerId()),
      travelerNum_(env.getTravelerNum()),
      audit_(audit) {
    if (const Node* commands = env.getRouteTabNode(travelerId_)) {
        // This is a view and not a copy, so the route's nodes must outlive this object.
        manualSteps_ = commands->nodes;
        setSteps({WaitForBoothWorking{}, ApplyNextManualStep{}, FinishEmptyBooth{}});
    } else {
        setSteps({WaitForBoothWorking{}, ApplyActionOrInterrogation{}, FinishEmptyBooth{}});
    }
    if (!audit_) return;
    for (const AuditKind& kind : audit_->kinds()) {
        if (kind.type == AuditKind::TRAVELERFACE) audit_->addImage(env.getTraveler()->face->image);
    }
}

// For traveller 3 with a first base status of "Cleanup" this gives "3 / Cleanup". The base class
// must supply at least one entry.
std::vector<std::string> AutoTraveler::status() const {
    return {fmt::format("{} / {}", travelerNum_, AutoQueue::status().front())};
}

void AutoTraveler::runStep(const AutoStepTraveler& step) {
    if (!env_.hasBooth()) return clearSteps();
    // Once the border has taken over, `deferStep` is skipped for good. Otherwise it would see the
    // attack again on each turn, clear the queue and start BusyWithBorder over, and SnipeEnemies
    // would not get to run.
    if (!busyWithBorder_ && deferStep()) return;
    wantCaptureThisFrame_ = busyWithBorder_;
    // The overload is picked by the step's type, and a nested basic step goes as a whole to the
    // AutoStepBasic overload. An alternative without a matching `run` does not compile.
    std::visit([this](const auto& s) { run(s); }, step);
}

/// True when something more urgent has taken the step's turn.
bool AutoTraveler::deferStep() {
    // The tests stand in order of urgency: an attack counts even while the booth is waiting, and a
    // change of traveller is noticed before any waiting for this one.
    if (env_.isBusyWithBorder()) {
        busyWithBorder_ = true;
        clearSteps();
        queue(BusyWithBorder{});
    } else if (env_.getTravelerNum() != travelerNum_) {
        // Someone has come in uncalled, as a guard does for what a bomber has left. He is the next one's business.
        clearSteps();
    } else if (env_.isBoothWaitingOnSomething()) {
        requeue();
    } else if (env_.carouselHasFloatingDeskItems()) {
        // The displaced step is put back before one unfloating click is made in its place, so it
        // is not lost.
        requeue();
        run(UnfloatAllPossible{});
    } else {
        return false;
    }
    return true;
}

void AutoTraveler::run(const AutoStepBasic& step) {
    runStepBasic(step, env_, autoInput_);
}

void AutoTraveler::run(const WaitForBoothWorking&) {
    if (!env_.isBoothWorking()) return requeue();
    queue(WaitFrames{kWelcomeFrameCount});
}

// Papers are read before they are tidied away. The step comes back after each piece of work, and
// also when there is none but the booth is not ready yet; only readiness ends it.
void AutoTraveler::run(const FinishEmptyBooth&) {
    if (env_.getNextExploreDrag(pageExploreHistory_)) {
        queue(ExploreAllPapers{});
    } else if (env_.getNextDeskItemCleanupDrag()) {
        queue(Cleanup{});
    } else if (env_.isBoothReadyForNextTraveler()) {
        return clearSteps();
    }
    requeue();
}

// The default policy

void AutoTraveler::run(const ApplyActionOrInterrogation&) {
    if (env_.isBoothEmpty()) return;
    // While the booth is not working, `queueNextCheck` is not even called. Either way the step
    // returns, so each check is followed by a fresh look at what has changed.
    if (!env_.isBoothWorking() || queueNextCheck()) return requeue();
    queueDecision();
}

/// False when there is nothing left to do but to decide.
bool AutoTraveler::queueNextCheck() {
    // Only the first check that applies is queued. The order matters: papers are read and handed
    // back before new evidence is sought, and confiscation comes after the questions.
    if (env_.getNextExploreDrag(pageExploreHistory_)) {
        queue(ExploreAllPapers{});
    } else if (env_.getNextGiveableDeskItem()) {
        queue(GiveAllPossible{});
    } else if (env_.isEngineActionEnabled(EngineAction::FINGERPRINT)) {
        // The whole exchange is queued at once: ask for prints, wait for the blank sheet, hand it
        // over, wait for the filled one, then compare it with the identity record.
        queue(ClickEngineAction{EngineAction::FINGERPRINT}, WaitForDeskItemToAppear{"FingerprintsBlank"},
              Give{"FingerprintsBlank"}, WaitForDeskItemToAppear{"Fingerprints"},
              InterrogateOrCorrelate{{"IdentityRecord/Fingerprints", "Fingerprints/Fingerprints"}});
    } else if (env_.isEngineActionEnabled(EngineAction::SEARCH)) {
        queue(ClickEngineAction{EngineAction::SEARCH});
    } else if (env_.getErrorInspectNextPair(interrogatedFactPathPairs_)) {
        queue(Interrogate{});
    } else if (env_.canConfiscatePassport()) {
        queue(ConfiscatePassport{});
    } else {
        return false;
    }
    return true;
}

void AutoTraveler::queueDecision() {
    // With detention available the stamping is skipped. DetainIfPossible is queued in both cases
    // and tests again at its turn, as the action may have become available by then.
    if (!env_.isEngineActionEnabled(EngineAction::DETAIN)) {
        // Outside endless mode this is always true. In endless mode traveller 15 is still judged
        // correctly and traveller 16 is not.
        const bool correctly = !env_.autoRoute.isEndless() || env_.getTravelerNum() < kFirstEndlessMistake;
        queue(StampAllPossible{decide(correctly)}, GiveAllPossible{});
    }
    queue(DetainIfPossible{});
}

// Errors judged correctly compare true with true and give DENIED; no errors judged correctly give
// APPROVED. With `correctly` false both answers swap.
StampApprovalKind AutoTraveler::decide(bool correctly) const {
    return env_.hasErrors() == correctly ? StampApprovalKind::DENIED : StampApprovalKind::APPROVED;
}

// The route's commands

void AutoTraveler::run(const ApplyNextManualStep&) {
    if (manualSteps_.empty() || env_.isBoothEmpty()) return;
    if (!env_.isBoothWorking()) return requeue();

    const Node& line = manualSteps_.front();
    // Only the command word is lowered. Arguments keep their case, so "Stamp" is accepted but its
    // decision must be written "APPROVED", in capitals.
    const std::string command = StringUtil::toLower(line.param(0));
    const bool isClick = command == "click";
    // A click may take several gestures. Its line stays at the front until there is no further
    // drag to make, and only then is it removed.
    if (isClick && perform(env_.getNextFollowLinkDrag(line.param(1), "#" + line.param(2)))) return requeue();
    // `line` refers to the node itself and not to the span, so it stays valid after the front is
    // cut off.
    manualSteps_ = manualSteps_.subspan(1);
    // An unknown command is not followed by a requeue, so the lines after it are not reached and
    // the emptying of the booth comes next.
    if (isClick || queueCommand(command, line.param(1))) requeue();
}

/// False for an unknown command.
bool AutoTraveler::queueCommand(const std::string& command, const std::string& argument) {
    if (command == "interrogate") {
        queue(Interrogate{});
    } else if (command == "give") {
        queue(Give{argument});
    } else if (command == "giveall") {
        queue(GiveAllPossible{});
    } else if (command == "giveallexcept") {
        // The exception is kept in a member, as GiveAllPossible has no parameter for it, and it
        // holds for later GiveAllPossible steps too.
        dontGiveDeskItemId_ = argument;
        queue(GiveAllPossible{});
    } else if (command == "stamp") {
        queueStampCommand(argument);
    } else if (command == "poison") {
        queue(Cleanup{}, ApplyPoison{});
    } else if (command == "confiscate") {
        queue(Cleanup{}, ConfiscatePassport{});
    } else if (command == "detain") {
        queue(DetainIfPossible{});
    } else {
        return false;
    }
    return true;
}

// WRONG and CORRECT are resolved here, when the stamp is queued, and not when it lands. Any other
// word queues no stamp.
void AutoTraveler::queueStampCommand(const std::string& decision) {
    if (!env_.hasDeskItemWithId("Passport")) queue(Interrogate{});
    if (decision == "APPROVED") queue(StampAllPossible{StampApprovalKind::APPROVED});
    if (decision == "DENIED") queue(StampAllPossible{StampApprovalKind::DENIED});
    if (decision == "WRONG") queue(StampAllPossible{decide(false)});
    if (decision == "CORRECT") queue(StampAllPossible{decide(true)});
}

// Papers

void AutoTraveler::run(const Cleanup&) {
    repeatWhile(env_.getNextDeskItemCleanupDrag());
}

void AutoTraveler::run(const ExploreAllPapers&) {
    // Runs on each pass, before the next drag, so papers that turn up between passes are looked at
    // too.
    auditSavePaperInnerImages();
    repeatWhile(env_.getNextExploreDrag(pageExploreHistory_));
}

void AutoTraveler::auditSavePaperInnerImages() {
    if (!audit_) return;
    for (const AuditKind& kind : audit_->kinds()) {
        if (kind.type != AuditKind::PAPERINNERIMAGE) continue;
        for (const DeskItem* item : env_.findDeskItemsWithIdRegex(*kind.paperIdEReg)) {
            if (std::ranges::count(auditSavedPaperInnerImageIds_, item->id) > 0) continue;
            // The id is noted before the image is fetched, so a paper without an image is not
            // tried again, and one that matches several kinds is saved once.
            auditSavedPaperInnerImageIds_.push_back(item->id);
            if (ImagePtr image = env_.getDeskItemInnerImage(item)) audit_->addImage(std::move(image));
        }
    }
}

void AutoTraveler::run(const UnfloatAllPossible& step) {
    // Not `requeue`: this also runs in place of other steps.
    if (perform(env_.carouselGetNextDeskItemUnfloatClick())) queue(step);
}

void AutoTraveler::run(const CarouselSetFocus& step) {
    repeatWhile(env_.carouselGetDeskItemFocusDrag(env_.findDeskItemWithId(step.deskItemId)));
}

// There is no time limit: the wait ends when the item appears or when `runStep` drops the queue.
void AutoTraveler::run(const WaitForDeskItemToAppear& step) {
    if (!env_.hasDeskItemWithId(step.deskItemId)) requeue();
}

void AutoTraveler::run(const GiveAllPossible& step) {
    if (!env_.isBoothWorking()) return;
    // One paper is given per round, by its indexed id, and the step then looks for the next.
    if (const DeskItem* item = env_.getNextGiveableDeskItem(dontGiveDeskItemId_)) queue(Give{item->idWithIndex}, step);
}

void AutoTraveler::run(const Give& step) {
    repeatWhile(env_.getDeskItemDragToFace(env_.findDeskItemWithId(step.deskItemId)));
}

void AutoTraveler::run(const ApplyPoison&) {
    repeatWhile(env_.getNextPoisonDrag());
}

// Inspection

void AutoTraveler::run(const Interrogate&) {
    if (const auto pair = env_.getErrorInspectNextPair(interrogatedFactPathPairs_)) {
        queue(Cleanup{}, Interrogate_InspectErrors{*pair});
    }
}

void AutoTraveler::run(const Interrogate_InspectErrors& step) {
    // Comes back until both facts are inspected and the button has appeared. The pair is recorded
    // only after the click, so an interrupted attempt does not count as asked.
    if (perform(env_.getNextInspectDrag(step.errorPair)) || !env_.isInterrogateButtonVisible()) return requeue();
    click(env_.getInterrogateButtonCenter());
    interrogatedFactPathPairs_.push_back(step.errorPair);
}

void AutoTraveler::run(const Correlate& step) {
    queue(Cleanup{}, Correlate_InspectFacts{step.factPathPair});
}

// Unlike an interrogation this does not wait for a button, and it records no pair.
void AutoTraveler::run(const Correlate_InspectFacts& step) {
    if (perform(env_.getNextInspectDrag(step.factPathPair))) return requeue();
    if (env_.isInspectUiOpen()) click(env_.getInspectButtonCenter());
}

void AutoTraveler::run(const InterrogateOrCorrelate& step) {
    if (env_.getErrorInspectNextPair(interrogatedFactPathPairs_)) return queue(Interrogate{});
    queue(Correlate{step.factPathPair});
}

// Stamping

void AutoTraveler::run(const StampAllPossible& step) {
    const DeskItem* item = env_.getNextStampableDeskItem();
    if (!item) return;
    queue(StampSequence{item->idWithIndex, step.approvalKind});
    // The reason is a second, separate stamping of the same paper, queued behind the denial.
    if (step.approvalKind == StampApprovalKind::DENIED && env_.getNeedsDenialReason()) {
        queue(StampSequence{item->idWithIndex, StampApprovalKind::REASONED});
    }
    requeue();
}

void AutoTraveler::run(const StampSequence& step) {
    if (!env_.hasDeskItemWithId(step.deskItemId)) return;
    const StampSequence_MoveDeskItemUnderStamp position{step.deskItemId, step.approvalKind};
    // A paper can be moved on the phone only while the stamp desk is open; elsewhere the open bar is in the way.
    if (env_.hasCarousel()) {
        queue(CarouselSetFocus{step.deskItemId}, StampSequence_ToggleStampBar{true}, position);
    } else {
        queue(StampSequence_ToggleStampBar{false}, position, StampSequence_ToggleStampBar{true});
    }
    // Both layouts share this end, which leaves the bar closed for the next paper.
    queue(StampSequence_ClickStamp{step.approvalKind}, StampSequence_ToggleStampBar{false});
}

void AutoTraveler::run(const StampSequence_ToggleStampBar& step) {
    repeatWhile(env_.getStampBarToggleDrag(step.open));
}

void AutoTraveler::run(const StampSequence_MoveDeskItemUnderStamp& step) {
    repeatWhile(env_.getDeskItemDragUnderStamp(env_.findDeskItemWithId(step.deskItemId), step.approvalKind));
}

void AutoTraveler::run(const StampSequence_ClickStamp& step) {
    click(env_.getStampClickPos(step.approvalKind));
}

// Actions and the drawer

void AutoTraveler::run(const ClickEngineAction& step) {
    repeatWhile(env_.getNextEngineActionClick(step.engineAction));
}

void AutoTraveler::run(const DetainIfPossible&) {
    if (env_.isEngineActionEnabled(EngineAction::DETAIN)) queue(ClickEngineAction{EngineAction::DETAIN});
}

void AutoTraveler::run(const ConfiscatePassport&) {
    queue(ConfiscatePassport_PutInFiler{}, ConfiscatePassport_ToggleFiler{false});
}

void AutoTraveler::run(const ConfiscatePassport_ToggleFiler& step) {
    // The handle toggles the drawer, so a click in the wanted state would undo it.
    if (env_.isFilerOpen() != step.open) click(env_.getFilerHandleCenter());
}

void AutoTraveler::run(const ConfiscatePassport_PutInFiler&) {
    repeatWhile(env_.getNextConfiscateDrag());
}

// Attacks. Both steps go on until the day ends and takes the booth away.

void AutoTraveler::run(const BusyWithBorder&) {
    // Asked anew on each pass until a shot is possible, and then fixed in SnipeEnemies.
    const bool tranq = env_.getSnipeAttackWantTranq();
    perform(env_.getDeskItemExposureDrag(env_.findDeskItemWithId(AutoEnv::getRifleKeyId(tranq))), false);
    if (!env_.canSnipe()) return requeue();
    queue(SnipeEnemies{tranq});
}

void AutoTraveler::run(const SnipeEnemies& step) {
    // The pause follows only a shot that was made; without a target the step simply looks again.
    if (perform(env_.getNextSnipeDrag(step.tranq))) queue(WaitFrames{kAfterShotFrameCount});
    requeue();
}

}  // namespace kestrova
