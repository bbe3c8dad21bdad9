/*
 * Puts together a pretended device on the built content and, on top of it, the services that tests
 * need. The base class makes the platform first, and the layout, resources and speaker are then
 * built from it in the order of their declaration.
 */
#include "support/data/TestPlatform.h"

#include "app/Failure.h"
#include "app/plat/FileDisk.h"
#include "app/plat/Files.h"
#include "data/Mogrifier.h"
#include "data/SoundDefLib.h"

namespace kestrova {
namespace {

std::pair<int, int> typicalScreen(PlatformKind kind) {
    if (kind == PlatformKind::TABLET) return {1536, 2048};
    if (kind == PlatformKind::PHONE) return {1080, 1920};
    return {1140, 640};
}

}  // namespace

std::filesystem::path builtDataDir() {
    // Climbs from the program's folder to the nearest one with the archive, so tests run from any
    // depth of the build tree. The root itself is not looked at.
    for (auto dir = files::programDir(); dir != dir.root_path(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / PlatformDisk::kArchiveName)) return dir;
    }
    throw Failure("There is no asset archive above " + files::programDir().string() + ": build the target `content`");
}

TestDevice::TestDevice(PlatformKind kind, int screenWidth, int screenHeight)
    : sys(std::make_shared<RecordingSys>()),
      disk(std::make_shared<PlatformDiskMemWrapper>(
          std::make_shared<FileDisk>(builtDataDir(), builtDataDir() / "tests"))),
      audio(std::make_shared<RecordingAudio>()) {
    // The width alone decides: at 0 or less, a height passed in is ignored too.
    const auto [width, height] = screenWidth > 0 ? std::pair(screenWidth, screenHeight) : typicalScreen(kind);
    platform = std::make_shared<Platform>(kind, width, height, sys, disk, audio);
}

TestPlatform::TestPlatform(PlatformKind kind, int screenWidth, int screenHeight)
    : TestDevice(kind, screenWidth, screenHeight),
      layout(*platform),
      res(disk, platform->resOverrideDir(), Mogrifier::makeForPlatform(kind)),
      speaker(audio, std::make_unique<SoundDefLib>(res)) {
    // Fails here, with a clear message, before a test can run without its texts.
    if (!res.loadLanguage("en")) throw Failure("The English pack does not load");
}

}  // namespace kestrova
