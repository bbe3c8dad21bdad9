/*
 * Answers questions about days from a single table, chosen at construction. Day numbers are turned
 * into text to find their column, and cells that hold lists are split into trimmed lines. The
 * debug methods search day by day from day 1.
 */
#include "data/story/DayLib.h"

#include "app/ArrayUtil.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "data/Res.h"
#include "data/script/TravelerLib.h"

namespace kestrova {

DayLib::DayLib(const Res& res, bool forEndless)
    : table_(res.getCsvTable(forEndless ? "assets/data/Endless.csv" : "assets/data/Days.csv")) {}

const std::string& DayLib::cell(int dayId, std::string_view rowId) const {
    return table_.getCell(std::to_string(dayId), rowId);
}

std::vector<std::string> DayLib::lines(int dayId, std::string_view rowId) const {
    return StringUtil::splitAndTrim(cell(dayId, rowId), "\n");
}

Col DayLib::getColForDay(int id) const {
    return table_.getCol(std::to_string(id));
}

std::vector<std::string> DayLib::getAccumulatedRow(int throughDayId, std::string_view rowId) const {
    return table_.getAccumulatedRow(std::to_string(throughDayId), rowId);
}

bool DayLib::hasDay(int id) const {
    return !cell(id, "DESC").empty();
}

int DayLib::getNumDays() const {
    // If days 1 to 3 and 5 have descriptions but 4 has none, the result is 3. The count stops at
    // kMaxDays.
    int count = 0;
    while (count < kMaxDays && hasDay(count + 1)) ++count;
    return count;
}

std::vector<std::string> DayLib::getNightMessages(int dayId) const {
    return lines(dayId, "NIGHTMSG");
}

std::vector<std::string> DayLib::getNewsIds(int dayId) const {
    return lines(dayId, "NEWS");
}

bool DayLib::debugGetRulesAppearTogether(std::string_view ruleA, std::string_view ruleB) const {
    for (int day = 1, last = getNumDays(); day <= last; ++day) {
        const std::string& rules = cell(day, "RULES");
        // This looks for text inside the cell, so a rule is also found as part of a longer name.
        if (StringUtil::contains(rules, ruleA) && StringUtil::contains(rules, ruleB)) return true;
    }
    return false;
}

int DayLib::debugGetDayIdForTravelerId(const TravelerLib& travelerLib, std::string_view travelerId) const {
    if (const Node* script = travelerLib.findTravelerNode(travelerId)) {
        for (const Node& line : script->nodes) {
            // Only a direct line of exactly three tokens counts, such as "= TESTDAY 12". One that
            // offers several choices is passed over.
            if (line.params.size() == 3 && line.param(0) == "=" && line.param(1) == "TESTDAY") {
                return Num::parseInt(line.param(2));
            }
        }
    }
    // The last day is returned without being searched, so kMaxDays may also mean that no day lists
    // him.
    int day = 1;
    while (day < kMaxDays && !ArrayUtil::contains(lines(day, "TRAVELERS"), travelerId)) ++day;
    return day;
}

}  // namespace kestrova
