#pragma once

#include <filesystem>
#include <vector>

#include "sound/Song.h"

namespace kestrova::sound {

/// The top of the source tree that this program was built from.
std::filesystem::path sourceRoot();

/// The files in tools/sound/songs, by name. A song's id is its file's stem.
std::vector<std::filesystem::path> songFiles();

/// Throws, naming the file, when it cannot be read or holds a mistake.
Song loadSong(const std::filesystem::path& file);

}  // namespace kestrova::sound
