/*
 * Lists the song files under the source root in a fixed order and turns one of them into a parsed
 * Song, with the file's name put in front of any parse failure.
 */
#include "sound/Sources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/Failure.h"

namespace kestrova::sound {

std::filesystem::path sourceRoot() {
    return KESTROVA_SOUND_ROOT;
}

std::vector<std::filesystem::path> songFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sourceRoot() / "tools/sound/songs")) {
        if (entry.path().extension() == ".song") files.push_back(entry.path());
    }
    // Directory iteration order is unspecified, so sorting makes the list repeatable.
    std::ranges::sort(files);
    return files;
}

Song loadSong(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw Failure("Cannot read " + file.string());
    try {
        return Song::parse({std::istreambuf_iterator<char>(stream), {}});
    } catch (const Failure& failure) {
        throw Failure(file.string() + ": " + failure.what());
    }
}

}  // namespace kestrova::sound
