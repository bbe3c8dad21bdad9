/*
 * Builds a throwaway data directory from the built one, in which only the route list differs, and
 * makes games that load from it and save beside it.
 */
#include "support/test/RouteLab.h"

#include "app/BuildSettings.h"
#include "app/plat/Archive.h"
#include "app/plat/FileDisk.h"
#include "app/plat/Files.h"
#include "support/data/TestPlatform.h"

namespace kestrova {

RouteLab::RouteLab(const std::string& routeList) {
    const auto& archiveName = PlatformDisk::kArchiveName;
    auto assets = Archive::unpack(files::read(builtDataDir() / archiveName).value(), build::kArchiveKey);
    // Only an entry that is already in the archive gets the list; none is added.
    for (Archive::File& asset : assets) {
        if (asset.name == "assets/data/Auto.txt") asset.bytes = routeList;
    }
    files::replace(dataDir() / archiveName, Archive::pack(assets, build::kArchiveKey));
    // Linked rather than copied, so anything written below it would land in the built data.
    // Creating the link does not create its parent, so the data directory must exist by now.
    std::filesystem::create_directory_symlink(builtDataDir() / "loc", dataDir() / "loc");
    std::filesystem::create_directory(saveDir());
}

GameParams RouteLab::params(PlatformKind kind) const {
    const TestDevice device(kind);
    // Each call opens a new disk on the same two directories, so a later game finds the saves of
    // an earlier one.
    device.platform->disk = std::make_shared<FileDisk>(dataDir(), saveDir());
    return {.platform = device.platform, .commandLine = {}, .randomSeed = {}};
}

std::optional<std::string> RouteLab::read(const std::string& name) const {
    return files::read(saveDir() / name);
}

void RouteLab::write(const std::string& name, const std::string& content) const {
    files::replace(saveDir() / name, content);
}

}  // namespace kestrova
