#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "test/autoplay/AutoRoute.h"

namespace kestrova {

/// A broken invariant of the scene, and where in a playthrough it was seen.
struct SentryError {
    std::string routeId;
    int dayId = 0;
    int travelerNum = 0;
    std::string travelerId;
    std::string message;

    bool operator==(const SentryError&) const = default;
    std::string toString() const;
};

/// How a playthrough stood when it reached its ending, or the result of its endless run.
struct EndReport {
    /// 0 without an end screen.
    int endNum = 0;
    std::string routeId;
    std::tm startDate{};
    /// Of real time.
    double totalSeconds = 0;
    int randomSeed = 0;
    /// In bytes.
    double memUsage = 0;
    /// "path = text" for each story fact, sorted by path.
    std::vector<std::string> factLines;
    std::string statsText;
    std::vector<SentryError> sentryErrors;

    std::string toString() const;
};

enum class PlaythroughStatus { NONE, RUNNING, COMPLETEDOK, ERROR };

/// One route of a run, and what became of it.
struct Playthrough {
    explicit Playthrough(AutoRoute route) : route(std::move(route)) {}

    void start() { status = PlaythroughStatus::RUNNING; }
    /// Every route needs a report to pass. A story's must also show the expected ending and no sentry error.
    void finish(const std::optional<EndReport>& report);

    AutoRoute route;
    PlaythroughStatus status = PlaythroughStatus::NONE;
    /// Kept for story routes only.
    std::optional<EndReport> endReport;
};

inline constexpr double kBytesPerMegabyte = 1024 * 1024;

}  // namespace kestrova
