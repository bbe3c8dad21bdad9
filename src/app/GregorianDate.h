#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace kestrova {

/// A date as its astronomical Julian date, in which a calendar day starts at a number ending in .5.
struct GregorianDate {
    struct Fields {
        int day = 1;
        /// 0 is January.
        int month = 0;
        int year = 0;

        bool operator==(const Fields&) const = default;
    };

    double julianDay = 0;

    constexpr GregorianDate() = default;
    constexpr explicit GregorianDate(double julianDay) : julianDay(julianDay) {}

    /// Midnight at the start of that day. Month 0 is January.
    static GregorianDate fromYMD(int year, int month, int day);
    static Fields split(double julianDay);

    int year() const { return split(julianDay).year; }
    /// 0 is January.
    int month() const { return split(julianDay).month; }
    int day() const { return split(julianDay).day; }

    GregorianDate afterDays(double days) const { return GregorianDate(julianDay + days); }
    /// Counts in mean years, so the result may be a day off the anniversary.
    GregorianDate afterYears(double years) const;

    /// Fills in "%y" (not padded), "%Y", "%m" and "%d".
    std::string format(std::string_view pattern) const;

    auto operator<=>(const GregorianDate&) const = default;
};

}  // namespace kestrova
