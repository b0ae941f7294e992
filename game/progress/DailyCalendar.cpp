/*
 * Numbers dates in a fixed 366-day grid, tells which numbers are real dates, and steps back to
 * earlier local dates.
 */
#include "game/progress/DailyCalendar.h"

int DailyCalendar::DayNumber(int year, int dayOfYear) {
    return dayOfYear + 366 * (year - 2020);
}

bool DailyCalendar::IsDateNumber(int number) {
    if (number < 0) {
        return false;
    }
    // Number 731 gives year 2021 with remainder 365, a 366th day that 2021 lacks, so it is
    // refused.
    const int year = 2020 + number / 366;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return number % 366 < 365 || leap;
}

DailyCalendar::Date DailyCalendar::LocalDateDaysAgo(std::time_t now, int daysAgo) {
    std::tm local{};
    localtime_r(&now, &local);
    // Noon of the wanted day: no clock change happens then, so mktime cannot land on
    // the neighbouring date.
    local.tm_mday -= daysAgo;
    local.tm_hour = 12;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    // The day may be zero or negative here and mktime normalises it: 3 March minus 5 is 26
    // February in a common year.
    std::time_t noon = mktime(&local);
    std::tm day{};
    localtime_r(&noon, &day);
    Date date;
    date.year = day.tm_year + 1900;
    date.month = day.tm_mon;
    date.dayOfMonth = day.tm_mday;
    date.dayOfYear = day.tm_yday;
    return date;
}
