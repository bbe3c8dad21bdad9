/*
 * Walks a script tree depth first and gathers the solutions of its "?" lines.
 */
#include "data/script/SolutionsBuilder.h"

#include "app/ArrayUtil.h"
#include "app/ExpressionTester.h"
#include "app/StringUtil.h"
#include "data/formats/TabParser.h"

namespace kestrova {

void SolutionsBuilder::append(const Node& node) {
    if (node.param(0) == "?") {
        for (const std::string& solution : ExpressionTester::getSolutions(node.params, 1)) {
            // A left side without "/" names a traveller's variable, not a fact, so its solution is
            // passed over.
            if (StringUtil::contains(solution, "/") && !ArrayUtil::contains(solutions, solution)) {
                solutions.push_back(solution);
            }
        }
    }
    for (const Node& child : node.nodes) append(child);
}

}  // namespace kestrova
