/*
 * Builds the one-line record of a saved day, prints it and reads it back. The line holds six
 * fields joined by semicolons: id, parent id, date, day, money, family. toString sets that order
 * and fromString relies on it, so the two must change together.
 */
#include "play/save/SaveHeader.h"

#include <algorithm>
#include <chrono>
#include <random>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/facts/FactSet.h"

namespace kestrova {

namespace {

constexpr std::string_view kGuidLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kGuidLength = 32;

/// The calendar's range: the years 1 to 9999.
constexpr double kEarliestDate = -62135596800000.0;
constexpr double kLatestDate = 253402300799999.0;

int64_t now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

SaveHeader SaveHeader::makeNew() {
    return {.date = now()};
}

SaveHeader SaveHeader::fromFacts(const FactSet& facts) {
    return {.id = makeGuid(),
            .parentId = facts.getValueText("Save/ParentId", kNewId),
            .date = now(),
            .day = facts.getValueInt("Game/Day"),
            .money = facts.getValueInt("Night/Savings"),
            .family = facts.getValueInt("Night/FamilyAlive")};
}

std::optional<SaveHeader> SaveHeader::fromString(std::string_view text) {
    // The bare word gives a root dated now, while a full line that starts with it goes on below
    // and keeps its stored date.
    if (text == kNewId) return makeNew();

    auto fields = StringUtil::split(text, ";");
    // Pads a short line with empty fields and cuts a long one, so the indexes 0 to 5 below exist.
    fields.resize(6);
    const double date = fields[2].empty() ? 0 : Num::parseFloat(fields[2]);
    const bool idIsSound = fields[0] == kNewId || isGuid(fields[0]);
    // The range test is negated as a whole so that a NaN date fails it too. It also keeps the
    // later cast to int64_t within range.
    if (!idIsSound || !(date >= kEarliestDate && date <= kLatestDate)) {
        Trace::error("SaveHeader", "Failed to load save header: {}", text);
        return std::nullopt;
    }
    return SaveHeader{.id = fields[0],
                      .parentId = fields[1],
                      .date = static_cast<int64_t>(date),
                      .day = Num::parseInt(fields[3]),
                      .money = Num::parseInt(fields[4]),
                      .family = Num::parseInt(fields[5])};
}

std::string SaveHeader::makeGuid() {
    std::random_device entropy;
    // Both bounds are inclusive, hence the minus one: 36 letters give the indexes 0 to 35.
    std::uniform_int_distribution<size_t> pick(0, kGuidLetters.size() - 1);
    std::string id(kGuidLength, ' ');
    for (char& letter : id) letter = kGuidLetters[pick(entropy)];
    return id;
}

bool SaveHeader::isGuid(std::string_view id) {
    return id.size() == kGuidLength && id.find_first_not_of(kGuidLetters) == std::string_view::npos;
}

std::string SaveHeader::toString() const {
    return fmt::format("{};{};{};{};{};{}", id, parentId, date, day, money, family);
}

}  // namespace kestrova
