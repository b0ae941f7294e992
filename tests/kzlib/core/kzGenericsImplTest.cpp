/*
 * Covers the default implementation of the generic services: its shared instance, the clock, the
 * local calendar and sleeping. Apart from the takeover test, each test creates its own instance on
 * the stack, which gives up the shared place when it ends.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "kzlib/core/kzGenericsImpl.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(kzGenericsImpl, SingletonTakeoverAndDestruction) {
    testsupport::LogCapture log;
    auto* first = new kzGenericsImpl();
    EXPECT_EQ(kzGenerics::Get(), first);
    EXPECT_TRUE(log.lines().empty());
    auto* second = new kzGenericsImpl();
    EXPECT_EQ(kzGenerics::Get(), second);
    EXPECT_TRUE(log.contains("Error: already a kzGenerics"));
    // Deleting the newer instance clears the shared pointer and does not bring the first one back.
    // That is why deleting the first finds nothing to clear and reports it.
    delete second;
    EXPECT_EQ(kzGenerics::Get(), nullptr);
    log.clear();
    delete first;
    EXPECT_TRUE(log.contains("Error: no kzGenerics to destroy"));
}

TEST(kzGenericsImpl, UtcTimeIsTheSystemClockInSeconds) {
    kzGenericsImpl generics;
    const int64_t before = std::time(nullptr);
    const int64_t now = generics.GetUTCTime();
    const int64_t after = std::time(nullptr);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(kzGenericsImpl, LocalDateFillsOnlyTheGivenOutputs) {
    kzGenericsImpl generics;
    std::tm moment{};
    moment.tm_year = 2024 - 1900;
    moment.tm_mon = 1;
    moment.tm_mday = 29;
    moment.tm_hour = 13;
    moment.tm_min = 14;
    moment.tm_sec = 15;
    // Lets mktime work out daylight saving, so that hour 13 comes back as 13.
    moment.tm_isdst = -1;
    long time = static_cast<long>(std::mktime(&moment));

    int year = -1;
    generics.GetLocalDateTime(&year, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &time);
    EXPECT_EQ(year, 2024);

    int month = -1, day = -1, hour = -1, minute = -1, second = -1, dayOfYear = -1;
    generics.GetLocalDateTime(&year, &month, &day, &hour, &minute, &second, &dayOfYear, &time);
    // Months and days of the year count from 0: February is 1, and 29 February is 31 + 28 = 59.
    EXPECT_EQ(month, 1);
    EXPECT_EQ(day, 29);
    EXPECT_EQ(hour, 13);
    EXPECT_EQ(minute, 14);
    EXPECT_EQ(second, 15);
    EXPECT_EQ(dayOfYear, 59);

    generics.GetLocalDateTime(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(kzGenericsImpl, SleepIgnoresDurationsItCannotCount) {
    kzGenericsImpl generics;
    generics.Sleep(-1.0f);
    generics.Sleep(0.0f);
    // Must return as well; a real wait of this length would hang the test.
    generics.Sleep(1e30f);
}

}  // namespace
