#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/plat/FileDisk.h"
#include "host/GameFactory.h"

namespace kestrova {

/// The whole of the program: opens the window and runs the factory's game in it until it ends. `args` are the
/// process's own, its path first.
///
/// Gives the exit status. Whatever goes wrong ends in one message on the standard error stream, repeated in a message
/// box if the window is up, and the status 1.
int launch(const std::vector<std::string>& args, GameFactory factory,
           const std::filesystem::path& dataDir = FileDisk::findDataDir());

}  // namespace kestrova
