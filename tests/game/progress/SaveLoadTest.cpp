/*
 * Loads good, damaged and hostile saves into SaveData and checks what is kept, what falls back to
 * a default and what is cut to its range. The JSON comes from fixtures or is put together in the
 * test, and goes in through LoadJson or, as raw bytes, through a vector wrapper and LoadGame. The
 * outcome is read as member values, as lists of ids, or as JSON by way of Saved and SameJson.
 * Loading checks ids against the packs of the run, so the packs have to be set up before the save
 * is loaded.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveRanges.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/save/kzSaveRWWrapperVector.h"
#include "kzlib/save/kzSerializer.h"
#include "tests/game/progress/ProgressFiles.h"
#include "tests/game/progress/ScopedTimeZone.h"
#include "tests/support/LogCapture.h"

namespace {

using progresstest::LoadJson;
using progresstest::ProgressFolder;
using progresstest::ReadFixture;
using progresstest::SaveImage;
using progresstest::TestPacks;

// Serves comparisons only. No SaveData is filled from this value, so what the tests exercise is
// the game's own reader.
Json::Value Parse(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    reader->parse(text.data(), text.data() + text.size(), &value, &errors);
    return value;
}

// Equal JSON, numbers compared by value (a saved float 0.0 equals a written 0).
bool SameJson(const Json::Value& a, const Json::Value& b) {
    // This has to come before the type check: JsonCpp gives 0 an integer type and 0.0 a real one,
    // so the two would differ by type alone.
    if (a.isNumeric() && b.isNumeric()) {
        return a.asDouble() == b.asDouble();
    }
    if (a.type() != b.type()) {
        return false;
    }
    if (a.isArray()) {
        if (a.size() != b.size()) {
            return false;
        }
        for (Json::ArrayIndex i = 0; i < a.size(); ++i) {
            if (!SameJson(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    if (a.isObject()) {
        // JsonCpp returns the names sorted, so the order of members in the text does not matter,
        // but one missing or extra member makes the objects differ. Once the names agree, both
        // lookups in the loop below find their member.
        if (a.getMemberNames() != b.getMemberNames()) {
            return false;
        }
        for (const std::string& name : a.getMemberNames()) {
            if (!SameJson(a[name], b[name])) {
                return false;
            }
        }
        return true;
    }
    return a == b;
}

// The save as it would be written, without _nine. Tests that care about that member ask nine.Get()
// or compare the whole serialized text.
Json::Value Saved(const SaveData& save) {
    Json::Value value = Parse(kzSerializer::Serialize(save));
    value.removeMember("_nine");
    return value;
}

// Level saves as "pack/level" in list order, such as "A/0", so comparing with an expected list
// checks the order and finds duplicates too.
std::vector<std::string> LevelSaveIds(const SaveData& save) {
    std::vector<std::string> ids;
    for (const LevelSave& level : save.levelSaves) {
        ids.push_back(level.packId + "/" + std::to_string(level.levelId));
    }
    return ids;
}

std::vector<std::string> PackSaveIds(const SaveData& save) {
    std::vector<std::string> ids;
    for (const PackSave& pack : save.packSaves) {
        ids.push_back(pack.packId);
    }
    return ids;
}

// Members are built in the order they are declared, and that order matters: the zone is set before
// m_now is worked out as a local time, and the folder exists before m_loc uses it. On the way out
// the zone is put back last.
class SaveLoadTest : public ::testing::Test {
protected:
    ScopedTimeZone m_zone{"Europe/Paris"};
    ProgressFolder m_folder;
    progresstest::TestLoc m_loc{m_folder, LANG_ENGLISH};
    // Day 375 fits a count with 1 January 2020 as day 0: 366 days of the leap year 2020, plus 9 to
    // reach 10 January. The daily ids "D-000375-.." in the tests and fixtures depend on this date.
    std::time_t m_now = ScopedTimeZone::Local(2021, 1, 10, 12, 0);  // day 375
};

TEST_F(SaveLoadTest, NothingIsSavedBeforeTheSaveWasLoaded) {
    TestPacks test(m_folder, m_now);
    SaveData save;
    // A save refuses to be written until a load has been tried, so defaults cannot replace a file
    // that nobody has read yet.
    EXPECT_FALSE(save.SaveGame());
    EXPECT_FALSE(m_folder.exists("dbg.sav"));
    kzSaveRWWrapperFilename file(nullptr, KZ_FILE_SCRAMBLED);
    // The load reports false, yet it counts as done: from here on the save is loaded and may be
    // written.
    EXPECT_FALSE(save.LoadGame(file));  // no file yet: defaults
    EXPECT_TRUE(save.IsLoaded());
    EXPECT_TRUE(save.SaveGame());
    EXPECT_TRUE(m_folder.exists("dbg.sav"));
}

TEST_F(SaveLoadTest, GoodSaveLoadsWholeAndSurvivesTheSaveFiles) {
    TestPacks test(m_folder, m_now);
    const std::string good = ReadFixture("good.json");
    SaveData save;
    ASSERT_TRUE(LoadJson(save, good));
    // SameJson compares member names, so good.json has to list every key SaveData writes except
    // _nine. A newly saved member needs an entry there as well.
    EXPECT_TRUE(SameJson(Saved(save), Parse(good))) << kzSerializer::Serialize(save);
    // Set by hand because the fixture carries no _nine. The full text comparison below then covers
    // this member too.
    save.nine.Set(4);
    ASSERT_TRUE(save.SaveGame());

    SaveData again;
    kzSaveRWWrapperFilename file(SaveData::SaveFileName().c_str(), KZ_FILE_SCRAMBLED);
    ASSERT_TRUE(again.LoadGame(file));
    EXPECT_EQ(kzSerializer::Serialize(again), kzSerializer::Serialize(save));
    EXPECT_EQ(again.nine.Get(), 4);
}

// The game's own writer must not make a copy it cannot read: a time that became infinite or
// NaN is written as the largest finite value or 0, and the save reads back whole, each time in
// its range.
TEST_F(SaveLoadTest, EverySavedFloatReadsBack) {
    // Each row fills playTime, gamePlayTime and timeSinceLastAd in turn. The first row, infinity,
    // NaN and minus infinity, has to come back as MAX_SECONDS, 0 and 0. The last holds the
    // smallest denormal, a fraction with no exact binary form, and negative zero, which compares
    // equal to 0.
    TestPacks test(m_folder, m_now);
    const float inf = std::numeric_limits<float>::infinity();
    const float cases[][3] = {{inf, std::nanf(""), -inf}, {FLT_MAX, -FLT_MAX, FLT_MIN}, {1e-45f, 0.1f, -0.0f}};
    for (const auto& c : cases) {
        SaveData save;
        std::vector<uint8_t> none;
        kzSaveRWWrapperVector empty(none);
        // Loading no bytes fails but marks the save as loaded. Without it SaveGame below would
        // refuse to write.
        save.LoadGame(empty);
        save.playTime = c[0];
        save.gamePlayTime = c[1];
        save.adsSave.timeSinceLastAd = c[2];
        std::vector<uint8_t> image;
        kzSaveRWWrapperVector wrapper(image);
        ASSERT_TRUE(save.SaveGame(&wrapper));
        SaveData read;
        ASSERT_TRUE(read.LoadGame(wrapper)) << std::string(image.begin(), image.end());
        // NaN is picked out first because std::clamp would hand it back unchanged, its comparisons
        // being false, and EXPECT_EQ never finds NaN equal to anything.
        const auto inRange = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, SaveRanges::MAX_SECONDS); };
        EXPECT_EQ(read.playTime, inRange(c[0]));
        EXPECT_EQ(read.gamePlayTime, inRange(c[1]));
        EXPECT_EQ(read.adsSave.timeSinceLastAd, inRange(c[2]));
    }
}

TEST_F(SaveLoadTest, DamagedSavesLoadAsTheDefaults) {
    TestPacks test(m_folder, m_now);
    const Json::Value defaults = Saved(SaveData());
    const std::string good = ReadFixture("good.json");
    std::vector<uint8_t> cut = SaveImage(good);
    cut.resize(cut.size() / 2);
    std::vector<uint8_t> flipped = SaveImage(good);
    // One bit differs and the size stays the same, so the length gives no hint of the damage.
    flipped[10] ^= 1;
    struct Case {
        const char* what;
        std::vector<uint8_t> image;
        // What LoadGame has to return, false in every row. Whatever it returns, the save must hold
        // the defaults and count as loaded.
        bool read;
    };
    const Case cases[] = {
        {"image cut short", cut, false},
        {"a changed byte", flipped, false},
        {"no bytes", {}, false},
        // A good tail over text that does not read back as a save is damage too.
        {"text cut short behind a good tail", SaveImage(good.substr(0, good.size() / 2)), false},
        {"no JSON at all", SaveImage("\x01\x02 garbage"), false},
        {"a JSON array", SaveImage("[1,2,3]"), false},
    };
    for (const Case& c : cases) {
        SaveData save;
        // The wrapper works on the vector it is given and can write to it, so the const case is
        // copied first.
        std::vector<uint8_t> image = c.image;
        kzSaveRWWrapperVector wrapper(image);
        EXPECT_EQ(save.LoadGame(wrapper), c.read) << c.what;
        EXPECT_TRUE(SameJson(Saved(save), defaults)) << c.what << ": " << kzSerializer::Serialize(save);
        EXPECT_TRUE(save.IsLoaded());
    }
}

// A member of the wrong type is not damage to the whole save: the load succeeds, unlike in
// DamagedSavesLoadAsTheDefaults, and just the members concerned take their defaults.
TEST_F(SaveLoadTest, MistypedMembersLoadAsTheDefaults) {
    TestPacks test(m_folder, m_now);
    SaveData save;
    testsupport::LogCapture log;
    ASSERT_TRUE(LoadJson(save, ReadFixture("hostile_types.json")));
    Json::Value saved = Saved(save);
    Json::Value defaults = Saved(SaveData());
    EXPECT_TRUE(SameJson(saved, defaults)) << kzSerializer::Serialize(save);
    EXPECT_EQ(save.nine.Get(), SaveData::DEFAULT_HINTS);  // no text: the scrambled integer reads its default
}

TEST_F(SaveLoadTest, OutOfRangeIdsAreDroppedAndTheRestKept) {
    TestPacks test(m_folder, m_now);
    SaveData save;
    ASSERT_TRUE(LoadJson(save, ReadFixture("hostile_ids.json")));
    // A board does not need a pack save beside it: D-000375-01 keeps its board here although the
    // pack saves checked next do not name it.
    EXPECT_EQ(LevelSaveIds(save), (std::vector<std::string>{"A/0", "D-000375-01/0"}));
    EXPECT_EQ(PackSaveIds(save), (std::vector<std::string>{"A", "C", "D-000375-00"}));
    EXPECT_EQ(save._GetExistingPackSave("A")->completed, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(save._GetExistingPackSave("C")->levelUnlockedWithAds, (std::vector<bool>{true, false}));
    EXPECT_EQ(save.soundVol, 10);
    EXPECT_EQ(save.musicVol, 0);
    EXPECT_EQ(save.latestLevelPackId, "");
    EXPECT_EQ(save.latestLevelLevelId, -1);
    EXPECT_EQ(save.language, 4);
    EXPECT_EQ(save.completedClassic, (std::map<int, int>{{4, 2}}));
    EXPECT_EQ(save.rateUs.levelsToCompleteUntilDisplay, 4);
    EXPECT_EQ(save.zoom.sizesPlayed, std::list<int>{9});
}

TEST_F(SaveLoadTest, BoardsThatAreNotBoardsOfTheirLevelAreDropped) {
    TestPacks test(m_folder, m_now);
    SaveData save;
    ASSERT_TRUE(LoadJson(save, ReadFixture("hostile_boards.json")));
    EXPECT_EQ(LevelSaveIds(save), (std::vector<std::string>{"C/0", "C/1"}));
    const LevelSave* c0 = save._GetExistingLevelSave("C", 0);
    EXPECT_EQ(c0->state.At(0, 0), CT_LIGHT);
    // The two boards of a level save are judged separately. C/0 loses its customState and keeps
    // its state, while C/1 keeps both the entry and its customState.
    EXPECT_TRUE(c0->customState.IsEmpty());
    EXPECT_FALSE(save._GetExistingLevelSave("C", 1)->customState.IsEmpty());
    // A and B stay as pack saves with no level save left, so completion does not hang on the
    // boards.
    EXPECT_EQ(PackSaveIds(save), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(SaveLoadTest, HugeSizesNeitherAllocateNorSurvive) {
    TestPacks test(m_folder, m_now);
    SaveData save;
    testsupport::LogCapture log;
    ASSERT_TRUE(LoadJson(save, ReadFixture("hostile_sizes.json")));
    // Pack A's bits no longer fit the pack: cut to its three levels, its boards dropped.
    EXPECT_EQ(LevelSaveIds(save), (std::vector<std::string>{"B/0"}));
    EXPECT_EQ(save._GetExistingPackSave("A")->completed, std::vector<bool>(3, true));
    EXPECT_EQ(save._GetExistingPackSave("B")->completed, (std::vector<bool>{false, true, false, false}));
    // The values above show only what is left after loading. The message shows that a grid size
    // was turned down.
    EXPECT_TRUE(log.contains("invalid grid size"));
}

// Builds a square board with 63 in every cell. The comma goes before each cell but the first, so
// size 2 gives width 2, height 2 and data [63,63,63,63].
std::string UnsetBoard(int size) {
    std::string data;
    for (int i = 0; i < size * size; ++i) {
        data += (i ? ",63" : "63");
    }
    return "{\"width\":" + std::to_string(size) + ",\"height\":" + std::to_string(size) + ",\"data\":[" + data + "]}";
}

// Saves hold packs that changed or vanished since they were written.
TEST_F(SaveLoadTest, ProgressFollowsThePacksOfThisRun) {
    // Pack B is still there but will have grown, "Old" is in neither pack file, and D-000375-00 is
    // a daily pack of today. A/0 has a state of no size, and no row below expects it, whichever
    // files loaded.
    const std::string saved =
        "{\"PackSaveList\":["
        "{\"_pack_id\":\"B\",\"_completed\":[true,false,true,true],\"_level_unlocked_with_ads\":[false,false,false,false]},"
        "{\"_pack_id\":\"Old\",\"_completed\":[true]},"
        "{\"_pack_id\":\"D-000375-00\",\"_completed\":[true,true]}],"
        "\"LevelSaveList\":["
        "{\"_pack_id\":\"B\",\"_level_id\":0,\"_state\":" + UnsetBoard(5) + "},"
        "{\"_pack_id\":\"Old\",\"_level_id\":0,\"_state\":" + UnsetBoard(4) + "},"
        "{\"_pack_id\":\"A\",\"_level_id\":0,\"_state\":{\"width\":0,\"height\":0,\"data\":null}},"
        "{\"_pack_id\":\"D-000375-00\",\"_level_id\":0,\"_state\":" + UnsetBoard(4) + "}]}";
    std::string classic = ReadFixture("classic.packs.txt");
    const std::string s4 = "{\"diff\":0,\"cells\":\"*X.. .*X. ..*X X..*\"}";
    // Replacing zero characters inserts the two levels in front of the first match. Should the
    // fixture lose that text, find returns npos and replace throws std::out_of_range.
    classic.replace(classic.find("{\"diff\":1000"), 0, s4 + "," + s4 + ",");  // B grows from 4 to 6 levels

    struct Case {
        const char* what;
        bool classicLoads;
        bool dailyLoads;
        std::vector<std::string> packSaves;
        std::vector<std::string> levelSaves;
    };
    // Where the classic file loads, B/0 goes: the save has 4 bits for B and the pack now has 6
    // levels, so a board can no longer be tied to its level. Where that file fails, there is
    // nothing to measure B against and its board stays. "Old" goes only when both files loaded.
    const Case cases[] = {
        {"every file loaded", true, true, {"B", "D-000375-00"}, {"D-000375-00/0"}},
        {"the classic file failed", false, true, {"B", "Old", "D-000375-00"}, {"B/0", "Old/0", "D-000375-00/0"}},
        // A failed file could have held any pack: nothing missing is dropped.
        {"the daily file failed", true, false, {"B", "Old", "D-000375-00"}, {"Old/0", "D-000375-00/0"}},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        Packs packs;
        packs.TEST_SetClock([this] { return m_now; });
        // Nothing writes a file called "none" in the folder, so preloading that path is how a row
        // makes a file fail.
        packs.PreLoad(c.classicLoads ? m_folder.WritePackFile("classic", classic) : m_folder.path() + "none");
        packs.PreLoad(c.dailyLoads ? m_folder.WritePackFile("daily", ReadFixture("daily.packs.txt")) : m_folder.path() + "none");
        // The packs have to be loaded by now, since LoadJson below checks the save against them.
        packs.Load();
        SaveData save;
        ASSERT_TRUE(LoadJson(save, saved));
        EXPECT_EQ(PackSaveIds(save), c.packSaves) << c.what;
        EXPECT_EQ(LevelSaveIds(save), c.levelSaves) << c.what;
        if (c.classicLoads) {
            // Bits keep their index and new levels start as not completed: the saved true, false,
            // true, true is followed by two false.
            EXPECT_EQ(save._GetExistingPackSave("B")->completed, (std::vector<bool>{true, false, true, true, false, false}));
            EXPECT_EQ(save._GetExistingPackSave("B")->levelUnlockedWithAds, std::vector<bool>(6, false));
        } else {
            // With no pack B to compare with, the four saved bits are neither cut nor filled up.
            EXPECT_EQ(save._GetExistingPackSave("B")->completed.size(), 4u);
        }
    }
}

// A mistyped bit reads as false in its place: level 3 stays level 3, and the pack's boards stay.
TEST_F(SaveLoadTest, AMistypedCompletedBitReadsFalseInItsPlace) {
    TestPacks test(m_folder, m_now);
    // Each bad value stands at index 1 of both lists. Skipping it would leave three bits for the
    // four levels of B: level 3 would slide to index 2, and the pack would look changed and lose
    // its board B/0.
    for (const char* bad : {"\"yes\"", "null", "[1]", "{}"}) {
        SaveData save;
        ASSERT_TRUE(LoadJson(save, std::string("{\"PackSaveList\":[{\"_pack_id\":\"B\",\"_completed\":[true,") + bad +
                                       ",false,true],\"_level_unlocked_with_ads\":[false," + bad + ",true,false]}],"
                                       "\"LevelSaveList\":[{\"_pack_id\":\"B\",\"_level_id\":0,\"_state\":" +
                                       UnsetBoard(5) + "}]}"));
        const PackSave* b = save._GetExistingPackSave("B");
        ASSERT_NE(b, nullptr) << bad;
        EXPECT_EQ(b->completed, (std::vector<bool>{true, false, false, true})) << bad;
        EXPECT_EQ(b->levelUnlockedWithAds, (std::vector<bool>{false, false, true, false})) << bad;
        EXPECT_EQ(LevelSaveIds(save), std::vector<std::string>{"B/0"}) << bad;
    }
}

// With a pack file missing, any of its levels may have been completed: no count is cut below
// the range every count has.
TEST_F(SaveLoadTest, CountsAreNotBoundedWhileAPackFileIsMissing) {
    testsupport::LogCapture log;
    Packs packs;
    packs.TEST_SetClock([this] { return m_now; });
    packs.PreLoad(m_folder.path() + "none");
    packs.PreLoad(m_folder.WritePackFile("daily", ReadFixture("daily.packs.txt")));
    packs.Load();
    SaveData save;
    // The value is INT_MAX, above any number of levels a pack file could hold, and it comes back
    // as SaveRanges::MAX_COUNT.
    ASSERT_TRUE(LoadJson(save, "{\"CompletedClassic\":[{\"key\":4,\"value\":2147483647}]}"));
    EXPECT_EQ(save.completedClassic, (std::map<int, int>{{4, SaveRanges::MAX_COUNT}}));
}

// However many days a save names, no more are kept than the trimming ever leaves.
TEST_F(SaveLoadTest, EndlessDailyPackSavesAreCut) {
    TestPacks test(m_folder, m_now);
    std::string json = "{\"PackSaveList\":[";
    // One pack for each day from 0 to 1999, oldest first, with ids such as D-000346-00. The list
    // keeps this order, so the oldest day kept is at the front.
    for (int day = 0; day < 2000; ++day) {
        json += day ? ",{\"_pack_id\":\"" : "{\"_pack_id\":\"";
        json += Packs::DailyId(Packs::saveable_pack_format, day, 0) + "\",\"_completed\":[true,true]}";
    }
    SaveData save;
    ASSERT_TRUE(LoadJson(save, json + "]}"));
    // Days after tomorrow (376) go first, then all but the newest 31 of the rest.
    ASSERT_EQ(save.packSaves.size(), 31u);
    EXPECT_EQ(save.packSaves.front().packId, "D-000346-00");
    EXPECT_EQ(save.packSaves.back().packId, "D-000376-00");
}

// Nor do endless boards make a daily pack each: only the boards of the newest daily packs are
// kept, as many packs as there may be daily pack saves, and of those the days still shown.
TEST_F(SaveLoadTest, EndlessDailyBoardsAreCut) {
    TestPacks test(m_folder, m_now);
    std::string json = "{\"LevelSaveList\":[";
    // Counts down from tomorrow, day 376, so the newest board comes first and the days finally run
    // below zero.
    for (int day = 0; day < 2000; ++day) {
        json += day ? ",{\"_pack_id\":\"" : "{\"_pack_id\":\"";
        json += Packs::DailyId(Packs::saveable_pack_format, 376 - day, 0) + "\",\"_level_id\":0,\"_state\":" +
                UnsetBoard(4) + "}";
    }
    SaveData save;
    ASSERT_TRUE(LoadJson(save, json + "]}"));
    // Days 362 to 376 remain: 376 - 15 + 1 = 362. That is fewer than the 31 pack saves a save may
    // keep, because days no longer shown lose their boards.
    ASSERT_EQ(save.levelSaves.size(), 15u);
    EXPECT_EQ(save.levelSaves.front().packId, "D-000376-00");
    EXPECT_EQ(save.levelSaves.back().packId, "D-000362-00");
}

}  // namespace
