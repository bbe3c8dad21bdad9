/*
 * Builds the plan of an automated run from defaults or from the text of a plan file. `setFromFile`
 * parses the text into a tree and passes the larger sections to the readers above it, while fields
 * whose section is absent keep their values. `valid` is settled last, since it depends on the
 * routes that were read. Later, `selectsRoute` applies the ranges to a route's number.
 */
#include "test/autoplay/AutoPlan.h"

#include <algorithm>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/plat/Files.h"
#include "app/plat/PlatformDisk.h"
#include "data/formats/TabParser.h"
#include "test/autoplay/WallTime.h"

namespace kestrova {
namespace {

// Serves as a stop that is not reached: the day must match exactly, so fast-forward lasts until
// the playthrough ends.
constexpr int kDayNeverReached = 1000;

// No value and an empty list are opposites here: no value selects every route, an empty list none.
// The word "all" therefore returns at once, whatever ranges came before it.
std::optional<std::vector<AutoPlan::RouteRange>> readRouteNums(const Node& routes) {
    std::vector<AutoPlan::RouteRange> ranges;
    for (const Node& line : routes.nodes) {
        const std::string_view word = line.param(0);
        if (word == "all") return std::nullopt;
        const size_t dash = word.find('-');
        // Without a dash, `substr` takes the whole word, so "7" becomes 7 to 7, while "3-5"
        // becomes 3 to 5. A reversed range such as "5-3" is dropped below.
        const int first = Num::parseInt(word.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : Num::parseInt(word.substr(dash + 1));
        if (first <= last) ranges.push_back({first, last});
    }
    return ranges;
}

/// False when the key is none that takes a value.
bool setStopValue(FastForwardStop& stop, std::string_view key, const std::string& value) {
    if (key == "day") {
        stop.dayId = Num::parseInt(value);
    } else if (key == "screen") {
        const auto screenClass = enumFromName<ScreenClass>(value);
        // An unknown screen, or one that comes after `TitleScreen` in the enum, leaves the
        // condition unset. The function still returns true, so the name is consumed and not read
        // as a word of its own.
        if (screenClass && *screenClass <= ScreenClass::TitleScreen) stop.screenClass = screenClass;
    } else if (key == "trav") {
        // A traveler is given by number or by id. "trav 4" sets the number, and anything that does
        // not parse as one is taken as an id.
        if (const auto num = Num::tryParseInt(value)) {
            stop.travelerNum = num;
        } else {
            stop.travelerId = value;
        }
    } else {
        return false;
    }
    return true;
}

FastForwardStop readFastForwardStop(const Node& ffw) {
    FastForwardStop stop;
    for (const Node& line : ffw.nodes) {
        for (size_t i = 0; line.hasParam(i); ++i) {
            const std::string& word = line.param(i);
            stop.attack |= word == "attack";
            stop.pause |= word == "pause";
            stop.sentryError |= word == "sentry";
            // A key consumes the word after it. In "day 3 attack pause", "day" takes "3" and the
            // loop goes on with "attack". A key at the end of a line has no value and is ignored.
            if (line.hasParam(i + 1) && setStopValue(stop, word, line.param(i + 1))) ++i;
        }
    }
    return stop;
}

std::vector<AuditKind> readAuditKinds(const Node& audits) {
    std::vector<AuditKind> kinds;
    for (const Node& line : audits.nodes) {
        // Only the first word of a line names the audit, so each kind needs a line of its own.
        // Repeated lines give repeated entries.
        const std::string& word = line.param(0);
        if (word == "ending") kinds.push_back({AuditKind::ENDING});
        if (word == "face") kinds.push_back({AuditKind::TRAVELERFACE});
        if (word == "news") kinds.push_back({AuditKind::NEWS});
        if (word == "night") kinds.push_back({AuditKind::NIGHT});
        if (word == "paper") {
            if (!line.hasParam(1)) throw Failure("The plan's audit \"paper\" needs a pattern of paper ids");
            kinds.push_back({AuditKind::PAPERINNERIMAGE, Pattern(line.param(1))});
        }
    }
    return kinds;
}

}  // namespace

std::string FastForwardStop::toString() const {
    std::vector<std::string> words;
    if (screenClass) words.push_back(fmt::format("screen {}", enumName(*screenClass)));
    if (dayId) words.push_back(fmt::format("day {}", *dayId));
    if (travelerNum) words.push_back(fmt::format("trav {}", *travelerNum));
    if (travelerId) words.push_back("trav " + *travelerId);
    if (attack) words.emplace_back("attack");
    if (sentryError) words.emplace_back("sentry");
    if (pause) words.emplace_back("pause");
    return StringUtil::join(words, " ");
}

AutoPlan AutoPlan::make(const PlatformDisk& platformDisk, const CommandLine& commandLine) {
    // Comes before the file, so a plan file in the documents directory has no influence on this
    // soak.
    if (commandLine.soak == "auto") return makeDefault();
    AutoPlan plan;
    if (const auto dir = platformDisk.getDocumentsDirectory()) {
        if (const auto content = files::read(std::filesystem::path(*dir) / "auto.plan")) plan.setFromFile(*content);
    }
    return plan;
}

AutoPlan AutoPlan::makeDefault() {
    return AutoPlan().setDefault();
}

int AutoPlan::makeSeedForDay() {
    const std::tm today = localTimeNow();
    // `tm_year` counts from 1900 and `tm_mon` from 0. The factors leave two digits each for the
    // month and the day.
    return (today.tm_year + 1900) * 10000 + (today.tm_mon + 1) * 100 + today.tm_mday;
}

// Leaves the audits, the facts and the day to skip to as they are, so `makeDefault` calls it on a
// fresh plan.
AutoPlan& AutoPlan::setDefault() {
    routeNums.reset();
    fastForwardStop = FastForwardStop{.dayId = kDayNeverReached};
    randomSeed = makeSeedForDay();
    traceEnabled = testStash = slow = false;
    valid = true;
    return *this;
}

AutoPlan& AutoPlan::setFromFile(std::string_view content) {
    const Node root = TabParser(content).root;
    if (const Node* line = root.findNode("routes")) routeNums = readRouteNums(*line);
    if (const Node* line = root.findNode("ffw")) fastForwardStop = readFastForwardStop(*line);
    if (const Node* line = root.findNode("audits")) auditKinds = readAuditKinds(*line);
    if (const Node* line = root.findNode("skip")) skipToDay = Num::parseInt(line->param(1));
    if (const Node* line = root.findNode("capture")) captureEveryFrameCount = Num::parseInt(line->param(1));
    if (const Node* line = root.findNode("seed")) {
        // The first parameter of a section's line is its keyword, so the value is at 1. The word
        // "day" asks for the seed made from the date.
        randomSeed = line->param(1) == "day" ? makeSeedForDay() : Num::parseInt(line->param(1));
    }
    if (const Node* line = root.findNode("facts")) {
        for (const Node& fact : line->nodes) facts[fact.param(0)] = fact.param(1);
    }
    if (root.findNode("trace")) traceEnabled = true;
    if (root.findNode("stash")) testStash = true;
    if (root.findNode("slow")) slow = true;
    // `routeNums` starts as an empty list, so a file without a usable "routes" section gives a
    // plan that is not valid. A line "off" disables a plan whose other lines can stay.
    valid = !(routeNums && routeNums->empty()) && !root.findNode("off");
    return *this;
}

bool AutoPlan::selectsRoute(int num) const {
    // Must test for no value first, because the list is dereferenced right after it.
    return !routeNums ||
           std::ranges::any_of(*routeNums, [num](RouteRange range) { return range.first <= num && num <= range.last; });
}

}  // namespace kestrova
