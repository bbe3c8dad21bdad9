#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Maps.h"
#include "data/facts/FactGroup.h"
#include "data/script/Error.h"
#include "data/script/Op.h"

namespace kestrova {

/// What a traveller's script, and chance, have decided about him before he is given a face, a name and papers.
struct TravelerSpec {
    /// Is "YES" when the error was drawn among several choices.
    static constexpr std::string_view kVarErrorSetRandomly = "error_setRandomly";

    /// An absent variable differs from an empty one.
    std::optional<std::string> var(std::string_view name) const;
    std::string varOrEmpty(std::string_view name) const { return var(name).value_or(std::string()); }

    /// Only such a traveller may be given a second error.
    bool errorWasSetRandomly() const { return !customError && var(kVarErrorSetRandomly) == "YES"; }
    std::string getDescription() const;

    /// The script that made it; after a fallback, the fallback.
    std::string id;
    StringMap vars;
    std::vector<std::string> initialPaperIds;
    /// His labelled response blocks.
    OpList responseOps;
    std::vector<FactGroup> customFactGroups;
    /// Takes the place of any error that is chosen for him.
    ErrorPtr customError;
};

}  // namespace kestrova
