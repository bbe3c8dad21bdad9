#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/script/Op.h"

namespace kestrova {

class Db;
struct Node;

/// Reads, searches, checks and prints trees of operations.
namespace OpHelper {

/// Builds the operation of a script line. With a root, "INCLUDE name" stands for the contents of the root's child of
/// that name; throws when includes lead back to themselves.
OpPtr makeOp(const Node& node, const Node* root = nullptr);

/// The contents of the first block, depth first, that answers to the id: by being equal to it or, when the block's own
/// id holds "*", by being found in it as a pattern. Without an id any block answers. Null when none does, which is not
/// the same as an empty block. The result points into `op`.
const OpList* getRunOps(const OpPtr& op, std::optional<std::string_view> opId = std::nullopt);

/// Throws, naming each speech, paper and fact that the operation uses and the content lacks.
void validate(const Op& op, const Db& db);

/// The commands of all `EnableButton` operations, depth first.
std::vector<std::string> getEnableButtonIds(const OpList& ops);
/// The paths that the operation makes invalid, without their "~".
std::vector<std::string> getInvalidateFactPaths(const Op& op);
inline bool isSay(const Op& op) {
    return op.as<Op::Say>() != nullptr;
}

std::string toString(const OpPtr& op);
void dumpToTrace(const Op& op, const std::string& indent = "\t");

}  // namespace OpHelper
}  // namespace kestrova
