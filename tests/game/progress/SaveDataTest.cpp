/*
 * Checks the player's save: its default text, the clamping and filtering of edited values on load,
 * and the lookups and counters the game uses while running. The fixture loads the packs first,
 * with the clock at 10 January 2021 (day number 375), because level counts, completion bounds and
 * the dates accepted for daily progress all depend on them. Loading tests pass JSON through
 * LoadJson, which adds the integrity tail a real snapshot has. Other tests write fields directly
 * to reach states that a load would have clamped.
 */
#include "game/progress/SaveData.h"
#include "game/progress/SaveRanges.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "kzlib/save/kzSerializer.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/ui/kzGraphics.h"
#include "tests/game/progress/ProgressFiles.h"
#include "tests/game/progress/ScopedTimeZone.h"
#include "tests/support/LogCapture.h"

namespace {

using progresstest::ProgressFolder;
using progresstest::TestPacks;

// Gives the saved text of an encrypted counter, so that the expected defaults can include it
// without spelling out its encoded form.
std::string NineText(int value) {
    kzEncryptedInt nine;
    nine.Set(value);
    Json::Value text;
    nine.Serialize(text);
    return text.asString();
}

class SaveDataTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The zone comes before the local
    // time given to m_test, m_packs refers into m_test, and m_save comes last so that the packs
    // outlive it.
    ScopedTimeZone m_zone{"Europe/Paris"};
    ProgressFolder m_folder;
    progresstest::TestLoc m_loc{m_folder, LANG_ENGLISH};
    TestPacks m_test{m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0)};
    Packs& m_packs = m_test.packs;
    SaveData m_save;
};

// Every key with its type and default: the saved form that older saves were written in.
TEST_F(SaveDataTest, DefaultsAndResetGiveTheSavedDefaults) {
    kzGraphics graphics;
    SaveData save;
    // The comparison covers the whole text, so a renamed key, a changed default or an added field
    // fails here. The graphics part comes from the kzGraphics object above.
    const std::string defaults =
        "{\"CompletedClassic\":[],\"CompletedDaily\":[],\"GamePlayTime\":0.0,\"GooglePlayInstant\":false,\"Language\":0,"
        "\"LatestLevelLevelId\":-1,\"LatestLevelPackId\":\"\",\"LevelSaveList\":[],\"MusicVol\":10,\"NbRuns\":0,"
        "\"PackSaveList\":[],\"PlayTime\":0.0,\"SoundVol\":10,\"_nine\":\"" + NineText(15) + "\","
        "\"ads_save\":{\"CurrentDay\":0,\"InterstitialAdsViewedToday\":0,\"LevelsSinceLastAd\":0,\"RewardedAdsViewedToday\":0,\"TimeSinceLastAd\":0.0},"
        "\"config\":{\"params\":[]},"
        "\"game_play_data\":{\"DYKSave\":{\"_last_loc_id_used\":[]},\"_graphics_option\":0,\"_high_contrast\":false,\"_imperial\":false,"
        "\"_nb_hints_used\":0,\"_nb_levels_using_indicators\":0,\"_nb_show_errors_used\":0},"
        "\"graphics\":{\"FullScreen\":true,\"Height\":0,\"Screen\":-1,\"Width\":0,\"X\":-1,\"Y\":-1},"
        "\"rate_us\":{\"LevelsToCompleteUntilDisplay\":23,\"Rated\":false,\"RefusedForever\":false},"
        "\"zoom\":{\"_sizes_played\":[],\"_successive_levels_without_zoom\":0,\"_times_displayed_hint\":0}}\n";
    EXPECT_EQ(kzSerializer::Serialize(save), defaults);
    EXPECT_FALSE(save.IsLoaded());
    EXPECT_EQ(save.nine.Get(), 15);

    // Fills the save with other values first, so that the reset has something to undo. The width
    // is set on the graphics object, outside the save, and _Reset must restore that as well.
    ASSERT_TRUE(progresstest::LoadJson(save, progresstest::ReadFixture("good.json")));
    graphics.config.width = 800;
    save.AddHints(3);
    save._Reset();
    EXPECT_EQ(kzSerializer::Serialize(save), defaults);
}

TEST_F(SaveDataTest, DefaultLanguageIsTheCurrentOne) {
    testsupport::LogCapture log;  // a second localisation takes over from the fixture's
    progresstest::TestLoc french(m_folder, LANG_FRENCH);
    SaveData save;
    EXPECT_EQ(save.language, LANG_FRENCH);
}

TEST_F(SaveDataTest, VolumesStayInTheirRangeAndTellTheAdsWhenMuted) {
    kzAds ads;
    struct Case {
        int start;
        // A pointer to a member function lets each row name the step it tests.
        void (SaveData::*change)();
        int level;
        bool muted;
    };
    // Levels run from 0 to 10. A step past either end leaves the level as it is, a step down at 0
    // still reports muted, and the first step up from 0 unmutes the ads.
    const Case cases[] = {
        {10, &SaveData::IncSound, 10, false},
        {1, &SaveData::DecSound, 0, true},
        {0, &SaveData::DecSound, 0, true},
        {0, &SaveData::IncSound, 1, false},
    };
    for (const Case& c : cases) {
        m_save.soundVol = c.start;
        (m_save.*c.change)();
        EXPECT_EQ(m_save.soundVol, c.level);
        EXPECT_EQ(ads.IsAppMuted(), c.muted);
    }
    m_save.musicVol = 10;
    m_save.IncMusic();
    EXPECT_EQ(m_save.musicVol, 10);
    m_save.musicVol = 0;
    m_save.DecMusic();
    EXPECT_EQ(m_save.musicVol, 0);
    m_save.musicVol = 3;
    EXPECT_FLOAT_EQ(m_save.GetMusicVolume(), 0.3f);
    // The last row left the sound level at 1, and volumes are the level divided by 10.
    EXPECT_FLOAT_EQ(m_save.GetSoundVolume(), 0.1f);
}

TEST_F(SaveDataTest, LookUpsMakeSavesOnlyWhenAsked) {
    Pack* a = m_packs.GetPack("A");
    // Asking whether a save exists must not create one, which is why this comes before the first
    // GetPackSave.
    EXPECT_FALSE(m_save.HasPackSave(a));
    PackSave* save = m_save.GetPackSave(a);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->packId, "A");
    // Both lists get one entry per level of the pack, and pack A has three.
    EXPECT_EQ(save->completed, std::vector<bool>(3, false));
    EXPECT_EQ(save->levelUnlockedWithAds, std::vector<bool>(3, false));
    EXPECT_EQ(save->owner, &m_save);
    // The second lookup finds the save made by the first instead of adding another.
    EXPECT_EQ(m_save.GetPackSave(a), save);
    EXPECT_TRUE(m_save.HasPackSave(a));

    EXPECT_FALSE(m_save.HasLevelSave(a, 1));
    LevelSave* level = m_save.GetLevelSave(a, 1);
    EXPECT_EQ(level->packId, "A");
    EXPECT_EQ(level->levelId, 1);
    EXPECT_TRUE(level->state.IsEmpty());
    EXPECT_EQ(m_save.GetLevelSave(a, 1), level);
    EXPECT_TRUE(m_save.HasLevelSave(a, 1));
    // Level 2 has no board saved, so removing it must leave level 1's board alone.
    m_save.RemoveLevelSave(a, 2);
    EXPECT_EQ(m_save.levelSaves.size(), 1u);
    m_save.RemoveLevelSave(a, 1);
    EXPECT_TRUE(m_save.levelSaves.empty());

    testsupport::LogCapture log;
    // A null pack gives null or false and makes no entry. GetPackSave also reports it in the log.
    EXPECT_EQ(m_save.GetPackSave(nullptr), nullptr);
    EXPECT_EQ(m_save.GetLevelSave(nullptr, 0), nullptr);
    EXPECT_FALSE(m_save.HasPackSave(nullptr));
    EXPECT_TRUE(log.contains("Error: invalid parameter pack to GetPackSave"));
}

TEST_F(SaveDataTest, CompletionsCountEachLevelOnceAndStatisticsEveryTime) {
    Pack* b = m_packs.GetPack("B");
    LevelStats stats;
    stats.hints = 2;
    stats.showErrors = 1;
    stats.usedIndicators = true;
    m_save.AddCompletedLevel(b, 1, stats);  // 7 rows
    m_save.AddCompletedLevel(b, 1, stats);
    // The map goes from a level's row count to the number of distinct levels completed at that
    // size. The repeat does not raise it, while the statistics below add up both times: 2 + 2
    // hints.
    EXPECT_EQ(m_save.completedClassic, (std::map<int, int>{{7, 1}}));
    EXPECT_EQ(m_save.gamePlayData.nbHintsUsed, 4);
    EXPECT_EQ(m_save.gamePlayData.nbShowErrorsUsed, 2);
    EXPECT_EQ(m_save.gamePlayData.nbLevelsUsingIndicators, 2);
    EXPECT_EQ(m_save.latestLevelPackId, "B");
    EXPECT_EQ(m_save.latestLevelLevelId, 1);
    EXPECT_TRUE(m_save.GetPackSave(b)->IsLevelCompleted(1));

    Pack* daily = m_packs.GetDailyPacks(0)[1];
    LevelStats none;
    m_save.AddCompletedLevel(daily, 0, none);  // 5 rows
    m_save.AddCompletedLevel(m_packs.GetPack("A"), 2, none);
    m_save.AddCompletedLevel(m_packs.GetPack("A"), 0, none);
    EXPECT_EQ(m_save.completedDaily, (std::map<int, int>{{5, 1}}));
    EXPECT_EQ(m_save.latestLevelPackId, "A");
    EXPECT_EQ(m_save.latestLevelLevelId, 0);
    m_save.AddCompletedLevel(daily, 1, none);
    EXPECT_EQ(m_save.latestLevelLevelId, 0);  // daily packs leave the latest level alone

    // The first argument selects daily or classic, and -1 stands for every size. Classic has B's
    // level 1 and A's levels 2 and 0, daily has levels 0 and 1, so the total is 3 + 2 = 5.
    EXPECT_EQ(m_save.GetNbCompletedLevels(false, -1), 3);
    EXPECT_EQ(m_save.GetNbCompletedLevels(false, 7), 1);
    EXPECT_EQ(m_save.GetNbCompletedLevels(true, -1), 2);
    EXPECT_EQ(m_save.GetNbCompletedLevels(true, 9), 0);
    EXPECT_EQ(m_save.GetNbCompletedLevelsTotal(), 5);
    EXPECT_TRUE(m_save.CompletedAtLeastOneLevel());
    EXPECT_EQ(m_save.GetNbClassicPacksCompleted(), 0);
    // This is the last of A's three levels, so the pack now counts as completed.
    m_save.AddCompletedLevel(m_packs.GetPack("A"), 1, none);
    EXPECT_EQ(m_save.GetNbClassicPacksCompleted(), 1);

    testsupport::LogCapture log;
    m_save.AddCompletedLevel(b, 4, none);
    EXPECT_TRUE(log.contains("invalid level 4 for completedlevel"));
    // The total is 4 since A's level 1 was added, and the refused level must not change it.
    EXPECT_EQ(m_save.GetNbCompletedLevels(false, -1), 4);
}

// Completed counts are bounded by what the packs can give: every classic level of a side once,
// and a rotation day's daily levels of a side for every date up to tomorrow (day 376 here).
TEST_F(SaveDataTest, EditedCompletedCountsAreBoundedByThePacks) {
    const std::string max = std::to_string(INT_MAX);
    ASSERT_TRUE(progresstest::LoadJson(
        m_save, "{\"CompletedClassic\":[{\"key\":4,\"value\":" + max + "},{\"key\":5,\"value\":1},"
                "{\"key\":6,\"value\":-4},{\"key\":99,\"value\":7}],"
                "\"CompletedDaily\":[{\"key\":4,\"value\":" + max + "},{\"key\":6,\"value\":700},{\"key\":7,\"value\":1}]}"));
    // The fixture has four classic levels with 4 rows, so INT_MAX becomes 4. Entries with a
    // negative count or a size that no pack offers are removed, not set to 0.
    EXPECT_EQ(m_save.completedClassic, (std::map<int, int>{{4, 4}, {5, 1}}));
    // Days 0 to 376 are 377 dates, so a size found once in a rotation day can be completed 377
    // times at most. The 700 for size 6 is within its bound and stays as it is.
    EXPECT_EQ(m_save.completedDaily, (std::map<int, int>{{4, 377}, {6, 700}}));
    EXPECT_EQ(m_save.GetNbCompletedLevelsTotal(), 4 + 1 + 377 + 700);

    // A level completed now counts, but never past the bound: the next load reads the same.
    LevelStats stats;
    m_save.AddCompletedLevel(m_packs.GetPack("A"), 0, stats);  // 4 rows, already at the bound
    EXPECT_EQ(m_save.completedClassic[4], 4);
}

// Daily progress is kept for real days up to tomorrow only: days that never were (before
// 2020, a 366th day of a common year) or are still to come would push out the days played.
TEST_F(SaveDataTest, DailyProgressOfDaysThatCannotHaveBeenPlayedIsDropped) {
    // Each id gets a pack save and a board of the same form, so only the date in the id decides
    // what is kept.
    std::string packSaves;
    std::string levelSaves;
    for (const char* id : {"D--00005-00", "D-000375-00", "D-000376-00", "D-000377-00", "D-000731-00", "D-000365-00",
                           "D-999999-00", "D-000370-00"}) {
        packSaves += std::string(packSaves.empty() ? "" : ",") + "{\"_pack_id\":\"" + id + "\",\"_completed\":[true,true]}";
        levelSaves += std::string(levelSaves.empty() ? "" : ",") + "{\"_pack_id\":\"" + id +
                      "\",\"_level_id\":0,\"_state\":{\"width\":4,\"height\":4,\"data\":[" +
                      "63,63,63,63,63,63,63,63,63,63,63,63,63,63,63,63]}}";
    }
    ASSERT_TRUE(progresstest::LoadJson(m_save, "{\"PackSaveList\":[" + packSaves + "],\"LevelSaveList\":[" +
                                                   levelSaves + "]}"));
    std::vector<std::string> packs;
    for (const PackSave& save : m_save.packSaves) {
        packs.push_back(save.packId);
    }
    std::vector<std::string> levels;
    for (const LevelSave& save : m_save.levelSaves) {
        levels.push_back(save.packId);
    }
    // 2020 was a leap year: its day 365 is 31 December; 2021's (number 731) is no date.
    const std::vector<std::string> playable = {"D-000375-00", "D-000376-00", "D-000365-00", "D-000370-00"};
    // Of these ids, 375 is today, 376 tomorrow, and 365 and 370 are real past dates. The survivors
    // keep the order they had in the file.
    EXPECT_EQ(packs, playable);
    EXPECT_EQ(levels, playable);
}

// An edited save may hold counts at the edge of the int range: they load at the top of their
// range, and what the game adds to them stops there instead of overflowing.
TEST_F(SaveDataTest, CountsOfAnEditedSaveStopAtTheTopOfTheirRange) {
    const std::string max = std::to_string(INT_MAX);
    const int top = SaveRanges::MAX_COUNT;
    ASSERT_TRUE(progresstest::LoadJson(
        m_save, "{\"game_play_data\":{\"_nb_levels_using_indicators\":" + max + ",\"_nb_hints_used\":" + max +
                    ",\"_nb_show_errors_used\":" + max + "}}"));
    // Counts at the edge, as the packs of another run might allow them.
    m_save.completedClassic = {{4, INT_MAX}, {5, INT_MAX}};
    m_save.completedDaily = {{4, INT_MAX}};
    // The two classic entries alone would overflow an int when added, so the sum has to stop at
    // the top. The same holds below for one classic and one daily entry of size 4.
    EXPECT_EQ(m_save.GetNbCompletedLevels(false, -1), top);
    EXPECT_EQ(m_save.GetNbCompletedLevelsTotal(), top);
    EXPECT_EQ(m_save.GetNbCompletedLevelsTotal(4), top);
    LevelStats stats;
    stats.hints = INT_MAX;
    stats.showErrors = 1;
    stats.usedIndicators = true;
    m_save.AddCompletedLevel(m_packs.GetPack("A"), 0, stats);  // 4 rows
    // Completing a level also pulls a count that was already too high down to its bound, from
    // INT_MAX to 4.
    EXPECT_EQ(m_save.completedClassic[4], 4);  // and at the packs' bound
    EXPECT_EQ(m_save.gamePlayData.nbLevelsUsingIndicators, top);
    EXPECT_EQ(m_save.gamePlayData.nbHintsUsed, top);
    EXPECT_EQ(m_save.gamePlayData.nbShowErrorsUsed, top);

    m_save.nine.Set(top);
    m_save.AddHints(1);
    EXPECT_EQ(m_save.nine.Get(), top);
    // Values outside the range are brought back into it: INT_MAX + 1 ends at the top, and INT_MIN
    // - 1 ends at 0 without wrapping round.
    m_save.nine.Set(INT_MAX);
    m_save.AddHints(1);
    EXPECT_EQ(m_save.nine.Get(), top);
    m_save.nine.Set(INT_MIN);
    m_save.AddHints(-1);
    EXPECT_EQ(m_save.nine.Get(), 0);
    // Starting from the clamped 0, a normal addition must work as usual.
    m_save.AddHints(5);
    EXPECT_EQ(m_save.nine.Get(), 5);
}

TEST_F(SaveDataTest, LevelUnlockStates) {
    Pack* a = m_packs.GetPack("A");
    LevelStats none;
    m_save.AddCompletedLevel(a, 0, none);
    // Boards are made for level 0, which is completed, and level 2, which is not. Level 1 has
    // neither, so the states differ by completion and by board.
    m_save.GetLevelSave(a, 0);
    m_save.GetLevelSave(a, 2);
    PackSave* save = m_save.GetPackSave(a);
    // The states seen here are 5 for completed with a board, 4 for a board only, 3 for completed
    // only and 2 for neither.
    EXPECT_EQ(save->GetLevelUnlockState(0), 5);
    EXPECT_EQ(save->GetLevelUnlockState(1), 2);
    EXPECT_EQ(save->GetLevelUnlockState(2), 4);
    m_save.AddCompletedLevel(a, 1, none);
    EXPECT_EQ(save->GetLevelUnlockState(1), 3);
    // The pack has no level 9. It reads as 2, the same as an untouched level, instead of indexing
    // past the lists.
    EXPECT_EQ(save->GetLevelUnlockState(9), 2);
    EXPECT_EQ(save->GetPackUnlockState(), 0);
    EXPECT_EQ(save->ComputeTextProgression(), "2/3");
    EXPECT_EQ(a->ComputeTextProgression(*save), "2/3");
}

// Two packs a day: beyond 2 x 14 + 2 daily pack saves, each new one replaces the oldest, and
// the oldest day's boards in progress go with it.
TEST_F(SaveDataTest, DailyPackSavesAreTrimmedWithTheirBoards) {
    // Two packs for each of the 14 days plus 2 gives 30.
    const int limit = 2 * Packs::DAYS_SHOWN + 2;
    // With 30 held, the next daily save still fits and makes 31. With 31 held, it pushes out the
    // oldest, so the number stays at 31.
    for (int held : {limit, limit + 1}) {
        SaveData save;
        for (int i = 0; i < held; ++i) {
            // Two packs share each day number: i = 0 and 1 give D-000300-00 and D-000300-01, and i
            // = 30 gives D-000315-00.
            save.GetPackSave(m_packs.GetPack(Packs::DailyId(Packs::saveable_pack_format, 300 + i / 2, i % 2)));
        }
        // A classic save does not count towards the daily limit and is never the one replaced
        // here.
        save.GetPackSave(m_packs.GetPack("A"));
        save.GetLevelSave(m_packs.GetPack("D-000300-00"), 0);
        save.GetLevelSave(m_packs.GetPack("D-000300-01"), 0);
        save.GetPackSave(m_packs.GetPack("D-000400-00"));
        // 31 daily saves and the classic one make 32 in both cases.
        EXPECT_EQ(save.packSaves.size(), static_cast<size_t>(limit + 2)) << held;
        EXPECT_EQ(save._GetExistingPackSave("D-000300-00") != nullptr, held == limit) << held;
        // Only the board of the dropped D-000300-00 goes. The board of D-000300-01 stays, because
        // its pack save is still held.
        EXPECT_EQ(save.levelSaves.size(), held == limit ? 2u : 1u) << held;
        EXPECT_NE(save._GetExistingPackSave("D-000400-00"), nullptr);
    }
}

TEST_F(SaveDataTest, SecondMainSaveIsReported) {
    testsupport::LogCapture log;
    SaveData first;
    first.SetAsMain();
    EXPECT_EQ(SaveData::Main, &first);
    {
        SaveData second;
        second.SetAsMain();
        // The newer save takes over even though the takeover is logged as an error.
        EXPECT_EQ(SaveData::Main, &second);
        EXPECT_TRUE(log.contains("Error: already a main savedata"));
    }
    // When the main save is destroyed the pointer becomes null. It does not return to the first
    // save, which is still alive.
    EXPECT_EQ(SaveData::Main, nullptr);
}

}  // namespace
