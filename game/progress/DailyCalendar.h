#pragma once

#include <ctime>

// The calendar behind the daily packs. A day number counts 366 numbers a year from
// 1 January 2020 (day 0), so dates always get increasing numbers and a common year skips
// one number after 31 December.
class DailyCalendar {
public:
    struct Date {
        int year = 0;
        int month = 0;       // 0 is January
        int dayOfMonth = 0;  // 1 to 31
        int dayOfYear = 0;   // 0 is 1 January
    };

    static int DayNumber(int year, int dayOfYear);
    // Whether some date has this number: none before 2020, and a common year has no 366th day.
    static bool IsDateNumber(int number);
    static int DayNumber(const Date& date) { return DayNumber(date.year, date.dayOfYear); }

    // The local calendar date that lies daysAgo calendar days before the local date of now.
    // Steps whole calendar days, so a 23- or 25-hour day around a clock change neither
    // repeats nor skips a date.
    static Date LocalDateDaysAgo(std::time_t now, int daysAgo);
};
