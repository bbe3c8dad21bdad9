#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Maps.h"
#include "test/autoplay/AuditKind.h"
#include "test/autoplay/ScreenClass.h"

namespace kestrova {

class PlatformDisk;
struct CommandLine;

/// Where fast-forward ends: at the first moment when every condition that is set holds.
struct FastForwardStop {
    std::optional<ScreenClass> screenClass = std::nullopt;
    std::optional<int> dayId = std::nullopt;
    std::optional<int> travelerNum = std::nullopt;
    std::optional<std::string> travelerId = std::nullopt;
    bool attack = false;
    bool sentryError = false;
    /// Not a condition: the player pauses when it gets there.
    bool pause = false;

    bool operator==(const FastForwardStop&) const = default;
    /// In the words of a plan.
    std::string toString() const;
};

/// What an automated run is to do. Whoever starts the run writes it as "auto.plan" in the documents directory;
/// docs/autoplay.md gives the format.
struct AutoPlan {
    /// Both ends included.
    struct RouteRange {
        int first = 0;
        int last = 0;
    };

    /// The default plan for "soak auto", else the plan file's, else one that is not valid.
    static AutoPlan make(const PlatformDisk& platformDisk, const CommandLine& commandLine);
    static AutoPlan makeDefault();
    /// Today's date as the number yyyymmdd, so that all the runs of one day share a seed.
    static int makeSeedForDay();

    /// Every route, fast-forwarded to its end.
    AutoPlan& setDefault();
    /// Skips the lines and words that it does not know. Throws on a fault in the tree format or in a pattern.
    AutoPlan& setFromFile(std::string_view content);

    bool selectsRoute(int num) const;

    /// Whether an automated run is to replace the normal game.
    bool valid = false;
    /// None stands for every route.
    std::optional<std::vector<RouteRange>> routeNums = std::vector<RouteRange>();
    std::vector<AuditKind> auditKinds;
    /// From 1 on, each playthrough starts on this story day.
    int skipToDay = 0;
    int randomSeed = 0;
    /// None means no fast-forward.
    std::optional<FastForwardStop> fastForwardStop;
    /// Story facts to write once a playthrough's story has begun.
    StringMap facts;
    bool traceEnabled = false;
    /// Restore and resume every snapshot that the game writes.
    bool testStash = false;
    bool slow = false;
    /// Accepted, without effect.
    int captureEveryFrameCount = 0;
};

}  // namespace kestrova
