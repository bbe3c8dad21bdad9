/*
 * Picks one error for a context in two stages, first a group and then an error within it, so that
 * further variants do not make a group likelier. The id of the chosen group is remembered, and
 * later calls leave out remembered groups as long as another remains. The order of the generator's
 * draws is part of the result.
 */
#include "data/script/ErrorMaker.h"

#include <algorithm>
#include <vector>

#include "app/ArrayUtil.h"
#include "app/Rand.h"
#include "data/script/ErrorLib.h"

namespace kestrova {
namespace {

constexpr size_t kNumRecentGroups = 4;
constexpr double kRareRedrawChance = 0.5;

/// Never empty.
using Group = std::vector<ErrorPtr>;

const std::string& idOf(const Group& group) {
    return group.front()->groupId;
}

std::vector<Group> groupErrors(const std::vector<ErrorPtr>& errors) {
    std::vector<Group> groups;
    for (const ErrorPtr& error : errors) {
        // A new group receives its error at once, which keeps groups from being empty; idOf() and
        // drawError() rely on that.
        const auto group = std::ranges::find(groups, error->groupId, idOf);
        (group == groups.end() ? groups.emplace_back() : *group).push_back(error);
    }
    return groups;
}

ErrorPtr drawError(const std::vector<Group>& groups, Rand& rand) {
    const Group& group = *ArrayUtil::pickRandomItem(groups, rand);
    return *ArrayUtil::pickRandomItem(group, rand);
}

}  // namespace

ErrorPtr ErrorMaker::makeError(std::string_view errorIdPatterns, const ErrorContext& context) {
    std::vector<Group> groups = groupErrors(errorLib_.getErrorsForContext(errorIdPatterns, context));
    if (groups.empty()) return nullptr;

    // The newest ids are removed first, so when the choice runs short it is the older ones that
    // may return. With groups A and B and the recent ids B, A, the loop drops B and stops with A
    // left.
    for (const std::string& recentId : recentErrorGroupIds_) {
        if (groups.size() < 2) break;
        std::erase_if(groups, [&](const Group& group) { return idOf(group) == recentId; });
    }

    ErrorPtr error = drawError(groups, rand_);
    // The second draw uses the same groups and stands even if it is rare again.
    if (error->isRare() && rand_.random() < kRareRedrawChance) error = drawError(groups, rand_);

    recentErrorGroupIds_.push_front(error->groupId);
    if (recentErrorGroupIds_.size() > kNumRecentGroups) recentErrorGroupIds_.pop_back();
    return error;
}

}  // namespace kestrova
