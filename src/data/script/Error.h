#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Maps.h"
#include "data/script/Op.h"

namespace kestrova {

class Db;

/// The traveller that an error has to fit.
struct ErrorContext {
    /// The papers that he starts with.
    std::vector<std::string> paperIds;
    /// What requirements may test: FEATURES, RULES, NATION, PURPOSE, DISTRICT, CONFISCATION and FILTER.
    StringMap data;
    std::vector<std::string> ignoreGroupIds;

    /// A left side that is no key of `data` stands for itself.
    std::string expandExpressionLhs(std::string_view lhs) const;
    void addToFilter(std::string_view filter);
};

/// A scripted way in which a traveller's papers or story are wrong. Tags in the id say more about it: "<rare>",
/// "<speech>", "<generic>", "-Hidden", and the prefix "ALWAYS".
struct Error {
    /// Without a group the error is a group of its own. `rootOp` is the block that holds its operations.
    Error(std::string id, std::optional<std::string> groupId, const OpPtr& rootOp);

    /// Whether the requirements among its top-level operations all hold.
    bool getMatchesContext(const ErrorContext& context) const;
    /// The paper that the traveller keeps back until he is asked for it.
    std::optional<std::string> getHiddenPaperId() const;
    bool isSpeechError() const;
    bool isRare() const;

    void validate(const Db& db) const;
    void dumpToTrace() const;

    std::string id;
    /// Errors of one group are variants of one discrepancy. The choice spreads over groups, not over errors.
    std::string groupId;
    OpList ops;
};

using ErrorPtr = std::shared_ptr<const Error>;

}  // namespace kestrova
