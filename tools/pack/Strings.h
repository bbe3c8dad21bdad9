#pragma once

#include <string>
#include <vector>

#include "pack/Content.h"

namespace kestrova::pack {

/// One row of a translation table.
struct Translatable {
    std::string context;
    std::string english;
    /// Empty when the language has none yet.
    std::string translation;

    bool operator==(const Translatable&) const = default;
};

/// Every string that the game looks up in a language's translation table, in the order of the data files. Strings
/// that would share a row are listed once. `language` is that language's files, or empty.
std::vector<Translatable> listStrings(const FileMap& assets, const FileMap& language);

/// The rows as the text of a Loc.csv, with its header.
std::string toCsv(const std::vector<Translatable>& rows);

}  // namespace kestrova::pack
