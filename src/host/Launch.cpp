#include "host/Launch.h"

#include <iostream>
#include <optional>

#include "host/EngineHost.h"
#include "host/Window.h"

namespace kestrova {

int launch(const std::vector<std::string>& args, GameFactory factory, const std::filesystem::path& dataDir) {
    const CommandLine commandLine = CommandLine::fromArgs(args);
    std::optional<Window> window;
    try {
        auto disk = std::make_shared<FileDisk>(dataDir, FileDisk::findSaveDir(commandLine.savedir));
        disk->requireArchive();
        disk->requireWritableSaveDir();
        EngineHost(window.emplace(), std::move(disk), commandLine, std::move(factory)).run();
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
