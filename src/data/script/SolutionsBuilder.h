#pragma once

#include <string>
#include <vector>

namespace kestrova {

struct Node;

/// Collects the assignments to facts, as "path = value", that would make the conditions of a script true.
struct SolutionsBuilder {
    /// Takes in the node and everything below it. Each solution is kept once.
    void append(const Node& node);

    std::vector<std::string> solutions;
};

}  // namespace kestrova
