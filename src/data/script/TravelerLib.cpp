/*
 * Loads the traveller scripts into a tree of its own and lists what they contain.
 */
#include "data/script/TravelerLib.h"

#include <algorithm>

#include "data/Res.h"
#include "data/script/SolutionsBuilder.h"

namespace kestrova {

TravelerLib::TravelerLib(const Res& res) : rootNode_(res.getTabParser("assets/data/Travelers.txt").root) {}

std::vector<std::string> TravelerLib::getAllTravelerIds() const {
    std::vector<std::string> ids;
    // Every top-level line counts, so "DEFAULT" and blocks that serve only as includes are listed
    // too.
    for (const Node& script : rootNode_.nodes) ids.push_back(script.param(0));
    std::ranges::sort(ids);
    return ids;
}

std::vector<std::string> TravelerLib::getAllConditionalSolutions() const {
    SolutionsBuilder builder;
    builder.append(rootNode_);
    return builder.solutions;
}

}  // namespace kestrova
