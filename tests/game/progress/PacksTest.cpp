/*
 * Checks the pack registry with small fixture files: lookup by id and by order, dated packs made
 * from a repeating set of daily sources, the window of days on show, and the reports on bad or
 * incomplete files. A TestPacks fixes the clock, writes the classic and daily files into the
 * test's folder, queues them with PreLoad and reads them with Load. Day numbers count 366 per year
 * from 2020 plus the zero-based day of the year, so 10 January 2021 is 375, and the remainder by
 * the fixture's five days picks the sources. Where messages matter, the LogCapture is created
 * before the action that logs them.
 */
#include "game/progress/Packs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/progress/ProgressFiles.h"
#include "tests/game/progress/ScopedTimeZone.h"
#include "tests/support/LogCapture.h"

namespace {

using progresstest::ProgressFolder;
using progresstest::ReadFixture;
using progresstest::TestPacks;

// Keeps only text that ends in a line feed: an unterminated last line is dropped, so "a", line
// feed, "b" gives just "a". Tests that use back() as the last daily source rely on the fixture
// file ending in a line feed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Ends every line with a line feed, the last included, so the result of Lines can be edited and
// written back as a file of the same form.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(PacksSingleton, TakeoverAndDestruction) {
    testsupport::LogCapture log;
    auto* first = new Packs();
    auto* second = new Packs();
    EXPECT_EQ(Packs::Get(), second);
    EXPECT_TRUE(log.contains("Error: already existing singleton"));
    delete second;
    // Destroying the current registry clears the pointer. It does not fall back to the first one,
    // although that is still alive.
    EXPECT_EQ(Packs::Get(), nullptr);
    // Emptied so that the next check can only be met by what the second deletion logs: the first
    // registry is no longer the one that Get returns.
    log.clear();
    delete first;
    EXPECT_TRUE(log.contains("Error: not Get pointer"));
}

class PacksTest : public ::testing::Test {
protected:
    // The order of these members matters. The zone is set before anything computes a local time,
    // and the folder exists before m_loc writes its text table there. On destruction m_loc puts
    // the old search paths back while the folder is still present.
    ScopedTimeZone m_zone{"Europe/Paris"};
    ProgressFolder m_folder;
    progresstest::TestLoc m_loc{m_folder, LANG_ENGLISH};
};

TEST_F(PacksTest, LooksUpClassicPacksAndSources) {
    TestPacks test(m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0));
    Packs& packs = test.packs;
    EXPECT_TRUE(packs.IsLoaded());
    EXPECT_EQ(Packs::Get(), &packs);
    ASSERT_EQ(packs.GetNbClassicPacks(), 3);
    EXPECT_EQ(packs.GetClassicPack(0)->GetId(), "A");
    EXPECT_EQ(packs.GetClassicPack(2)->GetId(), "C");
    // Orders run from 0 to 2 here, so -1 and 3 are the nearest values outside and give null
    // instead of a pack.
    EXPECT_EQ(packs.GetClassicPack(-1), nullptr);
    EXPECT_EQ(packs.GetClassicPack(3), nullptr);
    EXPECT_EQ(packs.GetOrderFromClassicPackId("B"), 1);
    EXPECT_EQ(packs.GetOrderFromClassicPackId("Z"), -1);
    EXPECT_EQ(packs.GetPack("B"), packs.GetClassicPack(1));
    EXPECT_EQ(packs.GetPack("Z"), nullptr);
    EXPECT_EQ(packs.GetPack("d-000003-01")->GetId(), "d-000003-01");
    EXPECT_EQ(packs.ComputeNbClassicLevels(), 9);
    EXPECT_EQ(packs.GetDays(), 5);
    EXPECT_EQ(packs.GetPacksPerDay(), 2);
    EXPECT_TRUE(packs.AllFilesLoaded());
}

TEST_F(PacksTest, MakesDatedPacksFromTheRotation) {
    TestPacks test(m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0));
    Packs& packs = test.packs;
    // Day 8 is far outside the window of the clock (362 to 375), yet asking for its id still makes
    // the pack. 8 % 5 is 3, so its levels come from d-000003-01.
    Pack* dated = packs.GetPack("D-000008-01");
    ASSERT_NE(dated, nullptr);
    Pack* source = packs.GetPack("d-000003-01");
    EXPECT_EQ(dated->GetId(), "D-000008-01");
    EXPECT_EQ(dated->GetDailyDay(), 8);
    EXPECT_TRUE(dated->IsDaily());
    EXPECT_EQ(dated->GetNbLevels(), source->GetNbLevels());
    EXPECT_EQ(dated->GetLevelDef(0), source->GetLevelDef(0));
    // A second request must return the same object, not another copy, since callers compare and
    // keep pack pointers.
    EXPECT_EQ(packs.GetPack("D-000008-01"), dated);
    // Ids that must give null: an index the day does not have, wrong digit counts, a trailing
    // space, text or nothing for the day, a number too long for an int, and a source day past the
    // last one, 4.
    const char* const none[] = {"D-000008-02", "D-8-1", "D-000008-1", "D-000008-01 ", "D-abc", "D-",
                                "D-99999999999999999-00", "d-000005-00"};
    for (const char* id : none) {
        EXPECT_EQ(packs.GetPack(id), nullptr) << id;
    }
}

TEST_F(PacksTest, ReadsOnlyExactDailyIds) {
    struct Case {
        const char* id;
        bool source;
        bool read;
        int day;
        int index;
    };
    const Case cases[] = {
        {"d-000012-01", true, true, 12, 1},   {"D-001464-00", false, true, 1464, 0}, {"D--00003-01", false, true, -3, 1},
        {"d-000012-01", false, false, 0, 0},  {"D-1464-00", false, false, 0, 0},    {"D-001464-0", false, false, 0, 0},
        {"D-001464-00x", false, false, 0, 0}, {"D-001464", false, false, 0, 0},     {"", false, false, 0, 0},
        {"D-000001--1", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Both start at 7, a value no row expects, so a refused id passes only if the call resets
        // the outputs to 0.
        int day = 7;
        int index = 7;
        // The last argument chooses the prefix, lower-case d for sources and upper-case D for
        // dated packs, and an id of the other kind is refused. The day takes six characters with
        // its sign, so -3 is written -00003.
        EXPECT_EQ(Packs::_ExtractIdAndPackPerDayFromDailyId(c.id, day, index, c.source), c.read) << c.id;
        EXPECT_EQ(day, c.day) << c.id;
        EXPECT_EQ(index, c.index) << c.id;
    }
}

// The fourteen days shown, by their day numbers, across a year's end, a common year's skipped
// number and both clock changes of a year.
TEST_F(PacksTest, DailyWindowStepsCalendarDays) {
    struct Case {
        const char* what;
        std::time_t now;
        std::vector<int> dayNumbers;  // of k = 0, 1, ..., 13
    };
    const Case cases[] = {
        {"year end of a leap year", ScopedTimeZone::Local(2021, 1, 10, 12, 0),
         {375, 374, 373, 372, 371, 370, 369, 368, 367, 366, 365, 364, 363, 362}},
        {"year end of a common year", ScopedTimeZone::Local(2022, 1, 5, 0, 10),
         {736, 735, 734, 733, 732, 730, 729, 728, 727, 726, 725, 724, 723, 722}},
        {"late on the 25-hour day", ScopedTimeZone::Local(2024, 10, 27, 23, 30),
         {1764, 1763, 1762, 1761, 1760, 1759, 1758, 1757, 1756, 1755, 1754, 1753, 1752, 1751}},
        {"after the 25-hour day", ScopedTimeZone::Local(2024, 11, 2, 23, 30),
         {1770, 1769, 1768, 1767, 1766, 1765, 1764, 1763, 1762, 1761, 1760, 1759, 1758, 1757}},
        {"after the 23-hour day", ScopedTimeZone::Local(2025, 3, 31, 0, 30),
         {1919, 1918, 1917, 1916, 1915, 1914, 1913, 1912, 1911, 1910, 1909, 1908, 1907, 1906}},
    };
    for (const Case& c : cases) {
        TestPacks test(m_folder, c.now);
        for (int k = 0; k < Packs::DAYS_SHOWN; ++k) {
            const int n = c.dayNumbers[static_cast<size_t>(k)];
            // Stepping back by 24 hours would fail here. From 23:30 on 27 October 2024, 24 hours
            // earlier is 00:30 on the same 25-hour day, which would repeat 1764 instead of giving
            // 1763. From 00:30 on 31 March 2025 it is 23:30 on the 29th, which would skip 1918.
            const std::vector<Pack*> day = test.packs.GetDailyPacks(k);
            ASSERT_EQ(day.size(), 2u) << c.what << " k=" << k;
            for (int i = 0; i < 2; ++i) {
                Pack* pack = day[static_cast<size_t>(i)];
                EXPECT_EQ(pack->GetId(), Packs::DailyId(Packs::saveable_pack_format, n, i)) << c.what << " k=" << k;
                EXPECT_EQ(pack->GetDailyDay(), n);
                // Day 730, for instance, takes its levels from source day 0, and the next older
                // day, 729, from source day 4.
                EXPECT_EQ(pack->GetLevelDef(0), test.packs.GetPack(Packs::DailyId(Packs::source_pack_format, n % 5, i))->GetLevelDef(0));
            }
            EXPECT_EQ(test.packs.GetDayNumber(k), n);
        }
    }
}

TEST_F(PacksTest, OneJanuaryGivesThatDaysPacksInOrder) {
    TestPacks test(m_folder, ScopedTimeZone::Local(2021, 1, 1, 9, 0));
    const std::vector<Pack*> today = test.packs.GetDailyPacks(0);
    ASSERT_EQ(today.size(), 2u);
    // 1 January 2021 is 366 * 1 + 0. The year 2020 had 366 days, so no number is skipped before
    // it.
    EXPECT_EQ(today[0]->GetId(), "D-000366-00");
    EXPECT_EQ(today[1]->GetId(), "D-000366-01");
    EXPECT_EQ(today[1]->GetNameAndFont(nullptr), "M1 1!");
    EXPECT_EQ(today[1]->GetDailySeed(), 366);
    // Inside the window the name holds the days back from today and the index, so it changes as
    // the clock moves on. Day 100 is outside the window and keeps its id.
    EXPECT_EQ(today[1]->GetAnalyticsName(), "daily_0_1");
    EXPECT_EQ(test.packs.GetDailyPacks(1)[1]->GetAnalyticsName(), "daily_1_1");
    EXPECT_EQ(test.packs.GetPack("D-000100-00")->GetAnalyticsName(), "D-000100-00");
    EXPECT_EQ(test.packs.GetPack("B")->GetAnalyticsName(), "classic_B");
}

TEST_F(PacksTest, ClockBefore2020StillGivesEveryDay) {
    TestPacks test(m_folder, ScopedTimeZone::Local(2019, 12, 30, 12, 0));
    for (int k = 0; k < Packs::DAYS_SHOWN; ++k) {
        EXPECT_EQ(test.packs.GetDailyPacks(k).size(), 2u) << k;
    }
    const std::vector<Pack*> today = test.packs.GetDailyPacks(0);
    // 30 December 2019 is -366 + 363 = -3. The rotation needs a remainder that is not negative: -3
    // gives source day 2, where the plain % of C++ would give -3.
    EXPECT_EQ(today[0]->GetId(), "D--00003-00");
    EXPECT_EQ(today[0]->GetLevelDef(0), test.packs.GetPack("d-000002-00")->GetLevelDef(0));
}

TEST_F(PacksTest, GapsAndDisorderInTheDailyFile) {
    std::vector<std::string> lines = Lines(ReadFixture("daily.packs.txt"));
    std::reverse(lines.begin(), lines.end());
    // Reversed, the ten lines start with d-000004-01, and two lines per day put d-000002-00 at
    // position 5.
    lines.erase(lines.begin() + 5);  // d-000002-00
    testsupport::LogCapture log;
    TestPacks test(m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0), ReadFixture("classic.packs.txt"), Joined(lines));
    EXPECT_EQ(test.packs.GetDays(), 5);
    EXPECT_EQ(test.packs.GetPacksPerDay(), 2);
    // Day 372 rotates to the missing source: the day keeps its other pack.
    const std::vector<Pack*> day = test.packs.GetDailyPacks(3);
    // 375 - 3 = 372 and 372 % 5 = 2, the day that lost index 0. The remaining pack keeps index 1
    // in its id even though it is now first in the list.
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0]->GetId(), "D-000372-01");
    EXPECT_TRUE(log.contains("no daily source for D-000372-00"));
    EXPECT_EQ(test.packs.GetDailyPacks(2).size(), 2u);
}

// A daily source whose day or index overflows the digits of its id is no source: its line is
// skipped with one line, and the rotation of the others stands, listed without a flood.
TEST_F(PacksTest, DailySourcesBeyondTheDigitsOfTheirIdsAreSkipped) {
    const std::vector<std::string> fixture = Lines(ReadFixture("daily.packs.txt"));
    const std::string last = fixture.back();
    // Copies a valid line and swaps only its id, 11 characters long, so the id is the only reason
    // for the line to be refused.
    const auto withId = [&](const std::string& id) {
        std::string line = last;
        line.replace(line.find("d-000004-01"), 11, id);
        return line;
    };
    struct Case {
        const char* id;
        const char* logged;
    };
    const Case cases[] = {
        {"d-2147483647-01", "d-2147483647-01 is not a daily pack id"},
        {"d-1000000-01", "d-1000000-01 is not a daily pack id"},
        {"d-000004-99999999", "d-000004-99999999 is not a daily pack id"},
        {"d-000004-100", "d-000004-100 is not a daily pack id"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = fixture;
        lines.push_back(withId(c.id));
        testsupport::LogCapture log;
        TestPacks test(m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0), ReadFixture("classic.packs.txt"), Joined(lines));
        // An accepted d-1000000-01 would stretch the rotation to over a million days, and an
        // accepted index 100 would raise the packs per day to 101.
        EXPECT_EQ(test.packs.GetDays(), 5) << c.id;
        EXPECT_EQ(test.packs.GetPacksPerDay(), 2) << c.id;
        for (int k = 0; k < Packs::DAYS_SHOWN; ++k) {
            EXPECT_EQ(test.packs.GetDailyPacks(k).size(), 2u) << c.id << " day " << k;
        }
        EXPECT_TRUE(log.contains(c.logged)) << c.id << ": " << testing::PrintToString(log.lines());
        // Caps the whole log, from loading through all fourteen days, so a message per missing
        // pack would fail.
        EXPECT_LE(log.lines().size(), 2u) << testing::PrintToString(log.lines());
    }
}

// However many packs a day lacks, the rotation's gaps take one line.
TEST_F(PacksTest, AnIncompleteRotationTakesOneLine) {
    std::vector<std::string> lines = Lines(ReadFixture("daily.packs.txt"));
    std::string wide = lines.back();
    wide.replace(wide.find("d-000004-01"), 11, "d-000004-99");
    lines.push_back(wide);
    testsupport::LogCapture log;
    TestPacks test(m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0), ReadFixture("classic.packs.txt"), Joined(lines));
    // The count is the highest index plus one, not the number of lines, so a single source at
    // index 99 makes it 100 and leaves gaps on every rotation day.
    EXPECT_EQ(test.packs.GetPacksPerDay(), 100);
    EXPECT_EQ(test.packs.GetDailyPacks(0).size(), 2u);
    const std::vector<std::string> logged = log.lines();
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("no daily source") != std::string::npos; }),
              1)
        << testing::PrintToString(logged);
}

// The fourteen days are listed once even when today's rotation day lacks every source.
TEST_F(PacksTest, TodayMissingFromTheDailyFile) {
    std::vector<std::string> lines = Lines(ReadFixture("daily.packs.txt"));
    lines.erase(lines.begin(), lines.begin() + 2);  // d-000000-00 and d-000000-01
    testsupport::LogCapture log;
    TestPacks test(m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0), ReadFixture("classic.packs.txt"), Joined(lines));
    EXPECT_TRUE(test.packs.GetDailyPacks(0).empty());  // day 375 rotates to day 0
    // Day 374 rotates to source day 4, which is complete. The repeated call checks that an empty
    // today does not make the list grow or get built again.
    EXPECT_EQ(test.packs.GetDailyPacks(1).size(), 2u);
    EXPECT_EQ(test.packs.GetDailyPacks(1).size(), 2u);
    EXPECT_TRUE(log.contains("no daily source for D-000375-00"));
}

TEST_F(PacksTest, DayOutsideTheWindowGivesNoPacks) {
    TestPacks test(m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0));
    testsupport::LogCapture log;
    // Valid arguments are 0 to 13, so 14 is the first one past the window.
    EXPECT_TRUE(test.packs.GetDailyPacks(14).empty());
    EXPECT_TRUE(test.packs.GetDailyPacks(-1).empty());
    EXPECT_TRUE(log.contains("Error: invalid param to GetDailyPacks"));
}

TEST_F(PacksTest, UnreadableFileIsReportedAndTheOthersLoad) {
    testsupport::LogCapture log;
    Packs packs;
    packs.PreLoad(m_folder.path() + "missing");
    packs.PreLoad(m_folder.WritePackFile("classic", ReadFixture("classic.packs.txt")));
    // This file exists but cannot be unpacked, which is a different failure from the file that is
    // absent.
    std::ofstream(m_folder.path() + "garbage.packs.kzz") << "not a packed file";
    packs.PreLoad(m_folder.path() + "garbage");
    // PreLoad only queues names. The good classic file stands between the two bad ones, so a
    // failure must not stop the files after it.
    packs.Load();
    EXPECT_TRUE(packs.IsLoaded());
    EXPECT_EQ(packs.GetNbClassicPacks(), 3);
    EXPECT_FALSE(packs.AllFilesLoaded());
    EXPECT_TRUE(log.contains("Error: Could not load " + m_folder.path() + "missing.packs.kzz"));
    EXPECT_TRUE(log.contains("Error: could not load pack"));
    // No daily file was read, so there is no rotation to divide by. Both ways of asking for daily
    // packs must cope with that.
    EXPECT_TRUE(packs.GetDailyPacks(0).empty());
    EXPECT_EQ(packs.GetPack("D-000001-00"), nullptr);
}

TEST_F(PacksTest, SizeTextsAndNextPack) {
    // The multiplication sign is two bytes in UTF-8. The literal is split because a 7 right after
    // the hex escape would be read as part of it.
    EXPECT_EQ(Packs::SizeStringFromLevelSize(7, 7), "7\xC3\x97" "7");
    Pack a("{\"id\":\"a\",\"levels\":[{\"diff\":0,\"cells\":\"*X X*\"}]}");
    Pack b("{\"id\":\"b\",\"levels\":[{\"diff\":0,\"cells\":\"*X X*\"}]}");
    Pack c("{\"id\":\"c\",\"levels\":[{\"diff\":0,\"cells\":\"*X X*\"}]}");
    const std::vector<Pack*> list = {&a, &b};
    EXPECT_EQ(Packs::_GetNextPack(list, &a), &b);
    // The last pack is its own successor, whereas null means that the pack is not in the list at
    // all.
    EXPECT_EQ(Packs::_GetNextPack(list, &b), &b);
    EXPECT_EQ(Packs::_GetNextPack(list, &c), nullptr);
    EXPECT_EQ(Packs::_GetNextPack({}, &a), nullptr);
}

}  // namespace
