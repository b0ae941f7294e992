/*
 * Follows achievements from the JSON list to the commands sent over the Java bridge, and from the
 * services' replies back into the entries. The parsed entries live in a kzAchievementsData, and
 * the manager works on those same entries through the pointer given to SetData, so a test can
 * change or inspect them directly. Outgoing traffic is read from the JavaHost singleton, while
 * replies are played in by calling the manager or kzGPG. The last test runs the whole path
 * instead, with a packed file, a launched game and a services host that answers.
 */
#include "kzlib/services/kzAchievements.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/host/GameServicesHost.h"
#include "engine/host/JavaHost.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/services/kzAchievementsData.h"
#include "kzlib/services/kzGPG.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/support/Deflate.h"
#include "tests/support/LogCapture.h"

namespace {

// Reads the bridge's record without clearing it, so a second call in the same test returns the
// earlier commands again, followed by the newer ones.
std::vector<std::vector<std::string>> SentAchievementCommands() {
    std::vector<std::vector<std::string>> sent;
    for (const engine::JavaHost::Command& command : engine::JavaHost::instance().received("kzGPG")) {
        // With position 0, rfind can match only at the very start, which makes it a prefix test.
        // The empty check has to come first because args[0] needs an element.
        if (!command.args.empty() && command.args[0].rfind("kzAchievements_", 0) == 0) {
            sent.push_back(command.args);
        }
    }
    return sent;
}

// Eight elements go in and five come out: the number, the string and the null are skipped, so the
// indices below count the objects alone.
TEST(kzAchievementsData, EntriesOfTheFileAndDamagedOnes) {
    kzAchievementsData data;
    testsupport::LogCapture log;
    data._Parse(R"([
        {"id": "ach_levels", "gp_id": "g1", "steps": 10},
        {"id": "ach_fast", "gp_id": "g2", "params": {"size": "6x6", "time": "2:00"}},
        {"id": "ach_zero", "gp_id": "g3", "steps": 0},
        {"id": "ach_odd", "gp_id": "g4", "params": {"size": 6, "nested": {"a": 1}}, "steps": "7"},
        {"id": "ach_list", "gp_id": "g5", "params": [1, 2]},
        7, "text", null
    ])");
    ASSERT_EQ(data._achievements.size(), 5u);
    const std::vector<kzAchievement>& a = data._achievements;
    EXPECT_EQ(a[0]._steps, 10);
    // A missing "steps" gives -1, which marks a standard achievement. An explicit 0 is kept as 0
    // and counts as incremental, so the two must not be merged.
    EXPECT_EQ(a[1]._steps, -1);
    EXPECT_EQ(a[1].params, (std::map<std::string, std::string>{{"size", "6x6"}, {"time", "2:00"}}));
    EXPECT_EQ(a[2]._steps, 0);
    EXPECT_TRUE(a[2].IsIncremental());
    // A number among the params is kept as its text, 6 becoming "6", and a nested object keeps its
    // key with an empty value.
    EXPECT_EQ(a[3].params, (std::map<std::string, std::string>{{"nested", ""}, {"size", "6"}}));
    // The steps given as the string "7" are not converted: the value becomes 0 and the error
    // checked at the end names the entry.
    EXPECT_EQ(a[3]._steps, 0);
    EXPECT_TRUE(a[4].params.empty());
    // 100000 nested arrays would cost a recursive reader one stack frame per level. They contain
    // no object, so the list has to stay empty whether the text is refused or read.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& bad : {std::string("{\"id\": 1}"), std::string("not json"), std::string(), deep}) {
        kzAchievementsData other;
        other._Parse(bad);
        EXPECT_TRUE(other._achievements.empty()) << bad;
    }
    EXPECT_TRUE(log.contains("Error: kzAchievementsData: achievements.json.kzz is not a JSON array"));
    EXPECT_TRUE(log.contains("Error: kzAchievementsData: the steps of ach_odd are no integer"));
}

// The constructor body runs after the members are built, so its reset also drops anything they
// sent while being created. The id "simple" appears twice on purpose, with different gp_ids, for
// the lookup by id.
class kzAchievementsTest : public ::testing::Test {
protected:
    kzAchievementsTest() {
        engine::JavaHost::instance().reset();
        data._Parse(R"([{"id": "simple", "gp_id": "s"}, {"id": "steps", "gp_id": "i", "steps": 10},
                        {"id": "simple", "gp_id": "s2"}])");
        achievements.SetData(&data);
    }
    ~kzAchievementsTest() override { engine::JavaHost::instance().reset(); }

    kzAchievement& Simple() { return data._achievements[0]; }
    kzAchievement& Incremental() { return data._achievements[1]; }

    // Members are destroyed in reverse order, so the manager goes before the data it points to.
    kzGPG gpg;
    kzAchievementsData data;
    kzAchievements achievements;
};

// A description counts only if its kind matches the entry: "standard" for the incremental "i"
// leaves it invalid with 0 steps. An incremental state is read as a number, and "many" gives 0 but
// stays valid. The unlocked flag is expected at exactly the total, so 10 of 10 sets it while 7 and
// 12 do not. A matching standard entry ends with -1 current steps.
TEST_F(kzAchievementsTest, TheServicesDescriptionSetsTheState) {
    struct Case {
        const char* gpId;
        const char* kind;
        const char* state;
        int achievement;  // index, -1 for none touched
        bool valid;
        bool unlocked;
        int current;
    };
    const Case cases[] = {
        {"i", "incremental", "7", 1, true, false, 7},
        {"i", "incremental", "10", 1, true, true, 10},
        {"i", "incremental", "12", 1, true, false, 12},
        {"i", "incremental", "many", 1, true, false, 0},
        {"i", "standard", "unlocked", 1, false, false, 0},
        {"s", "standard", "unlocked", 0, true, true, -1},
        {"s", "standard", "locked", 0, true, false, -1},
        {"s", "incremental", "3", 0, false, false, 0},
        {"nobody", "standard", "unlocked", -1, false, false, 0},
    };
    for (const Case& c : cases) {
        // Fresh entries for each row keep the flags of one case out of the next. The manager still
        // points to the same data object, so SetData need not be called again.
        data._achievements.clear();
        data._Parse(R"([{"id": "simple", "gp_id": "s"}, {"id": "steps", "gp_id": "i", "steps": 10}])");
        achievements._AchievementDesc(c.gpId, c.kind, c.state);
        for (int i = 0; i < 2; ++i) {
            const kzAchievement& a = data._achievements[static_cast<size_t>(i)];
            // The entry that the row does not name must keep its defaults: invalid, locked and 0
            // steps. For "nobody" the index is -1, so this holds for both.
            const bool touched = i == c.achievement;
            EXPECT_EQ(a._valid, touched && c.valid) << c.gpId << " " << c.kind << " " << c.state;
            EXPECT_EQ(a._unlocked, touched && c.unlocked) << c.gpId << " " << c.kind << " " << c.state;
            EXPECT_EQ(a._currentSteps, touched ? c.current : 0) << c.gpId << " " << c.kind << " " << c.state;
        }
    }
}

// The steps 5, 5, 4, 6 produce commands for 5 and 6, since a repeated or lower count is dropped. A
// call of the wrong kind is logged as an error and its command is sent as well, which accounts for
// the last two expected entries.
TEST_F(kzAchievementsTest, AnUnlockIsSentOnceAndStepsOnlyGrow) {
    testsupport::LogCapture log;
    achievements.Unlock(Simple());
    achievements.Unlock(Simple());
    achievements.SetSteps(Incremental(), 5);
    achievements.SetSteps(Incremental(), 5);
    achievements.SetSteps(Incremental(), 4);
    achievements.SetSteps(Incremental(), 6);
    achievements.UnlockById("simple");  // the first is done; the second of that id is sent
    achievements.Unlock(Incremental());
    achievements.SetSteps(Simple(), 3);
    EXPECT_EQ(SentAchievementCommands(), (std::vector<std::vector<std::string>>{
                                             {"kzAchievements_Unlock", "s", "", ""},
                                             {"kzAchievements_SetSteps", "i", "5", ""},
                                             {"kzAchievements_SetSteps", "i", "6", ""},
                                             {"kzAchievements_Unlock", "s2", "", ""},
                                             {"kzAchievements_Unlock", "i", "", ""},
                                             {"kzAchievements_SetSteps", "s", "3", ""},
                                         }));
    EXPECT_TRUE(log.contains("Error: Unlock is not for incremental achievements steps"));
    EXPECT_TRUE(log.contains("Error: SetSteps is only for incremental achievements simple"));
}

TEST_F(kzAchievementsTest, OneTheServicesReportUnlockedIsNeverSent) {
    achievements._AchievementDesc("s", "standard", "unlocked");
    achievements.Unlock(Simple());
    EXPECT_TRUE(SentAchievementCommands().empty());
}

// "connected" with "false" sends nothing, and each "true" sends its own FetchAll, hence two. The
// callback waits for AchievementsFetched, so it runs once and not once per connection.
TEST_F(kzAchievementsTest, EveryConnectionFetchesAgainAndTheFetchEndRunsTheRules) {
    int ruleRuns = 0;
    achievements.SetLoadedCallback([&] { ++ruleRuns; });
    gpg.EventFromPlatform({"connected", "false", "", ""});
    gpg.EventFromPlatform({"connected", "true", "", ""});
    gpg.EventFromPlatform({"connected", "true", "", ""});
    gpg.EventFromPlatform({"AchievementsFetched", "", "", ""});
    EXPECT_EQ(SentAchievementCommands(), (std::vector<std::vector<std::string>>{
                                             {"kzAchievements_FetchAll", "", "", ""},
                                             {"kzAchievements_FetchAll", "", "", ""},
                                         }));
    EXPECT_EQ(ruleRuns, 1);
    achievements.OpenUI();
    EXPECT_EQ(SentAchievementCommands().back(), (std::vector<std::string>{"kzAchievements_OpenUI", "", "", ""}));
}

// Neither a kzGPG nor a data object exists here, so the lookups must cope with a null pointer and
// leave an error in the log.
TEST(kzAchievementsWithoutData, LookupsFindNothing) {
    kzAchievements achievements;
    testsupport::LogCapture log;
    achievements._AchievementDesc("s", "standard", "unlocked");
    achievements.UnlockById("simple");
    EXPECT_TRUE(achievements.GetAchievements().empty());
    EXPECT_TRUE(log.contains("Error: _GetAchievement called before initialization"));
    EXPECT_FALSE(achievements.IsSupported());
}

// The file loads at start-up and the stand-in's description reaches the achievements.
class kzAchievementsFileTest : public kztest::GameFixture {};

TEST_F(kzAchievementsFileTest, TheLoadedFileIsFetchedOnceConnected) {
    std::vector<uint8_t> packed =
        testsupport::deflateText(R"([{"id": "a", "gp_id": "ga"}, {"id": "b", "gp_id": "gb", "steps": 4}])", 15);
    // Scrambling is done in place on the already compressed bytes, so a reader has to undo it
    // before inflating.
    kzGenerics::ScrambleKZ(packed.data(), packed.size());
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // anything tries to load it.
    std::ofstream(root / kzAchievementsData::FILE_NAME, std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    engine::GameServicesHost& services = engine::GameServicesHost::instance();
    services.attach(engine::JavaHost::instance(), (root / "cloud").string() + "/");
    services.setAchievements({{"ga", -1, 0, true}, {"gb", 4, 3, false}});
    Launch();
    Frames(1);
    kzAchievementsData data;
    // The test never calls SetData before reading the manager's list, so loading has to hand the
    // entries over. The frame after it lets the services' descriptions arrive.
    data.Load();
    Frames(1);
    ASSERT_EQ(kzAchievements::Get()->GetAchievements().size(), 2u);
    const kzAchievement& a = kzAchievements::Get()->GetAchievements()[0];
    const kzAchievement& b = kzAchievements::Get()->GetAchievements()[1];
    EXPECT_TRUE(a._valid && a._unlocked);
    EXPECT_TRUE(b._valid && !b._unlocked);
    EXPECT_EQ(b._currentSteps, 3);
    // The fourth step of four completes "gb" on the services' side, without an Unlock call.
    kzAchievements::Get()->SetSteps(kzAchievements::Get()->GetAchievements()[1], 4);
    EXPECT_TRUE(services.achievements()[1].unlocked);
    // The data is a local of this test and the manager is not, so the pointer is cleared before
    // the data is destroyed.
    kzAchievements::Get()->SetData(nullptr);
}

}  // namespace
