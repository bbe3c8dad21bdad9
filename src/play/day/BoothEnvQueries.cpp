// The environment's answers to the automated player and to developers.

#include <algorithm>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/Failure.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/Db.h"
#include "play/StoryState.h"
#include "play/day/BoothEnv.h"
#include "play/day/Day.h"
#include "play/day/PaperInnerVisuals.h"
#include "play/day/Traveler.h"

namespace kestrova {
namespace {

/// The pair as the player would select it, or nothing when he cannot or need not.
std::optional<CorrelationPair> asInspectable(const BoothEnv& env, CorrelationPair pair) {
    // Two facts of one paper never make a pair here, even when one of them is wrong.
    if (Fact::getPaperId(pair.left) == Fact::getPaperId(pair.right)) return std::nullopt;
    for (std::string* end : {&pair.left, &pair.right}) {
        // Tested before the path may be cut down to its paper, because the answer belongs to the
        // full fact path.
        if (!env.run.db.factLib.getShouldNoticeError(*end)) return std::nullopt;
        // A seal that is not there is pointed out on the paper itself.
        if (env.autoGetFactPathIsMissingEmblem(*end)) end->resize(Fact::getPaperId(*end).size());
        // Comes after the shortening, so for a missing seal it is the paper, not the seal's fact,
        // that must be open to inspection.
        if (!env.autoCanInspectFactPath(*end)) return std::nullopt;
    }
    return pair;
}

void addInspectablePairs(const BoothEnv& env, std::string_view path, std::vector<CorrelationPair>& pairs) {
    for (const FactGroup& group : env.factGroups()) {
        for (const CorrelationPair& candidate : group.autoGetCorrelationPairs(path)) {
            const std::optional<CorrelationPair> pair = asInspectable(env, candidate);
            // Compared only after `asInspectable`, since shortening can make two different
            // candidates equal. `pairs` is carried over from call to call, so this also drops
            // repeats between errors.
            if (!pair || ArrayUtil::contains(pairs, *pair)) continue;
            // A pair with its ends swapped is the same comparison, so "A, B" keeps "B, A" out.
            if (!ArrayUtil::contains(pairs, CorrelationPair{pair->right, pair->left})) pairs.push_back(*pair);
        }
    }
}

void traceFacts(std::string_view heading, const FactSet& facts) {
    Trace::info("BoothEnv", "{}", heading);
    for (const auto& [path, value] : facts) Trace::info("BoothEnv", "{} = {}", path, value.text);
}

}  // namespace

int BoothEnv::findPageIndexWithFact(std::string_view idWithIndex, std::string_view factId) const {
    const IdAndIndex paper = PaperDef::getIdAndIndex(idWithIndex);
    const PaperDef* def = findPaperDef(paper.id);
    if (!def) return -1;
    // An empty fact id asks only whether the paper has a definition for this traveller: 0 means
    // yes, and the -1 above means no. Callers rely on this to tell an unknown paper from a fact
    // that no page shows.
    return factId.empty() ? 0 : PaperInnerVisuals::autoGetPageIndexForFactId(*this, *def, paper.index, factId);
}

bool BoothEnv::autoCanInspectFactPath(std::string_view factPath) const {
    const std::string_view paperId = Fact::getPaperId(factPath);
    // Facts of the booth itself need no page. The height is the exception and must pass one of the
    // tests below.
    if (paperId == "Booth" && factPath != "Booth/Height") return true;
    // Whatever a line of the transcript is about can be selected there, even if no paper shows it.
    if (ArrayUtil::contains(transcriptFactPaths_, factPath)) return true;
    return hasPaper(paperId) && getPaperIsVisible(paperId) &&
           findPageIndexWithFact(paperId, Fact::getFactId(factPath)) >= 0;
}

bool BoothEnv::autoGetFactPathIsMissingEmblem(std::string_view factPath) const {
    const std::string_view paperId = Fact::getPaperId(factPath);
    // Missing means that the paper is present and defined but none of its pages shows the emblem.
    // Without the test for 0, a paper with no definition would also count, as its -1 passes the
    // last test.
    return StringUtil::contains(factPath, "/Emblem/") && paperInfos_.contains(paperId) &&
           findPageIndexWithFact(paperId, "") == 0 && findPageIndexWithFact(paperId, Fact::getFactId(factPath)) < 0;
}

std::vector<CorrelationPair> BoothEnv::autoGetInspectableErrorPairs() const {
    std::vector<CorrelationPair> pairs;
    if (!traveler) return pairs;
    for (const InvalidFactInfo& invalid : invalidFacts_) {
        // May be null, and then only the invalid path itself is searched for pairs.
        const FactDef* def = factLib().findFact(invalid.path);
        const std::string_view wrongText = facts.viewValueText(invalid.path);
        for (const auto& [path, value] : facts) {
            // A wrong value can make other facts wrong too, so the pairs of those facts also
            // reveal the error.
            if (path == invalid.path || (def && def->getInvalidatesPath(wrongText, traveler->nationality, path))) {
                addInspectablePairs(*this, path, pairs);
            }
        }
    }
    return pairs;
}

std::optional<BoothEnv::PaperIdAndPageIndex> BoothEnv::autoGetPaperIdAndPageIndexWithFactPath(
    std::string_view factPath) const {
    std::string paperId(Fact::getPaperId(factPath));
    std::string factId(Fact::getFactId(factPath));
    // A spoken fact is shown by the mark that bears its line's index, counted from 0: the fourth
    // line becomes "Speech3" on the transcript. When several lines share a fact, `indexOf` settles
    // on one of them.
    if (const int line = ArrayUtil::indexOf(transcriptFactPaths_, factPath); paperId == "Speech" && line >= 0) {
        paperId = "Transcript";
        factId = fmt::format("Speech{}", line);
    }
    // Asks with an empty fact id first, so that an absent or undefined paper gives nothing, while
    // a known paper that does not show the fact still gives a page index of -1.
    if (!hasPaper(paperId) || findPageIndexWithFact(paperId, "") < 0) return std::nullopt;
    return PaperIdAndPageIndex{paperId, findPageIndexWithFact(paperId, factId)};
}

int BoothEnv::autoGetPageIndexWithLink(std::string_view paperId, std::string_view link) const {
    const auto paper = paperInfos_.find(paperId);
    const PaperDef* def = paper == paperInfos_.end() ? nullptr : findPaperDef(paper->second.id);
    // The paper must be present, as its index is taken from its entry and not parsed from the id.
    // An absent paper and one without a definition both give -1.
    return def ? PaperInnerVisuals::autoGetPageIndexWithLink(*this, *def, paper->second.multiPaperIndex, link) : -1;
}

bool BoothEnv::autoGetWantConfiscatePassport(int numEscapePassportsWanted) const {
    if (wantConfiscatePassport()) return true;
    if (!traveler || traveler->nationality != kEscapeNation || !canPutInFiler("Passport")) return false;
    // Adds the passports already counted in the story to those taken today, so today's are
    // included before the story's total takes them in.
    const auto count = run.storyState->facts.getValueInt("Night/NumEscapePassports") +
                       std::ranges::count_if(day.confiscatedPapers, &ConfiscatedPaper::isEscapePassport);
    // With three wanted, a count of 1 or 2 asks for another, while 0 and 3 do not. The first
    // passport must therefore come by way of `wantConfiscatePassport` or the story's own count.
    return count > 0 && count < numEscapePassportsWanted;
}

bool BoothEnv::debugIsErrorRelatedFactPath(std::string_view path) const {
    // One wrong member makes every path of its group related to the error, including those that
    // are right themselves.
    const auto isWrong = [this](const FactGroupPath& member) { return !isValid(member.proxiedPath()); };
    return std::ranges::any_of(factGroups_, [&](const FactGroup& group) {
        return group.hasPath(path) && std::ranges::any_of(group.paths, isWrong);
    });
}

std::vector<std::string> BoothEnv::debugGetInvalidFactPaths() const {
    std::vector<std::string> paths;
    for (const InvalidFactInfo& info : invalidFacts_) paths.push_back(info.path);
    return paths;
}

OpPtr BoothEnv::debugGetInvalidFactPathOp(std::string_view path) const {
    // Looks for exactly this path. A fact that is wrong only through another one gives null here,
    // although `isValid` denies it.
    const auto found = std::ranges::find(invalidFacts_, path, &InvalidFactInfo::path);
    return found == invalidFacts_.end() ? nullptr : found->op;
}

double BoothEnv::debugGetPaperExpirationDate(std::string_view idWithIndex) const {
    const auto paper = paperInfos_.find(idWithIndex);
    if (paper == paperInfos_.end()) throw Failure(fmt::format("Paper not present: {}", idWithIndex));
    return paper->second.expirationDate;
}

std::string BoothEnv::getDebugDescriptionForFactPath(std::string_view path) const {
    // Only the booth's own set is asked, so a path that belongs to the day or the story gives an
    // empty description.
    if (!facts.has(path)) return {};
    std::string description(path);
    for (const FactGroup& group : factGroups_) {
        // A fact may belong to several groups, and each adds its id: "path (a) (b)".
        if (group.hasPath(path)) description += " (" + group.id + ")";
    }
    return description;
}

void BoothEnv::traceAllFacts() const {
    constexpr std::string_view kRule = "----------------------------------";

    Trace::info("BoothEnv", "{}", kRule);
    traceFacts("ENV", facts);
    traceFacts("DAY", day.facts);
    // Holds the "Night/" facts as well as the "Game/" ones, since both belong to the story.
    traceFacts("GAME", run.storyState->facts);
    Trace::info("BoothEnv", "{}", kRule);
}

}  // namespace kestrova
