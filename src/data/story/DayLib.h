#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/formats/CsvTable.h"

namespace kestrova {

class Res;
class TravelerLib;

/// The table of the story's days or of the endless mode's: a column to a day, a row to a property.
class DayLib {
public:
    static constexpr int kMaxDays = 100;

    DayLib(const Res& res, bool forEndless);

    Col getColForDay(int id) const;
    /// What the "+" and "-" lines of all days so far leave standing, and the plain lines of this day.
    std::vector<std::string> getAccumulatedRow(int throughDayId, std::string_view rowId) const;

    /// A day exists when it has a description.
    bool hasDay(int id) const;
    /// Counts from day 1 up to the first gap.
    int getNumDays() const;

    std::vector<std::string> getNightMessages(int dayId) const;
    std::vector<std::string> getNewsIds(int dayId) const;

    /// Whether one day's RULES cell mentions both.
    bool debugGetRulesAppearTogether(std::string_view ruleA, std::string_view ruleB) const;
    /// The TESTDAY of the traveller's script, else the first day that lists him, else `kMaxDays`.
    int debugGetDayIdForTravelerId(const TravelerLib& travelerLib, std::string_view travelerId) const;

private:
    const std::string& cell(int dayId, std::string_view rowId) const;
    std::vector<std::string> lines(int dayId, std::string_view rowId) const;

    CsvTable table_;
};

}  // namespace kestrova
