/*
 * Pins down the two calculations behind the daily levels: turning a date into a running day
 * number, and stepping back whole calendar days in local time. The last test joins them and checks
 * that consecutive days give consecutive numbers across a clock change.
 */
#include "game/progress/DailyCalendar.h"

#include <gtest/gtest.h>

#include "tests/game/progress/ScopedTimeZone.h"

namespace {

TEST(DailyCalendarTest, DayNumbersTakeThreeHundredSixtySixNumbersAYear) {
    struct Case {
        int year;
        int dayOfYear;
        int expected;
    };
    // Each year takes 366 numbers from 2020 on, leap year or not, so 31 December 2025 is 5 * 366 +
    // 364 = 2194. Number 2195 is left unused, and 2026 starts at 2196. Years before 2020 go
    // negative: -366 + 364 = -2.
    const Case cases[] = {
        {2020, 0, 0},      // 1 January 2020
        {2020, 365, 365},  // 31 December of a leap year
        {2021, 0, 366},
        {2021, 59, 425},    // 1 March 2021
        {2025, 364, 2194},  // 31 December of a common year...
        {2026, 0, 2196},    // ...skips one number
        {2019, 364, -2},    // before the rotation began
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyCalendar::DayNumber(c.year, c.dayOfYear), c.expected) << c.year << " " << c.dayOfYear;
    }
}

TEST(DailyCalendarTest, StepsCalendarDaysAcrossClockChangesAndYearEnds) {
    ScopedTimeZone paris("Europe/Paris");
    // month counts from 0, as in std::tm, while ScopedTimeZone::Local takes months from 1: October
    // goes in as 10 and is expected back as 9.
    struct Case {
        std::time_t now;
        int daysAgo;
        int year;
        int month;
        int dayOfMonth;
    };
    const Case cases[] = {
        // 27 October 2024 has 25 hours: late that evening, 24 hours ago is still the 27th.
        {ScopedTimeZone::Local(2024, 10, 27, 23, 30), 1, 2024, 9, 26},
        {ScopedTimeZone::Local(2024, 10, 28, 0, 30), 1, 2024, 9, 27},
        // 30 March 2025 has 23 hours: just after midnight, 24 hours ago is the 29th.
        {ScopedTimeZone::Local(2025, 3, 31, 0, 30), 1, 2025, 2, 30},
        {ScopedTimeZone::Local(2025, 3, 31, 0, 30), 2, 2025, 2, 29},
        {ScopedTimeZone::Local(2021, 1, 1, 0, 5), 1, 2020, 11, 31},
        {ScopedTimeZone::Local(2021, 1, 10, 23, 59), 13, 2020, 11, 28},
        {ScopedTimeZone::Local(2024, 3, 1, 8, 0), 1, 2024, 1, 29},
        {ScopedTimeZone::Local(2024, 6, 15, 12, 0), 0, 2024, 5, 15},
    };
    for (const Case& c : cases) {
        const DailyCalendar::Date date = DailyCalendar::LocalDateDaysAgo(c.now, c.daysAgo);
        EXPECT_EQ(date.year, c.year);
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.dayOfMonth, c.dayOfMonth) << "now " << c.now << " minus " << c.daysAgo;
    }
}

TEST(DailyCalendarTest, FourteenDaysAroundAClockChangeAreFourteenDistinctDates) {
    ScopedTimeZone paris("Europe/Paris");
    // Thirteen days back from 2 November is 20 October, so the range includes the 25-hour day of
    // 27 October. Late in the evening, steps of 24 hours would give that date twice.
    const std::time_t now = ScopedTimeZone::Local(2024, 11, 2, 23, 30);
    int previous = DailyCalendar::DayNumber(DailyCalendar::LocalDateDaysAgo(now, 0));
    for (int d = 1; d < 14; ++d) {
        const int n = DailyCalendar::DayNumber(DailyCalendar::LocalDateDaysAgo(now, d));
        // A step of exactly 1 holds because the range stays within one year; across the end of a
        // common year it would be 2.
        EXPECT_EQ(n, previous - 1) << d;
        previous = n;
    }
}

}  // namespace
