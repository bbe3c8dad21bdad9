#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/formats/TabParser.h"

namespace kestrova {

class Res;

/// Travelers.txt: each top-level line is the script of the traveller id that it starts with.
class TravelerLib {
public:
    explicit TravelerLib(const Res& res);
    explicit TravelerLib(Node rootNode) : rootNode_(std::move(rootNode)) {}

    /// The first script with this id, or null.
    const Node* findTravelerNode(std::string_view travelerId) const { return rootNode_.findNode(travelerId); }
    const Node& getRootNode() const { return rootNode_; }
    /// The responses of travellers who have none of their own; null when the file has none.
    const Node* getDefaultNode() const { return findTravelerNode("DEFAULT"); }

    /// Sorted.
    std::vector<std::string> getAllTravelerIds() const;
    /// The assignments to facts that would make the conditions of the scripts true.
    std::vector<std::string> getAllConditionalSolutions() const;

private:
    Node rootNode_;
};

}  // namespace kestrova
