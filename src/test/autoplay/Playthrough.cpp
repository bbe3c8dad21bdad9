/*
 * Turns the outcome of a route into a status and a readable report.
 */
#include "test/autoplay/Playthrough.h"

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "test/autoplay/WallTime.h"

namespace kestrova {

std::string SentryError::toString() const {
    return fmt::format("{} | Day {} | Trav #{} {} | {}", routeId, dayId, travelerNum, travelerId, message);
}

std::string EndReport::toString() const {
    const std::string rule(42, '-');
    std::vector<std::string> lines{
        "Report:",
        rule,
        "Route: " + routeId + (endNum >= 1 ? fmt::format(" (end #{})", endNum) : ""),
        fmt::format("Seed: {}", randomSeed),
        "Start: " + formatDateTime(startDate),
        "Duration: " + StringUtil::formatTime(totalSeconds),
        "Mem: " + Num::toString(memUsage / kBytesPerMegabyte) + " MB",
        rule,
    };
    lines.insert(lines.end(), factLines.begin(), factLines.end());
    lines.insert(lines.end(), {rule, statsText, rule});
    for (const SentryError& error : sentryErrors) lines.push_back(error.toString());
    // The closing rule appears only below a list of errors.
    if (!sentryErrors.empty()) lines.push_back(rule);
    return StringUtil::join(lines, "\n");
}

// Without a report the status is ERROR. An endless route passes with any report, which is neither
// traced nor stored. A story's report is stored and traced even when the route fails, so its cause
// can be read.
void Playthrough::finish(const std::optional<EndReport>& report) {
    bool passed = report.has_value();
    if (report && !route.isEndless()) {
        endReport = report;
        Trace::always("Playthrough", "{}", report->toString());
        passed = report->endNum == route.expectedEndNum() && report->sentryErrors.empty();
    }
    status = passed ? PlaythroughStatus::COMPLETEDOK : PlaythroughStatus::ERROR;
}

}  // namespace kestrova
