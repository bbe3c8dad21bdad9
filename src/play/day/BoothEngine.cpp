/*
 * Takes a traveller through one visit, from the empty booth to the judged decision, as
 * handleEvent() receives the steps. The environment holds the facts and the ids of the papers,
 * while enginePapers_ is the desk's matching list, brought into line by addNewEnvPapers() and
 * dropEnginePaper(). The approval and the will to resist are written as facts of the traveller.
 * What belongs to a single visit is reset in emptyBooth(), so EMPTY_START has to come between two
 * travellers.
 */
#include "play/day/BoothEngine.h"

#include <algorithm>
#include <utility>

#include "app/Trace.h"
#include "data/Db.h"
#include "play/day/Day.h"
#include "play/day/Traveler.h"
#include "play/stash/Stash.h"

namespace kestrova {

BoothEngine::BoothEngine(const BoothEnvRun& run, Day& day, Tweener* tweenerForSlowMode)
    : env(run, day), day(day), opQue(kSpeechDelay), tweenerForSlowMode_(tweenerForSlowMode) {}

StashedBoothEngine BoothEngine::makeStash() const {
    return {numTravelers, env.makeStash()};
}

bool BoothEngine::restoreFromStash(const StashedBoothEngine& stash) {
    numTravelers = stash.numTravelers;
    if (!env.restoreFromStash(stash.env)) return false;
    // The environment is restored first, since it decides which papers remain. The loop walks a
    // copy because dropping a paper erases it from enginePapers_. Papers that have gone are
    // reported before new ones.
    for (const EnginePaper& paper : std::vector(enginePapers_)) {
        if (!env.hasPaper(paper.idWithIndex)) dropEnginePaper(paper.idWithIndex);
    }
    addNewEnvPapers();
    return true;
}

void BoothEngine::addNewEnvPapers() {
    std::vector<EnginePaper> added;
    for (const std::string& idWithIndex : env.getPaperIdWithIndexes()) {
        if (findEnginePaper(idWithIndex)) continue;
        const IdAndIndex paper = PaperDef::getIdAndIndex(idWithIndex);
        // An id without a definition is left out and does not reach the desk.
        if (const PaperDef* def = env.findPaperDef(paper.id)) added.emplace_back(*def, paper.index);
    }
    enginePapers_.insert(enginePapers_.end(), added.begin(), added.end());
    // Called after the insertion, so a callback can already find the new papers. It gets the local
    // list, which stays intact if the callback changes the desk.
    if (whenPapersAdded) whenPapersAdded(added);
}

const EnginePaper* BoothEngine::findEnginePaper(std::string_view idWithIndex) const {
    const auto found = std::ranges::find(enginePapers_, idWithIndex, &EnginePaper::idWithIndex);
    return found == enginePapers_.end() ? nullptr : &*found;
}

void BoothEngine::dropEnginePaper(const std::string& idWithIndex) {
    const auto isThatPaper = [&](const EnginePaper& paper) { return paper.idWithIndex == idWithIndex; };
    // The id must not be a reference into enginePapers_, because it is still read while entries
    // are erased and after that. A paper that is not on the desk is not reported.
    if (std::erase_if(enginePapers_, isThatPaper) > 0 && whenPaperRemoved) whenPaperRemoved(idWithIndex);
}

void BoothEngine::removePaper(std::string idWithIndex) {
    applyNow(Op::RemovePaper{std::move(idWithIndex)});
}

void BoothEngine::debugAddPaper(std::string paperId) {
    applyNow(Op::AddPaper{std::move(paperId)});
}

void BoothEngine::setEnabled(EngineAction action, bool enabled) {
    // Each action owns the bit at its enum value, so DETAIN, which is 2, has the mask 4.
    // getEnabled() shifts by the same value.
    const int bit = 1 << static_cast<int>(action);
    enabledActions_ = enabled ? enabledActions_ | bit : enabledActions_ & ~bit;
    if (whenActionEnabledOrDisabled) whenActionEnabledOrDisabled(action, enabled);
}

void BoothEngine::disableTools() {
    for (EngineAction tool : {EngineAction::FINGERPRINT, EngineAction::DETAIN, EngineAction::SEARCH}) {
        setEnabled(tool, false);
    }
}

StampApproval BoothEngine::givenApproval() const {
    return StampApproval::fromString(env.facts.viewValueText("Traveler/Approval"));
}

void BoothEngine::setGivenApproval(StampApproval approval) {
    env.applyOp(Op::make(Op::SetFact{"Traveler/Approval", approval.toString()}));
}

void BoothEngine::setWantResist(bool resist) {
    // The flag and the fact must change together: the engine itself reads the flag.
    wantResist_ = resist;
    env.applyOp(Op::make(Op::SetFact{"Traveler/Resisting", resist ? "YES" : "NO"}));
}

void BoothEngine::handleEvent(EngineEvent event, bool before6PM) {
    switch (event) {
        case EngineEvent::EMPTY_START: emptyBooth(); break;
        case EngineEvent::ENTERING_START:
            // The traveller must exist before the next line writes to him.
            env.makeNewTraveler();
            env.traveler->enteredBefore6PM = before6PM;
            if (whenPaperPageUpdated) whenPaperPageUpdated("Transcript");
            break;
        case EngineEvent::ENTERING_FINISH:
            justMadeMistake = false;
            justPoisonedTraveler = false;
            if (whenWantShutterOpenOrClosed) whenWantShutterOpenOrClosed(true);
            break;
        case EngineEvent::WELCOMING_START: welcomeTraveler(); break;
        case EngineEvent::WORKING_START:
            addNewEnvPapers();
            // Drops operations left over from before the work began. It has to happen before
            // WORKING_INTRO, whose own speech would otherwise be lost from the queue.
            opQue.clear();
            break;
        case EngineEvent::WORKING_INTRO: playIntro(); break;
        case EngineEvent::WORKING_FINISH:
            disableTools();
            setEnabled(EngineAction::DENIALREASON, false);
            break;
        case EngineEvent::WAITINGTOLEAVE_START: seeTravelerOff(); break;
        case EngineEvent::PROCESSING_FINISH: judgeTraveler(); break;
    }
}

void BoothEngine::emptyBooth() {
    // Walks a copy, because removing a paper changes enginePapers_. Papers whose definition lets
    // them stay are kept for the next traveller.
    for (const EnginePaper& paper : std::vector(enginePapers_)) {
        if (paper.def->stay != Stay::NONE) continue;
        Trace::verbose("BoothEngine", "Will remove {}", paper.id());
        removePaper(paper.idWithIndex);
    }
    env.clearTraveler();

    setGivenApproval({});
    setWantResist(false);
    haveStampedSomething = false;
    mistakeCaught_ = false;
    wantLeaveEarly = false;
    confiscatedPaperIds_.clear();
    haveRunApprovedDeniedResponses_ = false;
    // Each emptying takes one off, and snapshots are allowed again at zero: a count of 2 holds
    // them off until the booth has emptied twice. The test keeps the count from going negative.
    if (preventStashCount_ > 0) --preventStashCount_;
}

void BoothEngine::welcomeTraveler() {
    // A special traveller is not called in with this line, but he still counts in numTravelers.
    if (env.traveler && !env.traveler->isSpecial()) speak(env.run.db.lang.text("kestrova"), true);
    ++numTravelers;
}

void BoothEngine::playIntro() {
    applyTravelerResponseOps("Intro-Before");
    // The default intro plays only for a traveller without an Intro-Replace of his own. The
    // responses before and after it are tried in either case.
    if (!applyTravelerResponseOps("Intro-Replace")) applyDefaultResponseOps("Intro");
    applyTravelerResponseOps("Intro-After");
}

void BoothEngine::seeTravelerOff() {
    // Holds a share in the traveller, so that he outlives the scripts run below even if they clear
    // him from the environment.
    const std::shared_ptr<const Traveler> traveler = env.traveler;
    if (!traveler) return;
    if (traveler->confiscatedPassportAtSomePoint && !traveler->gaveStampedPassport) {
        applyNow(Op::SetFact{"Traveler/PassportConfiscated", "YES"});
    }
    if (wantResist_) return;

    // The flag is set before the responses run, so a repeated or nested call gives no second
    // verdict during the visit. The Leave response is not covered by it.
    if (!std::exchange(haveRunApprovedDeniedResponses_, true)) {
        const bool approved = givenApproval().isApproved();
        const std::string_view verdict = approved ? "Approved" : "Denied";
        const bool answeredVerdict = applyTravelerResponseOps(verdict);
        // Both responses are tried before the results are combined; inside the condition, a short
        // circuit could skip the second. The default follows only when neither exists, and an
        // approved special traveller goes without it, while a denied one does get it.
        const bool answeredEither = applyTravelerResponseOps("ApprovedDenied");
        if (!answeredVerdict && !answeredEither && !(approved && traveler->isSpecial())) {
            applyDefaultResponseOps(verdict);
        }
    }
    // Asked again because the verdict's scripts may have made him resist in the meantime.
    if (!wantResist_) applyTravelerResponseOps("Leave");
}

}  // namespace kestrova
