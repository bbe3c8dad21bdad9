#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kestrova::pack {

/// The bytes of files, by their path below some folder.
using FileMap = std::map<std::string, std::string>;

/// Everything that goes into the archive and the language packs.
struct Content {
    /// Reads assets/ and loc/CODE/ of each folder. A later folder's file replaces an earlier one's of the same path.
    /// Folders that do not exist, and hidden files, are passed over.
    static Content read(const std::vector<std::filesystem::path>& folders);

    /// By their path below assets/.
    FileMap assets;
    /// Each language's own files, by the path below assets/ that they stand for.
    std::map<std::string, FileMap> languages;
};

}  // namespace kestrova::pack
