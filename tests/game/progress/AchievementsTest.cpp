/*
 * Tests the achievement rules by building progress in a real save, running the rules over a
 * definition and reading back its steps or unlocked flag. The fixture makes its save the main one
 * and hands its data to the manager, which is how the rules reach both without being passed
 * either. Most tests go through Check, which swaps in one definition at a time while the progress
 * in the save carries over from one check to the next.
 */
#include "game/progress/Achievements.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/progress/LevelStats.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveRanges.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/services/kzAchievementsData.h"
#include "tests/game/progress/ProgressFiles.h"
#include "tests/game/progress/ScopedTimeZone.h"
#include "tests/support/LogCapture.h"

namespace {

using progresstest::ProgressFolder;
using progresstest::TestPacks;

// An incremental achievement gets 1000 steps and a plain one -1. The total does not cap
// `_currentSteps`: tests here expect values up to INT_MAX.
kzAchievement Definition(const std::string& id, std::map<std::string, std::string> params = {}, bool incremental = false) {
    kzAchievement achievement;
    achievement.id = id;
    achievement.params = std::move(params);
    achievement._steps = incremental ? 1000 : -1;
    return achievement;
}

LevelStats Stats(float time, int hints, int showErrors) {
    LevelStats stats;
    stats.time = time;
    stats.hints = hints;
    stats.showErrors = showErrors;
    return stats;
}

// Holds a complete set of packs, save, manager and rules for each test. Members are built in the
// order declared and destroyed in reverse, so that order is part of the setup.
class AchievementsTest : public ::testing::Test {
protected:
    AchievementsTest() {
        m_save.SetAsMain();
        // The manager is given the address of `m_data`, which is declared before it and so
        // outlives it.
        m_manager.SetData(&m_data);
    }

    void Complete(const std::string& packId, int level) {
        LevelStats none;
        m_save.AddCompletedLevel(m_packs.GetPack(packId), level, none);
    }
    // `daysAgo` counts back from the fixture's fixed day, with 0 for that day itself; `index`
    // picks one of that day's packs and `level` counts from zero.
    void CompleteDaily(int daysAgo, int index, int level) {
        LevelStats none;
        m_save.AddCompletedLevel(m_packs.GetDailyPacks(daysAgo)[static_cast<size_t>(index)], level, none);
    }
    // The one achievement after a check with the completed level's width, band and counters.
    kzAchievement Check(kzAchievement definition, int width = -1, LevelDiff diff = LEVEL_DIFF_EASY,
                        LevelStats* stats = nullptr) {
        // Replaces the whole list, so flags and steps from an earlier check cannot leak into this
        // one. The result is a copy and stays valid after the next check.
        m_data._achievements = {std::move(definition)};
        m_rules.CheckAll(width, diff, stats);
        return m_manager.GetAchievements()[0];
    }

    // The zone must come before `m_test`, whose clock is set from a local time; otherwise the day
    // the daily packs count from would depend on the machine.
    ScopedTimeZone m_zone{"Europe/Paris"};
    ProgressFolder m_folder;
    progresstest::TestLoc m_loc{m_folder, LANG_ENGLISH};
    TestPacks m_test{m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0)};
    // Refers into `m_test`, so it has to be declared after it.
    Packs& m_packs = m_test.packs;
    SaveData m_save;
    kzAchievementsData m_data;
    kzAchievements m_manager;
    Achievements m_rules;
};

TEST_F(AchievementsTest, LevelCountsBecomeSteps) {
    Complete("A", 0);  // 4 rows
    Complete("B", 1);  // 7 rows
    Complete("B", 2);  // 6 rows
    CompleteDaily(0, 0, 1);  // 6 rows
    CompleteDaily(3, 1, 0);  // 5 rows
    // Classic and daily levels add up here: three and two make 5. By size, the two levels of 6
    // rows give 2 and the one of 7 rows gives 1.
    EXPECT_EQ(Check(Definition("ach_levels", {}, true))._currentSteps, 5);
    EXPECT_EQ(Check(Definition("ach_levels_size", {{"size", "6x6"}}, true))._currentSteps, 2);
    EXPECT_EQ(Check(Definition("ach_levels_size", {{"size", "7x7"}}, true))._currentSteps, 1);
    EXPECT_TRUE(Check(Definition("ach_leveldaily", {{"size", "5x5"}}))._unlocked);
    // The completed level of 4 rows is a classic one, so it must not satisfy the daily rule.
    EXPECT_FALSE(Check(Definition("ach_leveldaily", {{"size", "4x4"}}))._unlocked);
    m_save.gamePlayData.nbHintsUsed = 4;
    EXPECT_EQ(Check(Definition("ach_usehints", {}, true))._currentSteps, 4);
}

TEST_F(AchievementsTest, LevelCountsOfAnEditedSaveStopAtTheTopOfTheirRange) {
    // The maps go from size to number of levels. Each count alone is already at the int limit, so
    // adding them as ints would overflow; the total has to stop at MAX_COUNT instead.
    m_save.completedClassic = {{4, INT_MAX}};
    m_save.completedDaily = {{4, INT_MAX}};
    EXPECT_EQ(Check(Definition("ach_levels", {}, true))._currentSteps, SaveRanges::MAX_COUNT);
    EXPECT_EQ(Check(Definition("ach_levels_size", {{"size", "4x4"}}, true))._currentSteps, SaveRanges::MAX_COUNT);
}

TEST_F(AchievementsTest, PlayTimeInWholeHours) {
    // Part hours are dropped: 7199 / 3600 is just under 2 and gives 1. A time whose hours don't
    // fit an int gives INT_MAX.
    const std::pair<float, int> cases[] = {{0, 0}, {7199, 1}, {7200, 2}, {1e30f, INT_MAX}};
    for (const auto& [seconds, hours] : cases) {
        m_save.playTime = seconds;
        EXPECT_EQ(Check(Definition("ach_playtime", {}, true))._currentSteps, hours) << seconds;
    }
}

TEST_F(AchievementsTest, CompletedPacks) {
    EXPECT_FALSE(Check(Definition("ach_classicpack"))._unlocked);
    // The pack already has an entry in the save before any level is done, so having one must not
    // count as completing it.
    EXPECT_TRUE(m_save.HasPackSave(m_packs.GetPack("C")));
    Complete("C", 0);
    EXPECT_FALSE(Check(Definition("ach_classicpack"))._unlocked);
    Complete("C", 1);
    EXPECT_TRUE(Check(Definition("ach_classicpack"))._unlocked);

    // This daily pack has two levels. Finishing classic pack A between them shows that the unlock
    // comes from the second daily level alone.
    CompleteDaily(2, 0, 0);
    EXPECT_FALSE(Check(Definition("ach_dailypack"))._unlocked);
    Complete("A", 0);
    Complete("A", 1);
    Complete("A", 2);
    EXPECT_FALSE(Check(Definition("ach_dailypack"))._unlocked);  // a classic pack does not count
    CompleteDaily(2, 0, 1);
    EXPECT_TRUE(Check(Definition("ach_dailypack"))._unlocked);
}

TEST_F(AchievementsTest, HardLevelWithoutHelp) {
    struct Case {
        int width;
        LevelDiff diff;
        int hints;
        int showErrors;
        bool withStats;
        bool unlocked;
    };
    // The first case meets every condition; each of the others changes just one thing, be it
    // difficulty, width, hints, shown errors or missing stats, so a failure points at a single
    // condition.
    const Case cases[] = {
        {6, LEVEL_DIFF_HARD, 0, 0, true, true},     {6, LEVEL_DIFF_MEDIUM, 0, 0, true, false},
        {7, LEVEL_DIFF_HARD, 0, 0, true, false},    {6, LEVEL_DIFF_HARD, 1, 0, true, false},
        {6, LEVEL_DIFF_HARD, 0, 1, true, false},    {6, LEVEL_DIFF_HARD, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        LevelStats stats = Stats(10, c.hints, c.showErrors);
        EXPECT_EQ(Check(Definition("ach_nohints", {{"size", "6x6"}}), c.width, c.diff, c.withStats ? &stats : nullptr)._unlocked,
                  c.unlocked)
            << c.width << " " << c.diff << " " << c.hints << " " << c.showErrors;
    }
}

TEST_F(AchievementsTest, FastLevel) {
    struct Case {
        const char* time;
        int width;
        float seconds;
        bool withStats;
        bool unlocked;
    };
    // The limit is inclusive and compares whole seconds: "1:30" is 90, so 90.9 still passes and
    // 91.0 does not. "90" has no colon and never unlocks, even for a level done in 10 seconds. The
    // huge limit stops at INT_MAX, which 1e9 seconds is still below.
    const Case cases[] = {
        {"1:30", 6, 90.9f, true, true}, {"1:30", 6, 91.0f, true, false}, {"1:30", 7, 10.0f, true, false},
        {"1:30", 6, 10.0f, false, false}, {"0:45", 6, 45.0f, true, true}, {"90", 6, 10.0f, true, false},
        // Minutes beyond the int range in seconds stop there rather than overflow.
        {"2147483647:59", 6, 1e9f, true, true}, {"-2147483647:00", 6, 0.0f, true, false},
    };
    // Has to exist before the loop, as the message checked after it is logged by the cases.
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        LevelStats stats = Stats(c.seconds, 0, 0);
        EXPECT_EQ(Check(Definition("ach_fast", {{"size", "6x6"}, {"time", c.time}}), c.width, LEVEL_DIFF_EASY,
                        c.withStats ? &stats : nullptr)
                      ._unlocked,
                  c.unlocked)
            << c.time << " " << c.width << " " << c.seconds;
    }
    EXPECT_TRUE(log.contains("invalid param time in ach ach_fast"));
}

// Any n consecutive days among the last fourteen, each with a daily level completed.
TEST_F(AchievementsTest, DailyDaysInARow) {
    struct Case {
        std::vector<int> daysAgo;
        const char* duration;
        bool unlocked;
    };
    // The run may start on any day: {0, 2, 3, 4} has a gap at 1 but still holds 2, 3, 4. {0, 1, 3,
    // 4} has four days but no run longer than two. Day 13 is the oldest of the fourteen, and a
    // duration of zero or an empty one unlocks nothing.
    const Case cases[] = {
        {{0, 2, 3, 4}, "3", true},
        {{0, 1, 3, 4}, "3", false},
        {{11, 12, 13}, "3", true},
        {{13}, "1", true},
        {{}, "1", false},
        {{0, 1, 2}, "0", false},
        {{0, 1, 2}, "", false},
    };
    for (const Case& c : cases) {
        // Without the reset, days would pile up across cases: the first two together cover 0 to 4,
        // and the second would unlock.
        m_save._Reset();
        for (int k : c.daysAgo) {
            CompleteDaily(k, 1, 0);
        }
        EXPECT_EQ(Check(Definition("ach_addicted", {{"duration", c.duration}}))._unlocked, c.unlocked)
            << c.daysAgo.size() << " days, duration " << c.duration;
    }
}

TEST_F(AchievementsTest, OnlyDailyPacksWithProgressCount) {
    // Asking for the pack save is enough to create an entry for today's pack, which leaves it
    // without progress.
    m_save.GetPackSave(m_packs.GetDailyPacks(0)[0]);  // opened, nothing completed
    Complete("A", 0);
    CompleteDaily(1, 0, 0);
    EXPECT_FALSE(Check(Definition("ach_addicted", {{"duration", "2"}}))._unlocked);
    // A different pack from the one opened above: the day counts as soon as one of its packs has a
    // completed level, making two days in a row with yesterday.
    CompleteDaily(0, 1, 1);
    EXPECT_TRUE(Check(Definition("ach_addicted", {{"duration", "2"}}))._unlocked);
}

TEST_F(AchievementsTest, UnlockedOnesAreSkippedAndUnknownOnesReported) {
    Complete("A", 0);
    kzAchievement done = Definition("ach_levels", {}, true);
    done._unlocked = true;
    // One level is completed, so a rule that ran would give 1; 0 shows that the unlocked
    // achievement was left alone.
    EXPECT_EQ(Check(done)._currentSteps, 0);
    testsupport::LogCapture log;
    // This id is known to the rules, so it is not reported, but a check does not unlock it.
    EXPECT_FALSE(Check(Definition("ach_switchoff"))._unlocked);
    EXPECT_FALSE(log.contains("unknown ach"));
    Check(Definition("ach_bogus"));
    Check(Definition("ach_bogus"));
    // Counts exact lines, since each of the two checks must report the id again and not just the
    // first.
    int reports = 0;
    for (const std::string& line : log.lines()) {
        reports += line == "Error: unknown ach ach_bogus" ? 1 : 0;
    }
    EXPECT_EQ(reports, 2);
}

// When the platform's data arrives no level was just completed: only the save counts.
TEST_F(AchievementsTest, PlatformDataLoadedChecksTheSaveAlone) {
    // Hooks the rules to the manager, so the call to _PlatformDataLoaded below runs them without
    // the test calling CheckAll.
    m_rules.Install();
    Complete("A", 0);
    // A size of -1 equals the width Check uses when no level was completed, so a width comparison
    // alone could let the last two through; the absence of stats has to keep them locked.
    m_data._achievements = {
        Definition("ach_levels", {}, true),
        Definition("ach_nohints", {{"size", "-1x-1"}}),
        Definition("ach_fast", {{"size", "-1x-1"}, {"time", "9:00"}}),
    };
    m_manager._PlatformDataLoaded();
    EXPECT_EQ(m_manager.GetAchievements()[0]._currentSteps, 1);
    EXPECT_FALSE(m_manager.GetAchievements()[1]._unlocked);
    EXPECT_FALSE(m_manager.GetAchievements()[2]._unlocked);
}

TEST_F(AchievementsTest, SizeParameter) {
    struct Case {
        const char* size;  // null: no parameter
        int value;
        bool reported;
    };
    // Value and report are separate: "7" lacks the x and is reported, yet still gives 7, while
    // "axb" has the x and gives 0 without a report.
    const Case cases[] = {
        {"7x7", 7, false}, {"12x12", 12, false}, {"7", 7, true}, {"", 0, true}, {"axb", 0, false}, {nullptr, 0, true},
    };
    for (const Case& c : cases) {
        kzAchievement achievement = Definition("ach_levels_size");
        if (c.size) {
            achievement.params["size"] = c.size;
        }
        // A new capture for each case keeps an earlier case's report from being taken for this
        // one's.
        testsupport::LogCapture log;
        EXPECT_EQ(_GetSizeFromParam(achievement), c.value) << (c.size ? c.size : "(none)");
        EXPECT_EQ(log.contains("invalid param size in ach"), c.reported) << (c.size ? c.size : "(none)");
        // Holds for the null case too: looking up a missing size leaves the key in the
        // achievement's params.
        EXPECT_EQ(achievement.params.count("size"), 1u);
    }
}

}  // namespace
