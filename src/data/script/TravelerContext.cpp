/*
 * Turns a traveller's script into a spec in three stages: run the script, draw what it left open,
 * add the papers that its purpose and the day's rules call for. Running walks the script's lines
 * in order, each one changing the spec, so later lines and conditions see what earlier ones set.
 * Conditions read facts, the spec's own variables or chance. The context itself is not changed by
 * a run: all results go into the spec, and all chance comes from the caller's Rand.
 */
#include "data/script/TravelerContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ArrayUtil.h"
#include "app/ExpressionTester.h"
#include "app/Failure.h"
#include "app/Num.h"
#include "app/Probability.h"
#include "app/Rand.h"
#include "app/StringUtil.h"
#include "data/facts/FactSet.h"
#include "data/facts/WorldDef.h"
#include "data/script/OpHelper.h"
#include "data/script/TravelerLib.h"

namespace kestrova {
namespace {

/// Far more includes or fallbacks in a row than any script needs: reaching it means that they form a circle.
constexpr int kMaxChainLength = 64;

// No value means that the variable must be absent, not empty, because later steps draw a value
// only for absent ones.
void setOrErase(StringMap& vars, const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        vars[name] = *value;
    } else {
        vars.erase(name);
    }
}

/// The choices of an "=" line are its child lines, "x weight value", or else its own tokens, "value" or "value:weight".
void addChoices(Probability& probability, const Node& line) {
    // "x 3 red" adds "red" with weight 3. Each child needs the "x" and a weight that is a number
    // other than 0.
    for (const Node& choice : line.nodes) {
        const double weight = Num::parseFloat(choice.param(1));
        if (choice.param(0) != "x" || weight == 0 || std::isnan(weight)) {
            throw Failure("Invalid choice: " + choice.joinParams());
        }
        probability.addChoice(choice.joinParams(2), weight);
    }
    // Child lines win: once there are some, the line's own tokens are not read.
    if (!line.nodes.empty()) return;

    for (size_t i = 2; i < line.params.size(); ++i) {
        const std::string& choice = line.params[i];
        // The last colon splits off the weight, so "a:b:2" is the value "a:b" with weight 2, and
        // "red" alone has weight 1. A value that holds a colon therefore needs a weight written
        // behind it.
        const size_t colon = choice.rfind(':');
        const double weight = colon == std::string::npos ? 1 : Num::parseFloat(choice.substr(colon + 1));
        if (std::isnan(weight)) throw Failure("Invalid choice: " + choice);
        probability.addChoice(choice.substr(0, colon), weight);
    }
}

void assignVar(Rand& rand, const Node& line, StringMap& vars) {
    const std::string& name = line.param(1);
    Probability probability(rand);
    addChoices(probability, line);

    const int numChoices = probability.numChoices();
    // A line with a name and no choices takes the variable away again, which leaves it to be drawn
    // later if it is one that fillOpenVars handles.
    setOrErase(vars, name, numChoices == 0 ? std::nullopt : probability.select());
    if (name != "error") return;

    // The flag is stored among the variables, where TravelerSpec::errorWasSetRandomly looks for
    // it.
    const std::string setRandomly(TravelerSpec::kVarErrorSetRandomly);
    if (numChoices == 0) vars.erase(setRandomly);
    if (numChoices > 1) vars[setRandomly] = "YES";
}

FactGroup readFactGroup(const Node& line) {
    FactGroup group{line.param(1), {}};
    // Each child line gives one path. The second field is left without a value.
    for (const Node& member : line.nodes) group.paths.push_back({member.param(0), std::nullopt});
    return group;
}

ErrorPtr readCustomError(const Node& line) {
    const auto groupId = line.hasParam(2) ? std::optional(line.param(2)) : std::nullopt;
    // No root is handed over here, so "INCLUDE" is not expanded in a custom error as it is in the
    // ">" responses.
    return std::make_shared<const Error>(line.param(1), groupId, OpHelper::makeOp(line));
}

}  // namespace

TravelerSpec TravelerContext::makeTravelerSpec(Rand& rand, std::string_view travelerId) const {
    TravelerSpec spec = runScript(rand, std::string(travelerId));
    // A fallback replaces the whole spec, so nothing that the first script set survives. The new
    // script may name a fallback in turn. As many as 64 are followed, and the next one throws.
    for (int length = 0; const std::optional<std::string> fallback = spec.var("fallback"); ++length) {
        if (length == kMaxChainLength) throw Failure("Traveler falls back on itself: " + *fallback);
        spec = runScript(rand, *fallback);
    }
    // This must come before the automatic papers, which are looked up by a purpose that may only
    // be drawn here.
    fillOpenVars(rand, spec);
    if (spec.var("MANUALPAPERS") != "true") addAutoPapers(spec);
    return spec;
}

TravelerSpec TravelerContext::runScript(Rand& rand, std::string travelerId) const {
    const Node* script = travelerLib_.findTravelerNode(travelerId);
    if (!script) throw Failure("Traveler not found: " + travelerId);
    TravelerSpec spec;
    spec.id = std::move(travelerId);
    applyToSpec(rand, spec, *script, 0);
    return spec;
}

bool TravelerContext::applyToSpec(Rand& rand, TravelerSpec& spec, const Node& block, int depth) const {
    for (const Node& line : block.nodes) {
        // False travels up through every enclosing condition and include, so a BREAK ends the
        // whole script, not just the block that it stands in.
        if (!applyStatement(rand, spec, line, depth)) return false;
    }
    return true;
}

bool TravelerContext::applyStatement(Rand& rand, TravelerSpec& spec, const Node& line, int depth) const {
    const std::string& marker = line.param(0);
    const std::string& subject = line.param(1);
    std::vector<std::string>& papers = spec.initialPaperIds;

    if (marker == "BREAK") return false;
    // A condition that fails returns true: its block is skipped and the script goes on with the
    // next line. Depth stays the same, as it counts includes only.
    if (marker == "?") return !testConditional(rand, line, spec) || applyToSpec(rand, spec, line, depth);
    if (marker == "INCLUDE") {
        const Node* included = travelerLib_.findTravelerNode(subject);
        if (!included) throw Failure("Included traveler not found: " + subject);
        // The script itself runs at depth 0, so includes may nest 64 deep before this throws.
        // Without the limit a circle would recurse until the stack ran out.
        if (depth == kMaxChainLength) throw Failure("Traveler includes itself: " + subject);
        return applyToSpec(rand, spec, *included, depth + 1);
    }

    if (marker == "=") {
        assignVar(rand, line, spec.vars);
    } else if (marker == "+") {
        // Papers go in at the front: "+ A" followed by "+ B" gives B, A. Adding a paper twice
        // lists it twice.
        papers.insert(papers.begin(), subject);
    } else if (marker == "-") {
        // Takes out the first copy only, and does nothing when the paper is not listed.
        if (const auto paper = std::ranges::find(papers, subject); paper != papers.end()) papers.erase(paper);
    } else if (marker == "MANUALPAPERS") {
        spec.vars[marker] = "true";
    } else if (marker == "(") {
        spec.customFactGroups.push_back(readFactGroup(line));
    } else if (marker == "*") {
        spec.customError = readCustomError(line);
    } else if (marker == ">") {
        // The root lets an "INCLUDE" inside the response find any top-level block of the library.
        spec.responseOps.push_back(OpHelper::makeOp(line, &travelerLib_.getRootNode()));
    } else {
        throw Failure("Unknown block node: " + line.joinParams());
    }
    return true;
}

bool TravelerContext::testConditional(Rand& rand, const Node& line, const TravelerSpec& spec) const {
    return ExpressionTester::testWithGlue(line.params, 1, [&](const std::string& lhs) {
        // Every call draws anew, so one result cannot be shared between two conditions.
        if (lhs == "RANDOM100") return std::to_string(rand.below(100));
        // A "/" marks a fact path, which throws when it is outside the day and the story. An unset
        // variable reads as empty text instead.
        return StringUtil::contains(lhs, "/") ? expandExpressionLhs(lhs) : spec.varOrEmpty(lhs);
    });
}

std::string TravelerContext::expandExpressionLhs(std::string_view lhs) const {
    if (lhs.starts_with("Day/")) return dayFacts_.getValueText(lhs);
    if (lhs.starts_with("Game/") || lhs.starts_with("Night/")) return storyFacts_.getValueText(lhs);
    throw Failure("Invalid TravelerContext lhs: " + std::string(lhs));
}

std::string_view TravelerContext::getDayRules() const {
    return dayFacts_.viewValueText("Day/Rules");
}

// The order matters: the nation is settled before the purpose and the issuing city, which depend
// on it, and the purpose before the duration.
void TravelerContext::fillOpenVars(Rand& rand, TravelerSpec& spec) const {
    StringMap& vars = spec.vars;
    if (!vars.contains("nation")) vars["nation"] = world_.getRandomNationality(rand, spec.var("purpose"));
    const std::string nation = vars["nation"];

    // An absent purpose and the word "random" mean the same. If the world offers none, the
    // variable is erased, so "random" never stays behind as a purpose.
    if (spec.var("purpose").value_or("random") == "random") {
        setOrErase(vars, "purpose", world_.getRandomPurpose(rand, nation, getDayRules()));
    }
    if (!vars.contains("job")) vars["job"] = world_.getRandomJob(rand);
    if (!vars.contains("district")) vars["district"] = world_.getRandomDistrict(rand);
    // The purpose is read again here because it may just have been drawn.
    if (!vars.contains("duration")) setOrErase(vars, "duration", world_.getRandomDuration(rand, spec.var("purpose")));

    const std::optional<std::string> city = spec.var("issuingCity");
    // Scripts write a city of several words with hyphens: "New-Dover" becomes "New Dover".
    vars["issuingCity"] = city ? StringUtil::replace(*city, "-", " ") : world_.getRandomIssuingCity(rand, nation);

    if (vars.contains("gender")) {
        // Records that the script chose the gender, which could not be told from a drawn one
        // afterwards.
        vars["genderForced"] = "YES";
    } else {
        vars["gender"] = rand.random() > 0.5 ? "M" : "F";
    }
}

void TravelerContext::addAutoPapers(TravelerSpec& spec) const {
    std::vector<std::string>& papers = spec.initialPaperIds;
    for (const std::string& id : world_.getAutoPaperIds(spec.varOrEmpty("purpose"), getDayRules())) {
        // Papers that the script already added are not doubled. Each new one goes to the front, so
        // automatic papers P, Q before a listed X end up as Q, P, X.
        if (!ArrayUtil::contains(papers, id)) papers.insert(papers.begin(), id);
    }
}

}  // namespace kestrova
