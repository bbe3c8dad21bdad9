// How the environment makes a traveller, and what the operations of scripts do to it.

#include <utility>

#include <fmt/format.h>

#include "app/ExpressionTester.h"
#include "app/Num.h"
#include "app/Pattern.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/Db.h"
#include "data/script/OpHelper.h"
#include "data/script/TravelerSpec.h"
#include "play/Settings.h"
#include "play/day/BoothEnv.h"
#include "play/day/Day.h"
#include "play/day/Traveler.h"

namespace kestrova {
namespace {

ActionResult changed(ActionResult::Kind kind, std::string_view path) {
    return {kind, std::string(Fact::getPaperId(path))};
}

void traceCustomGroup(const FactGroup& group) {
    if (!Trace::showVerbose) return;
    std::vector<std::string> paths;
    for (const FactGroupPath& member : group.paths) paths.push_back(member.path);
    Trace::verbose("BoothEnv", "Custom fact group = {}", StringUtil::join(paths, ", "));
}

/// Nothing while the search may go on; a null node when a BREAK has ended it.
std::optional<const Node*> findDefaultResponse(const BoothEnv& env, const Node& block, std::string_view opId) {
    // The lines are tried in order, so the first match wins. A "?" line opens a nested block that
    // is searched only if its condition holds.
    for (const Node& line : block.nodes) {
        const std::string& marker = line.param(0);
        if (marker == ">" && line.param(1) == opId) return &line;
        if (marker == "BREAK") return nullptr;
        if (marker == "?" && env.testCondition(line.params, 1)) {
            // An optional that holds null also counts as found here, so a BREAK inside a nested
            // block ends the outer search as well.
            if (const auto found = findDefaultResponse(env, line, opId)) return found;
        }
    }
    return std::nullopt;
}

}  // namespace

// The order matters: the spec must exist before its error context, and the error before the
// traveller, who is built with it. Errors are applied last, when the last traveller's facts are
// gone and the new papers have been added.
void BoothEnv::makeNewTraveler() {
    const TravelerSpec spec = day.makeTravelerSpec();
    forgetLastTraveler();
    factGroups_ = factLib().getFactGroups(spec.varOrEmpty("nation"));

    ErrorContext context = day.makeErrorContext(spec);
    const std::optional<std::string> errorIdPatterns = spec.var("error");
    const ErrorPtr chosenError = errorIdPatterns ? errorMaker_.makeError(*errorIdPatterns, context) : nullptr;
    traveler = std::make_shared<Traveler>(run.db, rand, *run.faceCycler, run.nameCycler, spec, chosenError,
                                          day.criminals, run.settings.nudity());
    if (Trace::showVerbose) Trace::verbose("BoothEnv", "New Traveler:\n{}", traveler->getDescription());
    // A negative index means that he is no wanted man. The mark keeps `Criminal::selectRandom`
    // from drawing the same face for a later traveller, unless it is pinned to him.
    if (traveler->criminalIndex >= 0) day.criminals[traveler->criminalIndex].used = true;

    for (const FactGroup& group : traveler->customFactGroups) {
        traceCustomGroup(group);
        factGroups_.push_back(factLib().getExpandedFactGroup(group, traveler->nationality));
    }
    for (const char* pseudoPaperId : {"Traveler", "Speech", "Booth"}) addPaper(pseudoPaperId);
    for (const std::string& paperId : traveler->initialPaperIds) addPaper(paperId);

    const ErrorPtr mainError = traveler->modifiedError;
    applyError(mainError);
    // Only a randomly set error may get a companion; an error fixed by the script stays alone, and
    // so does one whose script sets "preventAdditionalError".
    if (mainError && spec.errorWasSetRandomly() && !spec.var("preventAdditionalError")) {
        // This call also changes `context`, and the added filter and ignored group are still in it
        // when the always errors are looked up below.
        const ErrorPtr additional = makeAdditionalError(*mainError, context);
        if (additional) Trace::verbose("BoothEnv", "Additional error: {}", additional->id);
        applyError(additional);
    }
    for (const ErrorPtr& error : run.db.errorLib.getAlwaysErrorsForContext(context)) applyError(error);
}

// Resets what belongs to one traveller, but leaves `traveler` itself pointing at the old one until
// the new one is assigned. Persisting papers stay in the map, and their ids are listed in
// `hadPaperIds_`.
void BoothEnv::forgetLastTraveler() {
    facts = getPersistingFacts();
    hadPaperIds_.clear();
    for (auto paper = paperInfos_.begin(); paper != paperInfos_.end();) {
        if (factLib().getPaperPersists(paper->second.id)) {
            // Both branches must move the iterator on: the postfix step reads the old entry after
            // advancing, and `erase` returns the entry that follows.
            hadPaperIds_.push_back(paper++->second.id);
        } else {
            paper = paperInfos_.erase(paper);
        }
    }
    appliedErrors_.clear();
    invalidFacts_.clear();
    confusingFactPaths_.clear();
    clearedConfusionPaths_.clear();
    transcriptFactPaths_.clear();
}

/// A paper that is kept back, or a slip of the tongue, is cleared up by asking; so it may hide something worse.
ErrorPtr BoothEnv::makeAdditionalError(const Error& mainError, ErrorContext& context) {
    context.addToFilter("ADDITIONAL");
    context.ignoreGroupIds.push_back(mainError.groupId);

    // Yields null when the draw misses the chance, which `applyError` accepts.
    const auto drawIf = [this](std::string_view chanceName, const ErrorContext& fitting) {
        const bool wanted = rand.random() < Num::parseFloat(factLib().getMiscAttribute(chanceName));
        return wanted ? errorMaker_.makeError("<generic>", fitting) : nullptr;
    };
    if (const auto hiddenPaperId = mainError.getHiddenPaperId()) {
        // The new context lists just the hidden paper, so the second error is sought there and not
        // among the papers in view.
        return drawIf("hiddenAdditionalErrorPerc", ErrorContext{{*hiddenPaperId}, context.data});
    }
    return mainError.isSpeechError() ? drawIf("speechAdditionalErrorPerc", context) : nullptr;
}

// Null is allowed, so callers can pass on the result of a draw that gave nothing.
void BoothEnv::applyError(const ErrorPtr& error) {
    if (!error) return;
    appliedErrors_.push_back(error);
    for (const OpPtr& op : error->ops) applyOp(op);
}

// Carries out one operation and reports what changed. An operation of a kind not handled here
// changes nothing and gives a default result.
ActionResult BoothEnv::applyOp(const OpPtr& op) {
    using Kind = ActionResult::Kind;
    if (Trace::showVerbose) OpHelper::dumpToTrace(*op);

    if (const auto* speech = op->as<Op::Say>()) return say(speech->speechId);
    if (const auto* add = op->as<Op::AddPaper>()) {
        addPaper(add->paperId);
        saveStayingPaperIds();
        return {Kind::ADDEDPAPER, add->paperId};
    }
    if (const auto* remove = op->as<Op::RemovePaper>()) return removePaper(remove->paperId);
    if (const auto* invalidate = op->as<Op::InvalidateFact>()) return invalidateFact(op, invalidate->factPath);
    if (const auto* validate = op->as<Op::ValidateFact>()) {
        setFactValid(validate->factPath);
        // Making "Visible" valid brings a held-back paper to light, so it is reported as an added
        // paper and not as changed facts.
        const bool showsPaper = Fact::getFactId(validate->factPath) == "Visible";
        return changed(showsPaper ? Kind::ADDEDPAPER : Kind::UPDATEDFACTS, validate->factPath);
    }
    if (const auto* set = op->as<Op::SetFact>()) {
        setFactValue(set->factPath, evaluateSetFact(*set));
        return changed(Kind::UPDATEDFACTS, set->factPath);
    }
    return {};
}

ActionResult BoothEnv::say(std::string_view speechId) {
    constexpr int kNumPageTurns = 2;

    const Speech speech = getSpeech(speechId);
    if (!speech.text.empty()) {
        // The number is the list's size before the push below, so "Transcript/Speech0" goes with
        // entry 0. Swapping the two steps would break `getTranscriptFactPath`. An "@" in front
        // marks the inspector's words.
        facts.setValueText(fmt::format("Transcript/Speech{}", transcriptFactPaths_.size()),
                           (speech.fromInspector ? "@" : "") + speech.text);
        transcriptFactPaths_.push_back(speech.factPath);
        // A page turn appears once there is a page after it: two pages set "NextPage0", three also
        // set "NextPage1", and further pages add none.
        for (int page = 0; page < kNumPageTurns && page + 1 < getTranscriptPageCount(); ++page) {
            facts.setValueText(fmt::format("Transcript/NextPage{}", page), "TranscriptNext.png");
        }
    }
    return {.kind = ActionResult::Kind::SPEAK,
            .text = speech.text,
            .fromTraveler = !speech.fromInspector,
            .pauseAfter = speech.pauseAfter};
}

// A leading "~" is a mark and not part of the path: "~Passport/Name" makes "Passport/Name"
// invalid, then gives it a newly made value and lists it as confusing.
ActionResult BoothEnv::invalidateFact(const OpPtr& op, std::string_view scriptPath) {
    const bool confusing = scriptPath.starts_with('~');
    const std::string path(scriptPath.substr(confusing ? 1 : 0));
    setFactInvalid(path, op);
    if (confusing) {
        setFactValue(path, makeFactValue(path, false, true));
        confusingFactPaths_.push_back(path);
    }
    return changed(ActionResult::Kind::UPDATEDFACTS, path);
}

FactValue BoothEnv::evaluateSetFact(const Op::SetFact& op) const {
    // A value with a slash is tried as the path of another fact. If there is no such fact, it is
    // kept as plain text.
    if (StringUtil::contains(op.value, "/")) {
        const FactValue* source = getFactValue(op.value);
        if (!source) return FactValue(op.value);
        // A name is formatted anew for the target fact, which may show it differently from the
        // source. Other facts hand over their text as it is.
        const std::string text =
            source->name ? source->name->getFormatted(factLib().getFactFormat(op.factPath).value_or("")) : source->text;
        return FactValue(factLib().getFactPrefix(op.factPath) + text, source->name);
    }
    // With a current value of 4, "++3" gives 7 and "--3" gives 1. A step that can't be read counts
    // as 0.
    if (op.value.starts_with("++") || op.value.starts_with("--")) {
        const double step = readFactInt(op.value.substr(2)).value_or(0);
        const double current = scopeOf(op.factPath).getValueInt(op.factPath);
        return FactValue::makeInt(Num::toInt(op.value.starts_with('+') ? current + step : current - step));
    }
    return FactValue(op.value);
}

std::optional<OpList> BoothEnv::getDefaultRunOps(std::string_view opId) const {
    const TravelerLib& travelerLib = run.db.travelerLib;
    const Node* defaults = travelerLib.getDefaultNode();
    // `value_or` turns "nothing found" into null, the same as a BREAK, so the caller gets no
    // operations in either case.
    const Node* response = defaults ? findDefaultResponse(*this, *defaults, opId).value_or(nullptr) : nullptr;
    if (!response) return std::nullopt;
    return *OpHelper::getRunOps(OpHelper::makeOp(*response, &travelerLib.getRootNode()));
}

// `start` skips tokens that are not part of the condition: the "?" of a script line, or the whole
// match that comes before the groups of a pattern.
bool BoothEnv::testCondition(std::span<const std::string> tokens, int start) const {
    return ExpressionTester::testWithGlue(tokens, start,
                                          [this](const std::string& lhs) { return expandExpressionLhs(lhs); });
}

// With blanks the expression is split at them, respecting quotes. Without, the pattern cuts it up:
// "a>=3" becomes "a", ">=" and "3". If the pattern finds no comparison, the result is false.
bool BoothEnv::testExpression(std::string_view expression) const {
    if (StringUtil::contains(expression, " ")) return testCondition(StringUtil::splitQuoted(expression));

    static const Pattern kComparison = Pattern::ignoringCase(R"(([^ <>!=]+)\s*((?:has|!has|[<>!=]+))\s*([^ <>!=]+))");
    const auto match = kComparison.find(expression);
    return match && testCondition(match->groups, 1);
}

}  // namespace kestrova
