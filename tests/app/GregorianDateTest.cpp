/*
 * Checks dates kept as Julian day numbers, with months counted from 0.
 */
#include "app/GregorianDate.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

TEST(GregorianDate, CountsJulianDaysFromMidnight) {
    EXPECT_EQ(GregorianDate::fromYMD(2000, 0, 1).julianDay, 2451544.5);
    const auto march = GregorianDate::fromYMD(1983, 2, 1);
    EXPECT_EQ(march.afterDays(0.9).format("%d.%m.%y"), "01.03.83");
    EXPECT_EQ(march.afterDays(-0.1).format("%Y-%m-%d"), "1983-02-28");
    // A year is added as a length in days, not by the calendar, so it ends a day short of 1 March.
    EXPECT_EQ(march.afterYears(1).format("%Y-%m-%d"), "1984-02-29");
    EXPECT_EQ(GregorianDate::fromYMD(2004, 11, 32).format("%m/%d/%y"), "01/01/5");
}

}  // namespace
}  // namespace kestrova
