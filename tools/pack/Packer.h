#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "pack/Content.h"

namespace kestrova::pack {

inline constexpr std::string_view kLocTable = "data/Loc.csv";
inline constexpr std::string_view kLocTableHeader = "context,english,translation\n";

/// The bytes of assets/Art.dat. Throws when there are too many files for its index, and for a picture that does not
/// decode, naming it.
std::string makeArchive(const FileMap& assets);

/// A zip of uncompressed entries. The same files always give the same bytes.
std::string makeZip(const FileMap& files);

/// The bytes of a language pack, with an empty translation table and a version file where the language has none.
/// Throws when the game would refuse the pack, or a picture in it does not decode.
std::string makeLanguagePack(FileMap files);

/// Brings assets/Art.dat and loc/*.zip in the folder up to date, touching only those that differ, and removes the packs
/// of languages that are gone. English always gets a pack: the game counts a language as loaded only through one.
void writeContent(const Content& content, const std::filesystem::path& outDir);

}  // namespace kestrova::pack
