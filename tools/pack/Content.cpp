/*
 * Loads the files of several folders into memory, filed by their path below assets/ or below a
 * language's own folder. Folders are laid over one another in the order given, and a file that
 * cannot be read ends the load with a Failure.
 */
#include "pack/Content.h"

#include "app/Failure.h"
#include "app/plat/Files.h"

namespace kestrova::pack {
namespace {

namespace fs = std::filesystem;

void overlay(FileMap& map, const fs::path& folder) {
    if (!fs::is_directory(folder)) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory() || entry.path().filename().string().starts_with('.')) continue;
        auto bytes = files::read(entry.path());
        if (!bytes) throw Failure("Cannot read " + entry.path().string());
        map[entry.path().lexically_relative(folder).generic_string()] = std::move(*bytes);
    }
}

}  // namespace

Content Content::read(const std::vector<fs::path>& folders) {
    Content content;
    for (const fs::path& folder : folders) {
        overlay(content.assets, folder / "assets");
        if (!fs::is_directory(folder / "loc")) continue;
        for (const auto& language : fs::directory_iterator(folder / "loc")) {
            // Looking the code up creates its map, so a language whose folder is empty still
            // counts as present.
            if (language.is_directory()) overlay(content.languages[language.path().filename().string()], language);
        }
    }
    return content;
}

}  // namespace kestrova::pack
