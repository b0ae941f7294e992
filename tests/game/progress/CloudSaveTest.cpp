/*
 * Exercises the exchange between the player's main save and copies of it in the cloud, in both
 * directions. The fixture makes m_main the main save before each test body runs; the tests then
 * load JSON into it, hand snapshot images to UseMostPlayedSave and read the outcome from m_main
 * and the captured log. In the other direction SaveGame leaves its image in the fake channel,
 * where bytes and play time can be inspected. The start-up tests write a save file first and then
 * run SaveGameContent::Load, which reads the file, counts the run and leaves a cloud request
 * pending until the test answers it.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <climits>
#include <string>
#include <vector>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/JavaHost.h"
#include "engine/platform/FileUtils.h"
#include "game/app/SaveGameContent.h"
#include "game/progress/LevelStats.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveRanges.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/save/kzSave.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/save/kzSaveRWWrapperVector.h"
#include "kzlib/save/kzSerializer.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzNotifications.h"
#include "kzlib/ui/kzGraphics.h"
#include "tests/game/progress/ProgressFiles.h"
#include "tests/game/progress/ScopedTimeZone.h"
#include "tests/support/LogCapture.h"

namespace {

using progresstest::LoadJson;
using progresstest::ProgressFolder;
using progresstest::ReadFixture;
using progresstest::SaveImage;
using progresstest::TestPacks;

// A cloud channel that keeps what it is given.
class FakeCloud : public kzCloudSave {
public:
    // One call to SaveToCloud. The bytes are a copy made during the call, so what the caller does
    // with its buffer afterwards does not change what a test sees.
    struct Upload {
        std::vector<uint8_t> bytes;
        float playTime;
        int completed;
    };

    // Records in call order, so a test that expects one upload can check the size and then read
    // uploads[0].
    void SaveToCloud(std::vector<uint8_t>& bytes, float playTime, int completed) override {
        uploads.push_back({bytes, playTime, completed});
    }
    // Reports that the request was started but does not answer it. The test calls pending itself,
    // which lets it look at the save both before and after the cloud copy arrives.
    bool LoadFromCloud(LoadCallback callback) override {
        pending = std::move(callback);
        return true;
    }

    // Grows for as long as the fixture lives; a test that saves in a loop has to clear it before
    // each round.
    std::vector<Upload> uploads;
    LoadCallback pending;
};

// A valid image whose NbRuns is its play time cut to an integer, so Snapshot(300) holds 300 runs.
// After an adoption the two fields of the main save must agree, which shows that the snapshot was
// taken whole and not just its play time.
std::vector<uint8_t> Snapshot(float playTime) {
    return SaveImage("{\"PlayTime\":" + std::to_string(playTime) + ",\"NbRuns\":" + std::to_string(static_cast<int>(playTime)) + "}");
}

// Shared ground for the tests: a fixed time zone, a progress folder, texts, packs, a fake cloud
// and a main save. No test passes the cloud or the main save to the code under test, which finds
// both by itself as long as they are alive.
class CloudSaveTest : public ::testing::Test {
protected:
    // UseMostPlayedSave and SaveGameContent::Load take no target save, so m_main has to be set as
    // main first. The two hosts are single instances that outlive a test; without clearing them,
    // messages from an earlier test would be counted in this one.
    CloudSaveTest() {
        m_main.SetAsMain();
        engine::JavaHost::instance().clearReceived();
        engine::AnalyticsHost::instance().clear();
    }
    // The instant flag is static and one test turns it on, so it is put back here for the tests
    // that follow, even when an assertion ended that test early.
    ~CloudSaveTest() override { kzGame::_googleplay_instant.Set(false); }

    // The main save's file as the game would have written it in an earlier run.
    void WriteSaveFile(const std::string& json) {
        // A separate object that is not set as main, so m_main does not receive these values and a
        // later Load has to get them from the file.
        SaveData earlier(false);
        LoadJson(earlier, json);
        // A failing ASSERT in a helper returns from the helper alone: the test is marked as
        // failed, but its body carries on.
        ASSERT_TRUE(earlier.SaveGame());
    }

    // Members are built in this order and destroyed in reverse. The zone has to come first because
    // the local time given to m_test is worked out in it, and the folder has to precede the texts
    // and packs that are built in it.
    ScopedTimeZone m_zone{"Europe/Paris"};
    ProgressFolder m_folder;
    progresstest::TestLoc m_loc{m_folder, LANG_ENGLISH};
    TestPacks m_test{m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0)};
    FakeCloud m_cloud;
    SaveData m_main;
};

TEST_F(CloudSaveTest, AdoptsTheSnapshotWithTheMostPlay) {
    // Its play time of 1,000,000 is higher than any other in the table, so it would win if it were
    // counted. Flipping bits in the last byte makes the image fail to load, and a comparison that
    // ignored this would pick index 0.
    const std::vector<uint8_t> damaged = [] {
        std::vector<uint8_t> image = Snapshot(1e6f);
        image.back() ^= 0x55;
        return image;
    }();
    // chosen is an index into snapshots, or -1 when the local save has to stay.
    struct Case {
        float local;
        std::vector<std::vector<uint8_t>> snapshots;
        int chosen;
    };
    // The rows fix the ties. Of two snapshots with 300 the first wins, giving index 1, and a
    // snapshot with 100 does not replace a local 100, because it takes strictly more play. A
    // damaged entry is passed over but still counts for the index, so the sound one behind it is
    // number 1, not 0.
    const Case cases[] = {
        {100, {Snapshot(50), Snapshot(300), Snapshot(300)}, 1},
        {100, {Snapshot(100), Snapshot(80)}, -1},
        {100, {damaged, Snapshot(150)}, 1},
        {100, {damaged}, -1},
        {0, {}, -1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadJson(m_main, "{\"PlayTime\":" + std::to_string(c.local) + ",\"NbRuns\":1}"));
        std::vector<std::vector<uint8_t>> snapshots = c.snapshots;
        testsupport::LogCapture log;
        EXPECT_EQ(SaveGameContent::UseMostPlayedSave(snapshots), c.chosen >= 0);
        if (c.chosen >= 0) {
            EXPECT_TRUE(log.contains(": Load Cloud save " + std::to_string(c.chosen)));
            // The local save had NbRuns 1, so equality here, 300 and 300 for the first row, can
            // come only from the snapshot.
            EXPECT_EQ(m_main.nbRuns, static_cast<int>(m_main.playTime));
            EXPECT_GT(m_main.playTime, c.local);
        } else {
            // Both fields are checked as well as the message: a snapshot that was loaded for
            // comparison and then rejected must leave no trace in the main save.
            EXPECT_TRUE(log.contains(": Keep current save"));
            EXPECT_FLOAT_EQ(m_main.playTime, c.local);
            EXPECT_EQ(m_main.nbRuns, 1);
        }
    }
}

// good.json with one member replaced; path names members, or array elements by their index.
std::string EditedGoodSave(const std::vector<std::string>& path, const Json::Value& value) {
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::string text = ReadFixture("good.json");
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    // Points into root throughout the walk, so the final assignment changes the tree that is
    // written out below.
    Json::Value* member = &root;
    for (const std::string& name : path) {
        // An array step turns the name into an index: LevelSaveList, 0, _stats, _undos goes
        // through the first element of the list. For an object, jsoncpp's operator[] creates a
        // name it does not find, so a misspelt path would add a new member and leave the intended
        // one unedited.
        member = member->isArray() ? &(*member)[std::stoi(name)] : &(*member)[name];
    }
    *member = value;
    return Json::writeString(Json::StreamWriterBuilder(), root);
}

// A value edited out of its range under a good tail is brought into it at load, and only the
// value in range reaches the next save and the cloud.
TEST_F(CloudSaveTest, EditedValuesAreBroughtIntoTheirRangesAndSpreadNoFurther) {
    using Read = std::function<double(const SaveData&)>;
    // One edit of the good save and the value expected after loading. read returns a double
    // whatever the field's type, so that counts, times, flags and container sizes fit one column.
    struct Case {
        std::vector<std::string> path;
        Json::Value value;
        Read read;
        double expected;
    };
    // Most rows put a number beyond one end of its range and expect that end back. The extremes
    // are chosen with conversions in mind: 3.4e38 is close to the largest float, 3e9 does not fit
    // a 32-bit int, and INT_MIN and INT_MAX are the ends of int.
    const Case cases[] = {
        {{"GamePlayTime"}, 3.4e38, [](const SaveData& s) { return s.gamePlayTime; }, SaveRanges::MAX_SECONDS},
        {{"PlayTime"}, -5.0, [](const SaveData& s) { return s.playTime; }, 0},
        {{"PlayTime"}, 3.4e38, [](const SaveData& s) { return s.playTime; }, SaveRanges::MAX_SECONDS},
        {{"ads_save", "LevelsSinceLastAd"}, INT_MAX, [](const SaveData& s) { return s.adsSave.levelsSinceLastAd; },
         SaveRanges::MAX_COUNT},
        {{"ads_save", "TimeSinceLastAd"}, -1e30, [](const SaveData& s) { return s.adsSave.timeSinceLastAd; }, 0},
        {{"ads_save", "RewardedAdsViewedToday"}, INT_MIN,
         [](const SaveData& s) { return s.adsSave.rewardedAdsViewedToday; }, 0},
        {{"ads_save", "CurrentDay"}, 99999, [](const SaveData& s) { return s.adsSave.currentDay; },
         SaveData::LAST_DAY_OF_YEAR},
        {{"zoom", "_successive_levels_without_zoom"}, INT_MAX,
         [](const SaveData& s) { return s.zoom.successiveLevelsWithoutZoom; }, SaveRanges::MAX_COUNT},
        {{"zoom", "_times_displayed_hint"}, INT_MIN, [](const SaveData& s) { return s.zoom.timesDisplayedHint; }, 0},
        {{"zoom", "_sizes_played"}, [] {
             Json::Value sizes(Json::arrayValue);
             // A list is filtered instead of clamped. The repeated 9 counts once, -1 and 100000
             // are dropped, and 9 and 10 remain, hence the expected size of 2.
             for (int size : {9, 9, -1, 100000, 10}) {
                 sizes.append(size);
             }
             return sizes;
         }(),
         [](const SaveData& s) { return static_cast<double>(s.zoom.sizesPlayed.size()); }, 2},
        {{"LevelSaveList", "0", "_stats", "_undos"}, INT_MAX,
         [](const SaveData& s) { return s.levelSaves.front().stats.undos; }, SaveRanges::MAX_COUNT},
        {{"LevelSaveList", "0", "_stats", "_hints"}, INT_MAX,
         [](const SaveData& s) { return s.levelSaves.front().stats.hints; }, SaveRanges::MAX_COUNT},
        {{"LevelSaveList", "0", "_stats", "_time"}, -7.0, [](const SaveData& s) { return s.levelSaves.front().stats.time; },
         0},
        {{"LevelSaveList", "0", "_stats", "_time"}, 1e30, [](const SaveData& s) { return s.levelSaves.front().stats.time; },
         LevelStats::MAX_TIME},
        {{"LevelSaveList", "0", "_stats", "_time"}, 3e9, [](const SaveData& s) { return s.levelSaves.front().stats.time; },
         LevelStats::MAX_TIME},
        {{"SoundVol"}, -5, [](const SaveData& s) { return s.soundVol; }, 0},
        {{"MusicVol"}, 99999, [](const SaveData& s) { return s.musicVol; }, SaveData::MAX_VOLUME},
        {{"NbRuns"}, INT_MAX, [](const SaveData& s) { return s.nbRuns; }, SaveRanges::MAX_COUNT},
        {{"game_play_data", "_graphics_option"}, 7, [](const SaveData& s) { return s.gamePlayData.graphicsOption; }, 1},
        {{"game_play_data", "_nb_hints_used"}, INT_MIN, [](const SaveData& s) { return s.gamePlayData.nbHintsUsed; }, 0},
        {{"rate_us", "LevelsToCompleteUntilDisplay"}, INT_MIN,
         [](const SaveData& s) { return s.rateUs.levelsToCompleteUntilDisplay; }, 0},
        {{"config", "params", "0", "key"}, "_ID_ADS", [](const SaveData& s) { return s.config.params.count("_ID_ADS"); },
         1},
        {{"config", "params"}, [] {
             // The same key as in the row above, this time with the value 500. The entry is
             // dropped, not clamped, so the count is 0, whereas the row above shows the key
             // accepted with the fixture's own value.
             Json::Value params(Json::arrayValue);
             Json::Value param;
             param["key"] = "_ID_ADS";
             param["value"] = 500;
             params.append(param);
             return params;
         }(),
         [](const SaveData& s) { return s.config.params.count("_ID_ADS"); }, 0},
    };
    for (const Case& c : cases) {
        const std::string label = testing::PrintToString(c.path) + " = " + c.value.toStyledString();
        // The channel is shared by all rows, and without this the check for exactly one upload
        // would fail from the second row on.
        m_cloud.uploads.clear();
        ASSERT_TRUE(LoadJson(m_main, EditedGoodSave(c.path, c.value))) << label;
        EXPECT_DOUBLE_EQ(c.read(m_main), c.expected) << label;
        // The one row whose edit is legitimate. It is recognised by its path and must not set the
        // out-of-range flag, while every other row must.
        const bool inRange = c.path == std::vector<std::string>{"config", "params", "0", "key"};
        EXPECT_EQ(m_main.HadValuesOutOfRange(), !inRange) << label;
        ASSERT_TRUE(m_main.SaveGame()) << label;
        ASSERT_EQ(m_cloud.uploads.size(), 1u) << label;
        kzSaveRWWrapperFilename file(SaveData::SaveFileName().c_str(), KZ_FILE_SCRAMBLED);
        kzSaveRWWrapperVector cloud(m_cloud.uploads[0].bytes);
        // The file and the uploaded image are read back separately, each into a fresh SaveData. A
        // clean flag on that second load proves that the corrected value was written, since the
        // edited one would set the flag again.
        for (kzSaveRWWrapper* written : std::initializer_list<kzSaveRWWrapper*>{&file, &cloud}) {
            SaveData copy(false);
            ASSERT_TRUE(copy.LoadGame(*written)) << label;
            EXPECT_DOUBLE_EQ(c.read(copy), c.expected) << label;
            EXPECT_FALSE(copy.HadValuesOutOfRange()) << label;
        }
        // The play time travels to the cloud beside the bytes as an argument of its own, so it
        // needs its own check against the limit.
        EXPECT_LE(m_cloud.uploads[0].playTime, SaveRanges::MAX_SECONDS) << label;
    }
    // Loading a good save after all the edited ones must bring the flag back to false: it
    // describes the latest load and does not add up over several.
    ASSERT_TRUE(LoadJson(m_main, ReadFixture("good.json")));
    EXPECT_FALSE(m_main.HadValuesOutOfRange());
}

// Only a copy that loads, with values the game writes, competes, on play times within their
// range: an empty or edited snapshot never replaces the progress there is.
TEST_F(CloudSaveTest, OnlyASoundSnapshotWithMorePlayIsAdopted) {
    // local is the JSON of the main save, snapshot the single image offered against it, and name
    // labels a failure.
    struct Case {
        const char* name;
        std::string local;
        std::vector<uint8_t> snapshot;
        bool adopted;
    };
    const std::string progress = ReadFixture("good.json");
    // good.json has a play time of 300.5, so the refused snapshots with 3.4e38 and 9000 lose
    // because of a value out of range, not for lack of play. In the first two rows the local time
    // is edited to -5 and read as 0; a comparison with the raw -5 would let a snapshot worth 0
    // win. The last row shows the same 0 losing to an honest 1.
    const Case cases[] = {
        {"an empty snapshot against a negative play time", EditedGoodSave({"PlayTime"}, -5.0), {}, false},
        {"a snapshot that does not load against a negative play time", EditedGoodSave({"PlayTime"}, -5.0),
         SaveImage("{\"PlayTime\":1"), false},
        {"a snapshot holding only a huge play time", progress, SaveImage("{\"PlayTime\":3.4e38}"), false},
        {"a snapshot with a volume out of range", progress, SaveImage("{\"PlayTime\":9000,\"SoundVol\":11}"), false},
        {"a snapshot with more play", progress, SaveImage("{\"PlayTime\":9000}"), true},
        {"a snapshot with more play than a local time read as none", EditedGoodSave({"PlayTime"}, -5.0),
         SaveImage("{\"PlayTime\":1}"), true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadJson(m_main, c.local)) << c.name;
        // Taken before the comparison, as an adoption replaces the list. The adopted snapshots
        // hold no level saves, so the count must drop to 0; they are not merged with the local
        // progress.
        const size_t levelSaves = m_main.levelSaves.size();
        std::vector<std::vector<uint8_t>> snapshots = {c.snapshot};
        testsupport::LogCapture log;
        EXPECT_EQ(SaveGameContent::UseMostPlayedSave(snapshots), c.adopted) << c.name;
        EXPECT_EQ(m_main.levelSaves.size(), c.adopted ? 0u : levelSaves) << c.name;
        // Having nothing in the cloud is an ordinary situation and must not be logged as an error.
        if (c.snapshot.empty()) {
            EXPECT_FALSE(log.contains("Error:")) << c.name << ": " << testing::PrintToString(log.lines());
        }
        // And the next comparison is not won by what was refused.
        std::vector<std::vector<uint8_t>> next = {SaveImage("{\"PlayTime\":9500}")};
        // 9500 beats both the local 300.5 and an adopted 9000. Had the refused 3.4e38 stayed
        // behind as the time to beat, this snapshot would lose.
        EXPECT_TRUE(SaveGameContent::UseMostPlayedSave(next)) << c.name;
    }
}

TEST_F(CloudSaveTest, AdoptedSnapshotIsRepairedLikeALocalSave) {
    ASSERT_TRUE(LoadJson(m_main, ReadFixture("good.json")));
    std::string hostile = ReadFixture("hostile_boards.json");
    // The 14 characters replaced are exactly the text searched for, and its opening quote keeps it
    // from matching inside GamePlayTime. The new time has to exceed the 300.5 of good.json or the
    // snapshot would not be adopted. If the fixture lost this text, replace would throw and the
    // test would fail.
    hostile.replace(hostile.find("\"PlayTime\": 10"), 14, "\"PlayTime\": 9000");
    std::vector<std::vector<uint8_t>> snapshots = {SaveImage(hostile)};
    ASSERT_TRUE(SaveGameContent::UseMostPlayedSave(snapshots));
    EXPECT_FLOAT_EQ(m_main.playTime, 9000);
    // The level saves now come from the snapshot, after the repair that a load from disk would
    // also apply.
    ASSERT_EQ(m_main.levelSaves.size(), 2u);
    EXPECT_EQ(m_main.levelSaves.front().packId, "C");
    EXPECT_TRUE(m_main.IsLoaded());
}

TEST_F(CloudSaveTest, ComparedSnapshotsLeaveTheWindowRecordAlone) {
    // Declared before the save that is to carry its window record. The fixture itself declares no
    // kzGraphics, so this test builds its own main save once there is one.
    kzGraphics graphics;
    SaveData main;  // the main save of a run with a window record
    testsupport::LogCapture log;
    main.SetAsMain();
    ASSERT_TRUE(LoadJson(main, "{\"PlayTime\":100}"));
    // Set after the load, so that any snapshot that writes to the live window settings shows up as
    // a width other than 800.
    graphics.config.width = 800;
    // With 50 against 100 this one loses, but it has to be read for its play time to be known.
    // That reading must not put its width of 1 into the live settings.
    std::vector<std::vector<uint8_t>> snapshots = {SaveImage("{\"PlayTime\":50,\"graphics\":{\"Width\":1}}")};
    EXPECT_FALSE(SaveGameContent::UseMostPlayedSave(snapshots));
    EXPECT_EQ(graphics.config.width, 800);
    // With 500 against 100 this one wins, and only then does its width of 640 take effect.
    snapshots = {SaveImage("{\"PlayTime\":500,\"graphics\":{\"Width\":640}}")};
    EXPECT_TRUE(SaveGameContent::UseMostPlayedSave(snapshots));
    EXPECT_EQ(graphics.config.width, 640);
}

TEST_F(CloudSaveTest, EverySaveHandsItsImageToTheCloud) {
    ASSERT_TRUE(LoadJson(m_main, ReadFixture("good.json")));
    ASSERT_TRUE(m_main.SaveGame());
    ASSERT_EQ(m_cloud.uploads.size(), 1u);
    const FakeCloud::Upload& upload = m_cloud.uploads[0];
    std::vector<uint8_t> text;
    // Verifies the image and extracts its text in one step. The text must equal a fresh
    // serialization of the main save, so the cloud receives the same content as a local save
    // holds.
    ASSERT_TRUE(kzSave::_CheckIntegrity(upload.bytes, &text));
    EXPECT_EQ(std::string(text.begin(), text.end()), kzSerializer::Serialize(m_main));
    // Both figures are those of good.json and are passed next to the image, so the channel does
    // not have to open it to learn them.
    EXPECT_FLOAT_EQ(upload.playTime, 300.5f);
    EXPECT_EQ(upload.completed, 6);
}

// Only a complete image reaches the cloud: a failed write or a save through the caller's own
// wrapper uploads nothing that could replace a good snapshot.
TEST_F(CloudSaveTest, NothingReachesTheCloudWithoutACompleteImage) {
    ASSERT_TRUE(LoadJson(m_main, ReadFixture("good.json")));
    // Returning true makes the file operation fail, here for every operation and path. The hook
    // sits on a shared instance and has to be removed right after the save, or the file work that
    // follows would fail too.
    engine::FileUtils::getInstance().setFaultHook([](engine::FileOperation, const std::string&) { return true; });
    testsupport::LogCapture log;
    EXPECT_FALSE(m_main.SaveGame());
    engine::FileUtils::getInstance().setFaultHook(nullptr);
    std::vector<uint8_t> own;
    kzSaveRWWrapperVector wrapper(own);
    // The caller's wrapper gets its image and the save succeeds, yet this is not an upload. The
    // check on m_cloud below covers this save and the failed one together.
    EXPECT_TRUE(m_main.SaveGame(&wrapper));
    EXPECT_FALSE(own.empty());
    EXPECT_TRUE(m_cloud.uploads.empty());
}

TEST_F(CloudSaveTest, StartUpLoadCountsTheRunAndAsksForNotificationsFromTheFourthOn) {
    kzAnalytics analytics;
    kzNotifications notifications;
    // previousRuns is the count in the file before the start, so the run being started is one
    // higher.
    struct Case {
        int previousRuns;
        float playTime;
        bool asks;
    };
    // Both conditions must hold. A file with 3 runs makes this the fourth start, and 121 is above
    // the limit of 120, so the question is asked; 2 runs or exactly 120 are not enough. The
    // INT_MAX row checks that counting one more run stops at MAX_COUNT and does not overflow.
    const Case cases[] = {{3, 121, true}, {2, 121, false}, {3, 120, false}, {7, 5000, true}, {INT_MAX, 121, true}};
    for (const Case& c : cases) {
        WriteSaveFile("{\"NbRuns\":" + std::to_string(c.previousRuns) + ",\"PlayTime\":" + std::to_string(c.playTime) + "}");
        const std::string before = m_folder.read("dbg.sav");
        // Drops the request sent in an earlier row, since the check below counts the messages.
        engine::JavaHost::instance().clearReceived();
        SaveGameContent content;
        content.Load();
        EXPECT_TRUE(content.IsLoaded());
        EXPECT_TRUE(m_main.IsLoaded());
        // The sum is formed as long long because INT_MAX + 1 would overflow an int.
        EXPECT_EQ(m_main.nbRuns, std::min<long long>(c.previousRuns + 1LL, SaveRanges::MAX_COUNT));
        EXPECT_EQ(engine::JavaHost::instance().received("notificationaskpermissions").size(), c.asks ? 1u : 0u)
            << c.previousRuns << " " << c.playTime;
        EXPECT_EQ(m_folder.read("dbg.sav"), before);  // the start itself saves nothing
    }
}

TEST_F(CloudSaveTest, StartUpLoadAppliesTheSaveToTheServices) {
    kzAnalytics analytics;
    kzAds ads;
    // Written while the instant flag is still off, so a true googlePlayInstant after the load
    // comes from the running app and not from the file.
    WriteSaveFile("{\"SoundVol\":0,\"PlayTime\":10}");
    kzGame::_googleplay_instant.Set(true);
    SaveGameContent content;
    content.Load();
    EXPECT_TRUE(m_main.googlePlayInstant);
    EXPECT_EQ(engine::AnalyticsHost::instance().userProperty("instant"), "instant01");
    // Follows from the SoundVol of 0 in the file: a silent game also mutes its ads.
    EXPECT_TRUE(ads.IsAppMuted());

    // Stores the flag in the file. The second load then runs with the static flag off, so the
    // value has to survive from the save.
    ASSERT_TRUE(m_main.SaveGame());
    kzGame::_googleplay_instant.Set(false);
    SaveGameContent again;
    again.Load();
    EXPECT_TRUE(m_main.googlePlayInstant);  // once an instant app, always counted as one
    EXPECT_EQ(m_main.soundVol, 0);
}

TEST_F(CloudSaveTest, StartUpLoadAdoptsTheCloudCopyWhenItArrives) {
    WriteSaveFile("{\"PlayTime\":100}");
    SaveGameContent content;
    content.Load();
    // Load has to have asked the cloud by now; the calls below need a callback to run.
    ASSERT_TRUE(m_cloud.pending);
    std::vector<std::vector<uint8_t>> snapshots = {Snapshot(400)};
    // The second argument tells whether the cloud request succeeded. With false even a snapshot
    // with more play is ignored, and the same list is adopted when it is true.
    m_cloud.pending(snapshots, false);
    EXPECT_FLOAT_EQ(m_main.playTime, 100);
    m_cloud.pending(snapshots, true);
    EXPECT_FLOAT_EQ(m_main.playTime, 400);
}

TEST_F(CloudSaveTest, StartUpWithoutASaveFileGivesTheDefaults) {
    SaveGameContent content;
    content.Load();
    EXPECT_TRUE(m_main.IsLoaded());
    // No file means 0 earlier runs, and the current start makes it 1.
    EXPECT_EQ(m_main.nbRuns, 1);
    EXPECT_EQ(m_main.soundVol, 10);
    EXPECT_FALSE(m_folder.exists("dbg.sav"));
    EXPECT_EQ(content.GetName(), "SaveGame");
    EXPECT_TRUE(content.IsKept());
}

}  // namespace
