/*
 * Ties a paper on the desk to its definition. Its stamps are kept not here but in the booth's
 * facts, under idWithIndex.
 */
#include "play/day/EnginePaper.h"

#include "data/paper/PaperDef.h"
#include "play/day/BoothEnv.h"

namespace kestrova {

EnginePaper::EnginePaper(const PaperDef& def, int multiPaperIndex)
    : def(&def), idWithIndex(PaperDef::makeIdWithIndex(def.id, multiPaperIndex)), multiPaperIndex(multiPaperIndex) {}

const std::string& EnginePaper::id() const {
    return def->id;
}

StampApproval EnginePaper::getApproval(const BoothEnv& env) const {
    if (!def->stampable) return {};
    return StampApproval::fromString(env.facts.viewValueText(idWithIndex + "/Approval"));
}

// Goes through applyOp, not straight to the facts; an unstampable paper is passed over without an
// error.
void EnginePaper::setApproval(BoothEnv& env, StampApproval approval) const {
    if (def->stampable) env.applyOp(Op::make(Op::SetFact{idWithIndex + "/Approval", approval.toString()}));
}

}  // namespace kestrova
