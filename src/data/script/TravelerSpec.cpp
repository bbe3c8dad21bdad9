/*
 * Looks up a traveller's variables by name and prints a spec as indented text, which leaves out
 * the fact groups and response blocks and gives a custom error by its id alone.
 */
#include "data/script/TravelerSpec.h"

#include "app/StringUtil.h"

namespace kestrova {

std::optional<std::string> TravelerSpec::var(std::string_view name) const {
    const auto found = vars.find(name);
    return found == vars.end() ? std::nullopt : std::optional(found->second);
}

std::string TravelerSpec::getDescription() const {
    std::string text = id + "\n  " + StringUtil::join(initialPaperIds, ", ") + "\n";
    for (const auto& [name, value] : vars) text += "  " + name + ": " + value + "\n";
    if (customError) text += "  customError: " + customError->id + "\n";
    return text;
}

}  // namespace kestrova
