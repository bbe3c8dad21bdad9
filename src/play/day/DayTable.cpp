// How a day is built from its column of the day table.

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/EnumNames.h"
#include "app/Failure.h"
#include "app/GregorianDate.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "data/Db.h"
#include "data/people/FaceCycler.h"
#include "play/Settings.h"
#include "play/StoryState.h"
#include "play/day/Day.h"
#include "play/day/Endless.h"

namespace kestrova {
namespace {

constexpr uint32_t kSeedStepPerDay = 50;
// News, border, night and travellers draw from separate random streams, so an extra draw in one
// does not change what the others produce.
constexpr int kNewsSeedOffset = 0x1000;
constexpr int kBorderSeedOffset = 0x2000;
constexpr int kNightSeedOffset = 0x3000;
constexpr int kTravelerSeedOffset = 0x4000;

// A story seed of 1000 gives day 3 the seed 1150. The product is taken in unsigned arithmetic and
// the sum wraps, so a large seed or day cannot cause signed overflow.
int seedOfStoryDay(int storySeed, int dayId) {
    return Num::wrappingAdd(storySeed, static_cast<int>(kSeedStepPerDay * static_cast<uint32_t>(dayId)));
}

std::vector<std::string> linesOf(const Col& col, std::string_view rowId) {
    return StringUtil::splitAndTrim(col.get(rowId), "\n");
}

// A name in the table that matches no enum case stops the day from being built, with the name and
// the day in the message.
template <class Enum>
Enum readCase(std::string_view what, const std::string& name, int dayId) {
    if (const std::optional<Enum> value = enumFromName<Enum>(name)) return *value;
    throw Failure(fmt::format(R"(Invalid {0}: "{1}" (no such {0}, on day {2}))", what, name, dayId));
}

}  // namespace

// Members are initialised in the order in which Day declares them, so seed must be declared ahead
// of the four random streams, and newsRand ahead of news. The later initialisers test the member
// endless, because endlessRun has been moved from. An endless run brings its own seed; a story day
// derives one from the launch seed.
Day::Day(const DayRun& run, int id, std::shared_ptr<Endless> endlessRun)
    : run(run),
      id(id),
      endless(std::move(endlessRun)),
      date(dayIdToDate(id, endless != nullptr)),
      seed(endless ? endless->randomSeed : seedOfStoryDay(run.storySeed, id)),
      newsRand(Num::wrappingAdd(seed, kNewsSeedOffset)),
      borderRand(Num::wrappingAdd(seed, kBorderSeedOffset)),
      nightRand(Num::wrappingAdd(seed, kNightSeedOffset)),
      travelerRand(Num::wrappingAdd(seed, kTravelerSeedOffset)),
      news(run.db, newsRand, storyState().facts, id, date) {
    if (!endless) storyState().maxStat("Day", id);

    const DayLib& table = endless ? run.db.endlessDayLib : run.db.dayLib;
    const Col col = table.getColForDay(id);
    facts.setValueInt("Day/Id", id);
    // The order of these calls matters. readFeatures may overwrite the minTravelers that readQueue
    // sets, and readConfiscation and readBulletinPages test features that readFeatures must have
    // stored.
    readQueue(col);
    readFeatures(table);
    readConfiscation(col);
    readBorder(col);
    readRules(table);
    readDuration(table, col);
    readBulletin(col);
    readBulletinPages(col);
    nightEventIds = linesOf(col, "NIGHTEVENTS");
    makeCriminals(col);
    readExtraPapers(col);
}

// Months count from 0 here, so the story's day 1 is 23 November 1982 and day 9 is 1 December.
// Endless day 1 is 1 January 1983.
double Day::dayIdToDate(int dayId, bool endless) {
    const GregorianDate first = endless ? GregorianDate::fromYMD(1983, 0, 1) : GregorianDate::fromYMD(1982, 10, 23);
    return first.afterDays(dayId - 1.0).julianDay;
}

void Day::readQueue(const Col& col) {
    constexpr int kMinTravelersWithoutList = 100;

    travelerIds = linesOf(col, "TRAVELERS");
    // Counted before the filler entry and the visitor join the list, so three listed travellers
    // plus a filler still give a minimum of 3.
    minTravelers = travelerIds.empty() ? kMinTravelersWithoutList : static_cast<int>(travelerIds.size());
    if (std::string fill = StringUtil::trim(col.get("FILL")); !fill.empty()) travelerIds.push_back(std::move(fill));
    if (const FactValue* visitor = storyState().facts.getValue(fmt::format("Game/Visitor{}", id))) {
        // The visitor goes ahead of the whole queue.
        travelerIds.insert(travelerIds.begin(), visitor->text);
    }
}

void Day::readFeatures(const DayLib& table) {
    constexpr int kMinTravelersUntilBomber = 10000;

    const std::vector<std::string> names = table.getAccumulatedRow(id, "FEATURES");
    // Each feature sets the bit numbered by its enum value.
    for (const std::string& name : names) featureFlags |= 1 << static_cast<int>(readCase<Feature>("feature", name, id));
    // The closing semicolon ends the last name like the others: A and B are stored as "A;B;".
    facts.setValueText("Day/Features", StringUtil::join(names, ";") + ";");

    // The row accumulates over the days, so a feature that is in today's list but not in
    // yesterday's begins today.
    isFirstSnipingDay =
        hasFeature(Feature::SNIPING) && !ArrayUtil::contains(table.getAccumulatedRow(id - 1, "FEATURES"), "SNIPING");
    if (hasFeature(Feature::SUICIDE_BOMBER)) minTravelers = kMinTravelersUntilBomber;
}

void Day::readConfiscation(const Col& col) {
    const std::string& cell = col.get("CONFISCATE");
    if (!cell.empty()) confiscationId = StringUtil::replace(cell, "&amp;", "&");
    // This fails both ways: a FILER day without an id to confiscate, and an id on a day without
    // FILER.
    if (hasFeature(Feature::FILER) != confiscationId.has_value()) {
        throw Failure(fmt::format("FILER feature does not match confiscationId: Day {}", id));
    }
}

void Day::readBorder(const Col& col) {
    constexpr int kNumGuards = 5;

    waitingLineLength = Num::parseInt(col.get("LINE"));
    if (const std::string& cell = col.get("ATTACK"); !cell.empty()) attack = readCase<Attack>("attack", cell, id);

    const std::string& guards = col.get("GUARDS");
    for (int guard = 0; guard < kNumGuards; ++guard) {
        // The cell is searched for single digits, which works because guards are numbered 0 to 4.
        // "02J" sets bits 0 and 2, giving flags of 5, and the J is picked up below.
        if (StringUtil::contains(guards, std::to_string(guard))) guardFlags |= 1 << guard;
    }
    hasLeftJailors = StringUtil::contains(guards, "J");
    hasBoss = firstTravelerIs("BOSS");

    // The first match wins: a dead guard stays dead even if the table puts him first in the queue
    // or on duty.
    if (storyState().facts.viewValueText("Game/FriendlyGuardDead") == "YES") {
        friendlyGuard = FriendlyGuard::DEAD;
    } else if (firstTravelerIs("FRIENDLY_GUARD")) {
        friendlyGuard = FriendlyGuard::CHAT;
    } else if (StringUtil::contains(guards, "F")) {
        friendlyGuard = FriendlyGuard::GUARDING;
    }
}

void Day::readRules(const DayLib& table) {
    const std::vector<std::string> ids = table.getAccumulatedRow(id, "RULES");
    if (ids.empty()) throw Failure(fmt::format("No rules for day: {}", id));
    // Keys follow the position in the accumulated list: Rule0, Rule1 and so on.
    for (size_t i = 0; i < ids.size(); ++i) rules[fmt::format("Rule{}", i)] = ids[i];
    facts.setValueText("Day/Rules", StringUtil::join(ids, ";") + ";");
}

void Day::readDuration(const DayLib& table, const Col& col) {
    constexpr double kMinutesBeyondTable = 10;

    const char* rowId = run.platformKind == PlatformKind::PHONE && !endless ? "DURATION_SLOW" : "DURATION";
    const std::string& cell = col.get(rowId);
    // A developer who tries out a traveller may land on a day that has no column.
    durationInMinutes = cell.empty() && !table.hasDay(id) ? kMinutesBeyondTable : Num::parseFloat(cell);
    // A cell that does not parse gives NaN, which would make later comparisons with the duration
    // false, so it is caught here.
    if (std::isnan(durationInMinutes)) throw Failure(fmt::format(R"(Invalid {} on day {}: "{}")", rowId, id, cell));
}

void Day::readBulletin(const Col& col) {
    constexpr std::string_view kPageBreak = "{SPLITHERE}";
    constexpr std::string_view kNoticeMark = "[NOTICE]";

    std::string text = col.get("BULLETIN0");
    if (const std::string& second = col.get("BULLETIN1"); !second.empty()) text.append(kPageBreak).append(second);
    if (text.empty()) return;

    const Lang& lang = run.db.lang;
    const std::string dateText = run.settings.formatDate(date);
    if (endless) {
        bulletin = {
            lang.repl("bulletin_endless")
                .getNamed(
                    {{"style", endless->style.bulletin}, {"course", StringUtil::trim(text)}, {"date", dateText}})};
        return;
    }
    // The mark must be the very first characters of the cell. It selects the frame and is cut off
    // so that it is not printed.
    const bool isNotice = text.starts_with(kNoticeMark);
    if (isNotice) text.erase(0, kNoticeMark.size());
    const Repl frame = lang.repl(isNotice ? "bulletin_notice" : "bulletin_default");
    // The split comes after the frame is filled in, so what the frame puts before the content
    // stays on the first page and what it puts after lands on the last.
    bulletin = StringUtil::split(frame.getNamed({{"content", StringUtil::trim(text)}, {"date", dateText}}), kPageBreak);
}

void Day::readBulletinPages(const Col& col) {
    std::vector<std::string>& pageIds = extraBulletinPageIds;
    if (const std::string& cell = col.get("BPAGES"); !cell.empty()) pageIds = StringUtil::split(cell, " ");

    const auto lesson = std::ranges::find(pageIds, "correlatetut");
    // The touch lesson goes straight after the lesson it belongs with. The insertion may
    // invalidate the iterator, so lesson must not be used afterwards.
    if (run.platformKind == PlatformKind::TABLET && lesson != pageIds.end()) pageIds.insert(lesson + 1, "touchtut");
    if (hasFeature(Feature::CRIMINALS)) pageIds.push_back("criminals");
}

void Day::makeCriminals(const Col& col) {
    constexpr int kNumCriminals = 3;

    const std::string pinned = StringUtil::trim(col.get("CRIMFACE"));
    // The last colon divides the cell, so the part before it may itself contain colons. A cell
    // without one pins nobody, and all three criminals are drawn.
    if (const size_t colon = pinned.rfind(':'); colon != std::string::npos) {
        criminals.emplace_back(0, FaceSpec::fromString(travelerRand, pinned.substr(colon + 1)),
                               pinned.substr(0, colon));
    }
    // Numbering carries on after a pinned criminal, so index equals position in the list.
    // FactValueMaker::criminal relies on that when it checks a number against the list's size.
    for (int index = static_cast<int>(criminals.size()); index < kNumCriminals; ++index) {
        const bool male = travelerRand.random() > 0.5;
        criminals.emplace_back(index, run.faceCycler->getNextFaceSpec(male));
    }
}

void Day::readExtraPapers(const Col& col) {
    extraPaperIds = linesOf(col, "PAPERS");
    // Papers stored by the previous night follow those from the table.
    for (std::string& paperId : storyState().facts.getValueStringArray(fmt::format("Night/Papers{}", id - 1))) {
        extraPaperIds.push_back(std::move(paperId));
    }
}

}  // namespace kestrova
