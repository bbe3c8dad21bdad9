#include "host/Launch.h"

#include <iostream>
#include <optional>

#include "app/Trace.h"
#include "host/EngineHost.h"
#include "host/Window.h"

namespace kestrova {
namespace {

/// A launcher hands over the link that started the program as one of its arguments.
void applyLaunchLink(const std::vector<std::string>& args, CommandLine& commandLine) {
    for (const std::string& arg : args) {
        if (!arg.starts_with("kestrova://") || !arg.ends_with("/soak")) continue;
        Trace::always("", "Applying intent: {}", arg);
        commandLine.soak = "auto";
    }
}

}  // namespace

int launch(const std::vector<std::string>& args, GameFactory factory, const std::filesystem::path& dataDir) {
    CommandLine commandLine = CommandLine::fromArgs(args);
    applyLaunchLink(args, commandLine);
    std::optional<Window> window;
    try {
        // Unpacking the archive takes about as long as the rest of the start, so it goes on while the window opens.
        auto archive = FileDisk::unpackArchiveAhead(dataDir);
        // The window comes first, so that a player who started the game from a menu learns what went wrong.
        window.emplace();
        auto disk = std::make_shared<FileDisk>(dataDir, FileDisk::findSaveDir(commandLine.savedir));
        disk->requireArchive();
        disk->setUnpackedArchive(std::move(archive));
        disk->requireWritableSaveDir();
        disk->removeAbandonedWrites();
        EngineHost(*window, std::move(disk), commandLine, std::move(factory)).run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kestrova: " << error.what() << std::endl;
        // Nobody is there to dismiss a box at the end of a soak.
        if (window && !commandLine.soak) {
            window->setFullscreen(false);
            window->setSystemCursorVisible(true);
            window->showMessage(error.what());
        }
        return 1;
    }
}

}  // namespace kestrova
