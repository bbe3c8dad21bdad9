// How the engine runs responses, paces their speech and carries out their commands.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/Failure.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/paper/PaperDef.h"
#include "data/script/OpHelper.h"
#include "play/day/BoothEngine.h"
#include "play/day/Day.h"
#include "play/day/Traveler.h"

namespace kestrova {
namespace {

/// What follows the command word; nothing for another command.
std::optional<std::string> argumentOf(std::string_view command, std::string_view word) {
    // "News fire" gives "fire", and a bare "News" gives an empty text, which still counts as a
    // match. Just the beginning is compared, so the order of the tests in runCommand matters.
    if (!command.starts_with(word)) return std::nullopt;
    return StringUtil::trim(command.substr(word.size()));
}

}  // namespace

// Gathers what a batch did, so that the listeners hear of it after the whole batch has run and not
// between its steps.
struct BoothEngine::BatchChanges {
    bool anyAdded = false;
    std::vector<std::string> removedIds;
    std::vector<std::string> changedIds;
};

// Returns whether the traveller has a response of this name, which callers use to choose between
// his reaction and their own.
bool BoothEngine::applyTravelerResponseOps(std::string_view id) {
    const OpList* ops = env.traveler ? env.traveler->getResponseRunOps(id) : nullptr;
    if (!ops) return false;
    Trace::verbose("BoothEngine", "Traveler Response: {}", id);
    runResponse(id, *ops);
    return true;
}

bool BoothEngine::applyDefaultResponseOps(std::string_view id) {
    const std::optional<OpList> ops = env.traveler ? env.getDefaultRunOps(id) : std::nullopt;
    if (!ops) return false;
    Trace::verbose("BoothEngine", "Default Response: {}", id);
    runResponse(id, *ops);
    return true;
}

void BoothEngine::runResponse(std::string_view id, const OpList& ops) {
    constexpr int kMaxResponseDepth = 32;

    // This counts responses running inside one another, up to 32 deep. Steps put in the queue run
    // later from applyNextQuedOp and do not add to the depth of the response that queued them.
    if (responseDepth_ == kMaxResponseDepth) throw Failure(fmt::format("Response calls itself: {}", id));
    ++responseDepth_;
    applyOps(ops);
    --responseDepth_;
}

// Flattens the conditional blocks before the batch begins. All conditions are therefore tested
// against the state before its first step, and a fact set by one step cannot switch on a later
// block of the same batch. A block whose condition fails, or that has none, is left out.
OpList BoothEngine::expandConditionalOps(const OpList& ops) const {
    OpList expanded;
    for (const OpPtr& op : ops) {
        const auto* block = op->as<Op::RunSteps>();
        if (!block) {
            expanded.push_back(op);
        } else if (block->isConditional() && env.testCondition(StringUtil::splitQuoted(block->id.substr(1)))) {
            Trace::verbose("BoothEngine", "Applying conditional sub ops: {}", block->id);
            for (OpPtr& inner : expandConditionalOps(block->ops)) expanded.push_back(std::move(inner));
        }
    }
    return expanded;
}

void BoothEngine::applyOps(const OpList& ops, bool fromQue) {
    const OpList batch = expandConditionalOps(ops);

    // He is as good as gone, even if he has something to say first.
    for (const OpPtr& op : batch) {
        if (const auto* command = op->as<Op::EnableButton>(); command && command->buttonId == "Leave") disableTools();
    }

    BatchChanges changes;
    for (const OpPtr& op : batch) {
        // Speech goes to the queue, and whatever follows it must wait behind it. Of AddPaper, Say,
        // AddPaper the first runs at once if the queue is empty, and the other two are queued in
        // order.
        if (!fromQue && queueIfNotDue(op)) continue;
        if (const auto* command = op->as<Op::EnableButton>()) {
            // Stopping drops the rest of this batch but not what it has already queued, and the
            // changes made so far are still reported below.
            if (runCommand(command->buttonId) == Batch::Stop) break;
        } else {
            collect(env.applyOp(op), changes);
        }
    }
    reportChanges(changes);
}

bool BoothEngine::queueIfNotDue(const OpPtr& op) {
    if (!opQue.hasItems() && !OpHelper::isSay(*op)) return false;
    opQue.push(op, speechDelay());
    return true;
}

double BoothEngine::speechDelay() const {
    return env.traveler && env.traveler->slow ? kSlowSpeechDelay : kSpeechDelay;
}

bool BoothEngine::applyNextQuedOp(double time) {
    // One step is taken at a time. It must be marked as coming from the queue, or speech would be
    // put straight back. The result tells whether more is waiting.
    if (const OpPtr op = opQue.pop(time)) applyOps({op}, true);
    return opQue.hasItems();
}

void BoothEngine::speak(const std::string& text, bool fromInspector) {
    if (whenSpeak) whenSpeak(text, fromInspector);
}

void BoothEngine::collect(const ActionResult& result, BatchChanges& changes) {
    switch (result.kind) {
        case ActionResult::Kind::NONE: break;
        case ActionResult::Kind::ADDEDPAPER: changes.anyAdded = true; break;
        case ActionResult::Kind::REMOVEDPAPER: changes.removedIds.push_back(result.paperId); break;
        case ActionResult::Kind::UPDATEDFACTS:
            // Several facts changed on one paper lead to a single update.
            if (!ArrayUtil::contains(changes.changedIds, result.paperId)) changes.changedIds.push_back(result.paperId);
            break;
        case ActionResult::Kind::SPEAK:
            // A spoken line counts as a change to the transcript, so that its page is refreshed
            // with the rest.
            changes.changedIds.push_back("Transcript");
            speak(result.text, !result.fromTraveler);
            if (result.pauseAfter) opQue.delay(speechDelay());
            break;
    }
}

void BoothEngine::reportChanges(const BatchChanges& changes) {
    // The ids are gathered first, because a callback may change the desk.
    std::vector<std::string> updatedIds;
    for (const std::string& paperId : changes.changedIds) {
        for (const EnginePaper& paper : enginePapers_) {
            // The comparison is by id without index, so a change recorded under a plain id
            // refreshes every copy on the desk.
            if (paper.id() == paperId) updatedIds.push_back(paper.idWithIndex);
        }
    }
    for (const std::string& idWithIndex : updatedIds) {
        if (whenPaperPageUpdated) whenPaperPageUpdated(idWithIndex);
    }
    // New papers are laid out after the updates, so a paper that arrives in this batch gets no
    // separate update for facts set along with it.
    if (changes.anyAdded) addNewEnvPapers();
    for (const std::string& idWithIndex : changes.removedIds) dropEnginePaper(idWithIndex);
}

// Break and End stop the batch, and leaving does so if someone listens for it. The other commands
// let it go on.
BoothEngine::Batch BoothEngine::runCommand(const std::string& command) {
    constexpr std::string_view kCustom = "Custom";

    Trace::verbose("BoothEngine", "ENABLEBUTTON: {}", command);
    if (command == "Break") return Batch::Stop;
    if (command.starts_with("Leave")) return sendTravelerAway(command);
    if (const auto endId = argumentOf(command, "End")) {
        if (whenWantEnd) whenWantEnd(*endId);
        return Batch::Stop;
    }

    if (command.starts_with(kCustom)) {
        // "Custom Foo" passes on "Foo". For a bare "Custom" the start is capped at 6, the length
        // of the text, because substr throws if it starts beyond the end.
        if (whenWantCustomAction) whenWantCustomAction(command.substr(std::min(kCustom.size() + 1, command.size())));
    } else if (command == "Resist") {
        setWantResist(true);
        if (whenWantResist) whenWantResist();
    } else if (command == "Unresist") {
        setWantResist(false);
    } else if (const auto newsId = argumentOf(command, "News")) {
        day.addTravelerNews(*newsId);
    } else if (const auto eventId = argumentOf(command, "Night")) {
        day.addNightEvent(*eventId);
    } else if (const auto visitorId = argumentOf(command, "Tomorrow")) {
        day.addTomorrowVisitor(*visitorId);
    } else if (env.traveler) {
        // What is left over concerns the traveller, and is passed over when the booth is empty.
        runTravelerCommand(command);
    }
    return Batch::GoOn;
}

void BoothEngine::runTravelerCommand(std::string_view command) {
    const std::shared_ptr<Traveler> traveler = env.traveler;
    if (command == "Fingerprint") {
        // A blank form counts as well, so the tool is not offered again while the prints are still
        // to be taken.
        const bool taken = env.hasPaper("Fingerprints") || env.hasPaper("FingerprintsBlank");
        if (day.hasFeature(Feature::FINGERPRINT) && !taken) offerTool(EngineAction::FINGERPRINT, "Enable-Fingerprint");
    } else if (command == "Search") {
        if (day.hasFeature(Feature::SEARCH) && !env.hasPaper("Photo")) offerTool(EngineAction::SEARCH, "Enable-Search");
    } else if (command == "Detain") {
        // The detain button is offered once per traveller, and not at all if he cannot be
        // detained.
        if (!day.hasFeature(Feature::DETAIN) || traveler->haveDroppedDetainButton || !traveler->canDetain) return;
        offerTool(EngineAction::DETAIN, "Enable-Detain");
        traveler->haveDroppedDetainButton = true;
    } else if (const auto wanted = argumentOf(command, "Want")) {
        // The list is changed before the listener is called, so it can read the new state.
        traveler->addWantPaperId(*wanted);
        if (whenWantedPapersChanged) whenWantedPapersChanged();
    } else if (const auto refused = argumentOf(command, "Reject")) {
        traveler->addRejectPaperId(*refused);
        if (whenWantedPapersChanged) whenWantedPapersChanged();
    } else if (const auto paperId = argumentOf(command, "NoFiler")) {
        traveler->setNoFilerPaperId(*paperId);
    }
}

void BoothEngine::offerTool(EngineAction tool, std::string_view responseId) {
    setEnabled(tool, true);
    applyTravelerResponseOps(responseId);
}

BoothEngine::Batch BoothEngine::sendTravelerAway(std::string_view command) {
    if (command == "Leave Left") {
        // This sets the decision outright instead of adding to earlier stamps. The reason is
        // included so that a scripted denial is not cited for a missing one. A plain "Leave" keeps
        // the decision as it stands.
        setGivenApproval(StampApproval::combine(StampApproval(StampApprovalKind::DENIED),
                                                StampApproval(StampApprovalKind::REASONED)));
    } else if (command == "Leave Right") {
        setGivenApproval(StampApproval(StampApprovalKind::APPROVED));
    }
    if (wantResist_) applyTravelerResponseOps("Leave");
    wantLeaveEarly = true;
    // With no listener the flag is all that remains of the request, and the rest of the batch
    // runs.
    if (!whenWantLeaveEarly) return Batch::GoOn;
    whenWantLeaveEarly();
    return Batch::Stop;
}

}  // namespace kestrova
