// What the environment answers to an inspection, and what it tells the judgement.

#include <algorithm>

#include "app/ArrayUtil.h"
#include "app/StringUtil.h"
#include "data/Db.h"
#include "play/day/BoothEnv.h"
#include "play/day/Day.h"
#include "play/day/Traveler.h"

namespace kestrova {

// Judges pairs of facts and the traveller's errors, for the inspection and for the decision that
// follows. A pair is looked up in the fact groups, and its proxied paths are tested against the
// invalid ones; values are not compared. The order of `invalidFacts_` matters, since it settles
// which error explains a discrepancy and how the citation's lines are sorted.
FactRelationship BoothEnv::getFactRelationship(std::string_view pathA, std::string_view pathB) const {
    using Kind = FactRelationship::Kind;
    for (const FactGroup& group : factGroups_) {
        if (!group.hasPath(pathA) || !group.hasPath(pathB)) continue;
        if (!isValid(group.getProxiedPath(pathA)) || !isValid(group.getProxiedPath(pathB))) return {Kind::DISAGREE};
        // The second value tells whether either path, as it was asked for, had a confusion that
        // has been cleared.
        return {Kind::AGREE, ArrayUtil::contains(clearedConfusionPaths_, pathA) ||
                                 ArrayUtil::contains(clearedConfusionPaths_, pathB)};
    }
    return {};
}

OpPtr BoothEnv::getOpForInvalidFactPaths(std::span<const std::string> paths) const {
    if (paths.size() != 2) return nullptr;
    const InvalidFactInfo* earliest = nullptr;
    for (const FactGroup& group : factGroups_) {
        if (!group.hasPath(paths[0]) || !group.hasPath(paths[1])) continue;
        for (const std::string& path : paths) {
            const InvalidFactInfo* info = findInvalidFactInfo(group.getProxiedPath(path));
            // Both pointers lie in `invalidFacts_`, so the lower address is the earlier
            // invalidation: entry 0 wins over entry 2, whichever group or path is met first. This
            // needs the entries to stay in one vector.
            if (info && (!earliest || info < earliest)) earliest = info;
        }
    }
    return earliest ? earliest->op : nullptr;
}

bool BoothEnv::hasErrors(bool debugIncludingUnnoticeableErrors) const {
    return std::ranges::any_of(invalidFacts_, [&](const InvalidFactInfo& info) {
        return debugIncludingUnnoticeableErrors || factLib().getShouldNoticeError(info.path);
    });
}

std::string BoothEnv::getCiteText() const {
    std::string text;
    for (const InvalidFactInfo& info : invalidFacts_) {
        // An error on a paper that was never shown is not cited. The text can therefore end as the
        // clear-for-entry line although `hasErrors` is true.
        if (!ArrayUtil::contains(hadPaperIds_, Fact::getPaperId(info.path))) continue;
        if (!factLib().getShouldNoticeError(info.path)) continue;
        if (!text.empty()) text += '\n';
        text += factLib().getCiteText(info.path, getFactValueText(info.path));
    }
    return text.empty() ? run.db.lang.text("env_clearforentry") : text;
}

bool BoothEnv::wantConfiscatePassport() const {
    // A day without a confiscation id, or with one that has no definition, wants no passport.
    const ConfiscationDef* rule = day.confiscationId ? factLib().findConfiscation(*day.confiscationId) : nullptr;
    return rule && testExpression(rule->when) && canPutInFiler("Passport");
}

bool BoothEnv::canPutInFiler(std::string_view paperId) const {
    // An empty booth bars no paper.
    return !traveler || traveler->noFilerPaperId != paperId;
}

std::string BoothEnv::getPaperNameInFiler(std::string_view idWithIndex) const {
    std::string title = factLib().getLocalized(idWithIndex);
    if (!traveler) return title;
    title += " - " + traveler->name.getFormatted();
    // A search within the id, so that a passport with an index also gets the line for the nation.
    if (StringUtil::contains(idWithIndex, "Passport")) title += "\n" + factLib().getLocalized(traveler->nationality);
    return title;
}

}  // namespace kestrova
