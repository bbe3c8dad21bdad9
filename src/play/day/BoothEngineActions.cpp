// What the engine makes of the player's deeds.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/StringUtil.h"
#include "app/Tweener.h"
#include "data/Db.h"
#include "data/script/OpHelper.h"
#include "play/day/BoothEngine.h"
#include "play/day/Day.h"
#include "play/day/Traveler.h"

namespace kestrova {
namespace {

// Screws and wires are both counted with this, so their indexes run from 0 to 3.
constexpr int kNumBombParts = 4;

std::string screwPath(int index) {
    return fmt::format("TimeBomb/Screw{}", index);
}

std::string wirePath(int index) {
    return fmt::format("TimeBomb/Wire{}", index);
}

// A Passport held by Jan Novak of Xland gets the id PASSPORT-JAN-NOVAK-XLAND, and with no owner it
// is plain PASSPORT.
std::string makeConfiscatedId(const PaperDef& def, const Traveler* owner) {
    if (!owner) return StringUtil::toUpper(def.id);
    return StringUtil::toUpper(
        fmt::format("{}-{}-{}-{}", def.id, owner->name.first, owner->name.last, owner->nationality));
}

}  // namespace

// A disabled tool ignores the click, and DENIALREASON returns with its button still enabled. The
// others are switched off before their reaction runs, so that a response which enables the tool
// again has the last word.
void BoothEngine::clickAction(EngineAction action) {
    if (!getEnabled(action) || action == EngineAction::DENIALREASON) return;
    setEnabled(action, false);

    if (action == EngineAction::FINGERPRINT) {
        applyNow(Op::AddPaper{"IdentityRecord"}, Op::AddPaper{"FingerprintsBlank"});
    } else if (action == EngineAction::DETAIN) {
        if (env.traveler) env.traveler->detained = true;
        runAround("Detain", [this] { applyOps({Op::make(Op::Say{"ask-detain"}), Op::make(Op::Say{"detain"})}); });
    } else {
        runAround("Search", [this] { opQue.push(Op::make(Op::Say{"ask-search"})); });
    }
}

/// The traveller's script may replace the engine's reaction, or else add to it on either side.
void BoothEngine::runAround(const std::string& occasion, const std::function<void()>& ownReaction) {
    // A Replace response ends the matter even if its conditions leave no step to run, because
    // applyTravelerResponseOps tells whether a response was found and not whether it did anything.
    // Before and After are then skipped as well.
    if (applyTravelerResponseOps(occasion + "-Replace")) return;
    applyTravelerResponseOps(occasion + "-Before");
    ownReaction();
    applyTravelerResponseOps(occasion + "-After");
}

void BoothEngine::printSearchPhoto() {
    applyNow(Op::AddPaper{"Photo"});
}

void BoothEngine::interrogateFactPaths(std::span<const std::string> factPaths, OpPtr debugForceOp) {
    // An op handed in by the caller wins over the lookup, and the fact paths are then not
    // consulted.
    const OpPtr discrepancy = debugForceOp ? std::move(debugForceOp) : env.getOpForInvalidFactPaths(factPaths);
    const OpList* ops = OpHelper::getRunOps(discrepancy, "Interrogate");
    // A discrepancy without Interrogate steps changes nothing, and the denial reason tool is not
    // switched on for it either.
    if (!ops) return;
    if (day.hasFeature(Feature::DENIAL_REASON)) setEnabled(EngineAction::DENIALREASON, true);

    // Steps that enable the button Detain give two occasions, the general "Interrogate" and then
    // "Interrogate-Detain", so a script can answer either.
    std::vector<std::string> occasions{"Interrogate"};
    for (const std::string& button : OpHelper::getEnableButtonIds(*ops)) occasions.push_back("Interrogate-" + button);

    for (const std::string& occasion : occasions) applyTravelerResponseOps(occasion + "-Before");
    const auto replaces = [this](const std::string& occasion) {
        return applyTravelerResponseOps(occasion + "-Replace");
    };
    // The search stops at the first Replace response found, so at most one of them runs and the
    // general occasion is tried first. Unlike in runAround, the Before and After responses run
    // even when the steps are replaced.
    if (std::ranges::none_of(occasions, replaces)) applyOps(*ops);
    for (const std::string& occasion : occasions) applyTravelerResponseOps(occasion + "-After");
}

void BoothEngine::stampPaper(std::string_view idWithIndex, StampApprovalKind approvalType) {
    // Denying a traveller who has no errors, or approving one who has, raises the flag. A later
    // stamp that puts it right does not lower it here, which is why getCitationReasons also
    // compares the final approval with the errors.
    if ((approvalType == StampApprovalKind::DENIED) != env.hasErrors()) mistakeCaught_ = true;
    StampApproval approval = getPaperApproval(idWithIndex);
    approval.set(approvalType);
    setPaperApproval(idWithIndex, approval);
    haveStampedSomething = true;
    day.incStat("NumStamps");
}

// An id that is not on the desk gives a blank approval, so callers need no check of their own.
StampApproval BoothEngine::getPaperApproval(std::string_view idWithIndex) const {
    const EnginePaper* paper = findEnginePaper(idWithIndex);
    return paper ? paper->getApproval(env) : StampApproval();
}

void BoothEngine::setPaperApproval(std::string_view idWithIndex, StampApproval approval) {
    if (const EnginePaper* paper = findEnginePaper(idWithIndex)) paper->setApproval(env, approval);
}

// Nothing can be handed back while the queue holds anything but speech. Papers meant for trade
// pass next, then those the traveller accepts by script, and the last line covers the ordinary
// return of his own papers.
bool BoothEngine::canGivePaperToTraveler(std::string_view idWithIndex) const {
    const EnginePaper* paper = findEnginePaper(idWithIndex);
    if (!opQue.hasOnlySayOps() || !paper) return false;
    const PaperDef& def = *paper->def;
    if (def.tradeForPaperId) return true;

    if (env.traveler) {
        // For an envelope, the traveller's consent is asked first under the id of the paper inside
        // and then under the envelope's own id.
        const std::string_view inEnvelope = day.findConfiscatedIdForPaperIdWithIndex(idWithIndex);
        if (!inEnvelope.empty() && env.traveler->canGivePaper(inEnvelope)) return true;
        if (env.traveler->canGivePaper(def.id)) return true;
    }
    // Once anything has been stamped, a paper of his that takes no stamp can go back at once,
    // while a stampable one must itself be approved or denied.
    return haveStampedSomething && def.fromTraveler && (!def.stampable || paper->getApproval(env).isApprovedOrDenied());
}

void BoothEngine::givePaperToTraveler(std::string idWithIndex) {
    const EnginePaper* paper = findEnginePaper(idWithIndex);
    if (!paper) return;
    const PaperDef& def = *paper->def;
    // This copy of the pointer keeps the traveller alive to the end of the method, even if a
    // response run below changes env.traveler.
    const std::shared_ptr<Traveler> traveler = env.traveler;

    if (def.stampable && traveler) {
        // The paper's stamps are combined with what earlier papers brought, so the decision builds
        // up over several papers. The forced denial is set after that, on top of whatever the
        // stamps say.
        StampApproval approval = StampApproval::combine(paper->getApproval(env), givenApproval());
        if (traveler->forceDeny) approval.set(StampApprovalKind::DENIED);
        setGivenApproval(approval);
        if (idWithIndex == "Passport") traveler->gaveStampedPassport = true;
    }
    if (traveler && getPaperPoisoned(idWithIndex)) {
        traveler->poisoned = true;
        applyTravelerResponseOps("Poisoned");
    }
    if (traveler && def.tradeForPaperId) handOverInTrade(*def.tradeForPaperId);
    removePaper(idWithIndex);

    // The response for an envelope is named after the confiscated paper inside it, as in
    // Give-PASSPORT-JAN-NOVAK-XLAND, while another paper uses its plain id, as in Give-Passport.
    const std::string inEnvelope(day.findConfiscatedIdForPaperIdWithIndex(idWithIndex));
    applyTravelerResponseOps("Give-" + (inEnvelope.empty() ? def.id : inEnvelope));
}

void BoothEngine::handOverInTrade(const std::string& paperId) {
    constexpr double kTradeDelay = 2;

    OpList ops;
    if (const auto speechId = env.run.db.factLib.getPaperSayTrade(paperId)) ops.push_back(Op::make(Op::Say{*speechId}));
    ops.push_back(Op::make(Op::AddPaper{paperId}));
    // Without a tweener the trade happens at once through applyOps, where the speech and what
    // follows it still go through the queue.
    if (!tweenerForSlowMode_) return applyOps(ops);

    // The timer holds weak pointers, so it keeps neither the engine nor the traveller alive. If
    // either is gone, or another traveller stands in the booth by then, the trade is dropped.
    // Passing true applies the steps directly, since the wait is already over.
    const auto finishTrade = [ops, self = std::weak_ptr(self_), trader = std::weak_ptr(env.traveler)] {
        const auto alive = self.lock();
        BoothEngine* engine = alive ? *alive : nullptr;
        if (engine && engine->env.traveler && engine->env.traveler == trader.lock()) engine->applyOps(ops, true);
    };
    tweenerForSlowMode_->timer(finishTrade, kTradeDelay);
}

// Papers are filed by themselves only after the decision has been given, and only if their
// definition allows the filer and has no staying rule.
bool BoothEngine::shouldAutoConfiscatePaper(const PaperDef& def) const {
    return givenApproval().isApprovedOrDenied() && day.hasFeature(Feature::FILER) &&
           def.filerType == FilerType::CANFILER && def.stay == Stay::NONE;
}

// The seizure slip and the response belong to the first time. Later moves into the filer just
// update the list.
void BoothEngine::putPaperInFiler(std::string idWithIndex, bool firstTime) {
    const bool isPassport = idWithIndex == "Passport";
    if (isPassport && firstTime) applyNow(Op::AddPaper{"SeizureSlip"});
    // The id is added without a look for duplicates and removePaperFromFiler erases a single
    // entry, so the two calls must come in pairs. The judgement reads this list to see whether the
    // passport was taken.
    confiscatedPaperIds_.push_back(idWithIndex);
    if (isPassport && env.traveler) env.traveler->confiscatedPassportAtSomePoint = true;
    if (firstTime) applyTravelerResponseOps("Confiscated-" + idWithIndex);
}

void BoothEngine::removePaperFromFiler(std::string idWithIndex, bool firstTime) {
    // The response runs while the id is still on the list.
    if (firstTime) applyTravelerResponseOps("Unconfiscated-" + idWithIndex);
    const auto found = std::ranges::find(confiscatedPaperIds_, idWithIndex);
    if (found != confiscatedPaperIds_.end()) confiscatedPaperIds_.erase(found);
}

// Swaps a paper on the desk for an envelope and returns the envelope's id, or nothing if the paper
// is not there.
std::optional<std::string> BoothEngine::confiscatePaper(std::string idWithIndex) {
    const EnginePaper* paper = findEnginePaper(idWithIndex);
    if (!paper) return std::nullopt;

    // The index is worked out before the envelope exists, and AddPaper below must arrive at the
    // same one. With envelopes 0 and 1 present both get 2, so no other envelope may be added in
    // between, or the title would land on the wrong one.
    const std::string envelopeId =
        PaperDef::makeIdWithIndex("FilerEnvelope", env.getNextMultiPaperIndex("FilerEnvelope"));
    const std::string title = env.getPaperNameInFiler(idWithIndex);
    confiscatedPaperIds_.push_back(idWithIndex);
    day.addConfiscatedPaper({.id = makeConfiscatedId(*paper->def, env.traveler.get()),
                             .title = title,
                             .envelopePaperIdWithIndex = envelopeId,
                             .originalPaperIdWithIndex = idWithIndex,
                             .nation = env.traveler ? env.traveler->nationality : ""});
    // What is needed from the paper has been read by now, because the pointer may not outlast this
    // call.
    removePaper(idWithIndex);
    applyNow(Op::SetFact{envelopeId + "/Title", title}, Op::AddPaper{"FilerEnvelope"});
    return envelopeId;
}

bool BoothEngine::getPaperPoisoned(std::string_view idWithIndex) const {
    return env.facts.viewValueText(Fact::join(idWithIndex, "Poisoned")) == "YES";
}

// The powder facts are emptied and the flag is raised even when no paper is named.
void BoothEngine::setPaperPoisoned(std::optional<std::string> idWithIndex) {
    applyNow(Op::SetFact{"Poison/Powder1", ""}, Op::SetFact{"Poison/Powder2", ""});
    if (idWithIndex) env.applyOp(Op::make(Op::SetFact{*idWithIndex + "/Poisoned", "YES"}));
    justPoisonedTraveler = true;
}

// An empty text means the screw is out, and the order does not matter. With 0, 1 and 3 removed,
// screw 2 still gives false, and taking it out gives true.
bool BoothEngine::handleTimeBombUnscrew(int index) {
    applyNow(Op::SetFact{screwPath(index), ""});
    for (int screw = 0; screw < kNumBombParts; ++screw) {
        if (!env.facts.viewValueText(screwPath(screw)).empty()) return false;
    }
    applyTravelerResponseOps("TimeBomb-Opened");
    return true;
}

TimeBombWireResult BoothEngine::handleTimeBombCutWire(int index) {
    applyNow(Op::SetFact{wirePath(index), ""});
    // Wires must be cut in rising order. Cutting wire 2 while 0 or 1 still has a text explodes the
    // bomb, and wire 3 after 0, 1 and 2 disarms it.
    for (int wire = 0; wire < index; ++wire) {
        if (!env.facts.viewValueText(wirePath(wire)).empty()) return TimeBombWireResult::EXPLODE;
    }
    if (index < kNumBombParts - 1) return TimeBombWireResult::NONE;
    applyTravelerResponseOps("TimeBomb-Disarmed");
    return TimeBombWireResult::DISARM;
}

void BoothEngine::handlePaperCustomLinkClicked(std::string_view paperId, std::string_view linkId) {
    applyTravelerResponseOps(fmt::format("LinkClicked-{}-{}", paperId, linkId));
}

void BoothEngine::closeShutter() {
    // The exchange sets the mark before the response runs, so closing the shutter again with the
    // same traveller has no effect.
    if (env.traveler && !std::exchange(env.traveler->haveClosedShutter, true)) applyTravelerResponseOps("ShutterClose");
}

void BoothEngine::incrementTravelerIdleTime(double dt) {
    constexpr double kPatience = 15;

    if (!env.traveler) return;
    double& idleTime = env.traveler->idleTime;
    // The response runs on the step that crosses the limit: going from 14.9 to 15.1 sets it off,
    // and the next step starts above 15 and does not.
    const bool wasPatient = idleTime < kPatience;
    idleTime += dt;
    if (wasPatient && idleTime >= kPatience) applyTravelerResponseOps("Impatient");
}

// Besides naming the way out, this may raise preventStashCount_, so it is more than a query. The
// first matching case wins, which puts an approved bomb carrier ahead of the special characters,
// and those ahead of the poisoned.
std::string BoothEngine::getLeaveDir() {
    constexpr int kRestOfDay = 10000;
    // The booth empties once before it asks, so this skips exactly one snapshot.
    constexpr int kNextSnapshot = 2;

    const std::string dir = givenApproval().isApproved() ? "right" : "left";
    if (!env.traveler) return dir;
    const Traveler& traveler = *env.traveler;

    if (traveler.hasBomb() && dir == "right") {
        preventStashCount_ = kRestOfDay;
        return "right-bomb";
    }
    if (traveler.special == "guardright") return "right-guard";
    if (traveler.special == "guardleft") return "left-guard";
    if (traveler.special == "boss") return "right-boss";
    if (traveler.poisoned) {
        preventStashCount_ = kRestOfDay;
        return dir + "-poisoned";
    }
    // A custom way out counts only if it agrees with the decision: "left-run" is passed over for
    // an approved traveller, who leaves by plain "right".
    if (traveler.customLeaveDir && traveler.customLeaveDir->starts_with(dir + "-")) {
        // Taking the larger value keeps a block for the rest of the day from being cut down to 2.
        preventStashCount_ = std::max(preventStashCount_, kNextSnapshot);
        return *traveler.customLeaveDir;
    }
    return dir;
}

}  // namespace kestrova
