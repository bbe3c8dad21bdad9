/*
 * Converts between Julian dates and calendar fields by way of the day count of std::chrono. Only
 * the Julian date is stored; formatting splits it afresh and so ignores the time of day.
 */
#include "app/GregorianDate.h"

#include <chrono>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/StringUtil.h"

namespace kestrova {
namespace {

namespace chrono = std::chrono;

/// Midnight at the start of 1 January 1970, from which std::chrono counts.
constexpr double kEpochJulianDay = 2440587.5;
constexpr double kDaysPerYear = 365.242199;
/// Keeps a nonsense date inside the range of std::chrono's years.
constexpr int kMaxDaysFromEpoch = 10'000'000;

}  // namespace

GregorianDate GregorianDate::fromYMD(int year, int month, int day) {
    // Month and day are added as offsets, so values out of range roll over: month 12 is January of
    // the next year, and day 0 the last day of the month before.
    const chrono::sys_days first = (chrono::year(year) / chrono::January + chrono::months(month)) / 1;
    return GregorianDate(kEpochJulianDay + static_cast<double>(first.time_since_epoch().count()) + day - 1);
}

GregorianDate::Fields GregorianDate::split(double julianDay) {
    // Flooring keeps times before 1970 on their own day: -0.25 becomes -1, which is 31 December
    // 1969.
    const int days = Num::iclamp(Num::floorToInt(julianDay - kEpochJulianDay), -kMaxDaysFromEpoch, kMaxDaysFromEpoch);
    const chrono::year_month_day date{chrono::sys_days(chrono::days(days))};
    return {static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(static_cast<unsigned>(date.month())) - 1, static_cast<int>(date.year())};
}

// Usually leaves a fraction of a day: one year after a midnight falls nearly six hours into a day.
GregorianDate GregorianDate::afterYears(double years) const {
    return afterDays(years * kDaysPerYear);
}

std::string GregorianDate::format(std::string_view pattern) const {
    const Fields date = split(julianDay);
    std::string text = StringUtil::replace(pattern, "%y", std::to_string(date.year % 100));
    text = StringUtil::replace(text, "%Y", std::to_string(date.year));
    text = StringUtil::replace(text, "%m", fmt::format("{:02}", date.month + 1));
    return StringUtil::replace(text, "%d", fmt::format("{:02}", date.day));
}

}  // namespace kestrova
