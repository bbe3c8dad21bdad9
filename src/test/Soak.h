#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/plat/FileDisk.h"
#include "test/autoplay/AutoGame.h"

namespace kestrova {

/// Tells when a playthrough has stopped getting anywhere. Progress is a day or a traveller not seen before.
class Watchdog {
public:
    /// Ten minutes of game time, which is several times the slowest traveller or night.
    static constexpr std::int64_t kPatience = 10 * 60 * AutoInput::kFixedFps;
    /// A day that goes on beyond this many is never going to end.
    static constexpr int kMaxTravelersPerDay = 200;

    explicit Watchdog(std::int64_t updateCount) : lastProgress_(updateCount) {}

    bool isStuck(std::int64_t updateCount, int dayId, int travelerNum);

private:
    std::set<std::pair<int, int>> seen_;
    std::int64_t lastProgress_;
};

/// Runs an automated game to its end without a window, as fast as it will go, and reports on it. The player itself
/// waits for ever, so this is what fails a playthrough that is stuck or that throws, and goes on with the next.
class Soak {
public:
    Soak(const GameParams& params, const AutoPlan& plan, std::ostream& out);

    /// True when there was a playthrough and every one passed. One that is given up leaves a picture of the screen,
    /// "stuck-NUM.png", in the documents directory.
    bool run();

    AutoGame& autoGame() { return autoGame_; }

private:
    std::optional<std::string> play(const Playthrough& playthrough);
    void runFrame();
    std::string describeWhereabouts();
    std::string saveScreenshot(const AutoRoute& route);

    std::ostream& out_;
    std::optional<std::filesystem::path> documentsDir_;
    AutoGame autoGame_;
    Input idleInput_;
};

/// The whole of kestrova-soak. It takes the game's command line, its own path first, and gives the exit status. The
/// outcomes go to `out`, and the game's trace and any error to `err`.
int runSoak(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::filesystem::path& dataDir = FileDisk::findDataDir());

}  // namespace kestrova
