#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrova {

/// The start options of one run. Options are bare words, some followed by a value; other words are ignored.
struct CommandLine {
    /// "auto" runs the automated player's default plan.
    std::optional<std::string> soak;
    /// Accepted, without effect.
    bool nosteam = false;
    /// Exhibition mode: the pause screen offers no way to quit.
    bool expo = false;
    std::optional<std::string> savedir;
    bool nosync = false;
    bool stretch = false;
    bool fps = false;
    bool trace = false;
    /// All the arguments, joined by blanks.
    std::string description;

    static CommandLine fromArgs(const std::vector<std::string>& args);
    const std::string& toString() const { return description; }
};

}  // namespace kestrova
