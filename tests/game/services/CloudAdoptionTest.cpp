#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/host/GameServicesHost.h"
#include "engine/host/JavaHost.h"
#include "game/progress/SaveData.h"
#include "game/app/SaveGameContent.h"
#include "game/services/Config.h"
#include "kzlib/core/kzJavaBridge.h"
#include "kzlib/services/kzBase64.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzGPG.h"
#include "tests/game/progress/ProgressFiles.h"
#include "tests/game/progress/ScopedTimeZone.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/IrregularFiles.h"
#include "tests/support/LogCapture.h"

namespace {

using progresstest::LoadJson;
using progresstest::SaveImage;
using Services = engine::GameServicesHost;

std::string Base64Of(const std::vector<uint8_t>& bytes) { return kzBase64::Encode(bytes); }

// The start-up load against the desktop's game-services stand-in, which answers over the bridge
// as the phone's Java side does.
class CloudAdoptionTest : public ::testing::Test {
protected:
    CloudAdoptionTest() {
        m_main.SetAsMain();
        engine::JavaHost::instance().reset();
        kzJavaBridge::ConnectHost();
        services().attach(engine::JavaHost::instance(), m_folder.path() + "cloud/");
        services().setSignedIn(false);
        m_gpg.Install();
        Frames(1);
    }
    ~CloudAdoptionTest() override {
        engine::JavaHost::instance().reset();
        // The host outlives the fixture, so its way into the native side is cut before the client
        // and the saves are destroyed.
        engine::JavaHost::instance().setNativeEntry(nullptr);
    }

    static Services& services() { return Services::instance(); }

    // Frames with the cloud save's update, as the application runs them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_headless.runFrames(1);
            m_cloud.Update(1.0f / 60);
        }
    }
    // Writes through a SaveData of its own, so the file changes while m_main keeps its values
    // until the next load. A failed ASSERT here leaves this helper, not the calling test.
    void WriteSaveFile(const std::string& json) {
        SaveData earlier(false);
        ASSERT_TRUE(LoadJson(earlier, json));
        ASSERT_TRUE(earlier.SaveGame());
    }
    // Counts the commands of one name since the host's list was last cleared.
    size_t Sent(const std::string& command) const {
        size_t count = 0;
        for (const engine::JavaHost::Command& sent : engine::JavaHost::instance().received("kzGPG")) {
            count += sent.args[0] == command ? 1 : 0;
        }
        return count;
    }

    testsupport::HeadlessDirector m_headless{640, 480, false};
    // Order matters: the zone is in force before m_test computes its local noon, and the folder
    // exists before m_loc and m_test use it.
    ScopedTimeZone m_zone{"Europe/Paris"};
    progresstest::ProgressFolder m_folder;
    progresstest::TestLoc m_loc{m_folder, LANG_ENGLISH, {{"levelscompleted", {{"en", "Levels completed: %s %d%%"}}}}};
    progresstest::TestPacks m_test{m_folder, ScopedTimeZone::Local(2021, 1, 10, 12, 0)};
    kzCloudSave m_cloud;
    kzGPG m_gpg;
    SaveData m_main;
};

TEST_F(CloudAdoptionTest, TheStartUpLoadWaitsForTheConnectionAndAdoptsOnlyASoundCopyWithMorePlay) {
    const std::vector<uint8_t> damagedTail = [] {
        std::vector<uint8_t> image = SaveImage("{\"PlayTime\":500,\"NbRuns\":9}");
        // Flips bits of the last byte after the image is built. The JSON is intact and the Base64
        // made from it later is valid, so the integrity check alone can refuse this copy.
        image.back() ^= 0x55;
        return image;
    }();
    struct Case {
        const char* name;
        std::string stored;  // the cloud's Base64 text
        bool adopted;
    };
    // The local save has a play time of 100, so 500 is adopted while 50 and an equal 100 are not:
    // the cloud needs strictly more.
    const Case cases[] = {
        {"more play", Base64Of(SaveImage("{\"PlayTime\":500,\"NbRuns\":9}")), true},
        {"less play", Base64Of(SaveImage("{\"PlayTime\":50,\"NbRuns\":9}")), false},
        {"equal play", Base64Of(SaveImage("{\"PlayTime\":100,\"NbRuns\":9}")), false},
        {"damaged Base64", Base64Of(SaveImage("{\"PlayTime\":500,\"NbRuns\":9}")).substr(1), false},
        {"damaged integrity tail", Base64Of(damagedTail), false},
        {"damaged JSON under a good tail", Base64Of(SaveImage("{\"PlayTime\":500,\"NbRuns\":9")), false},
        {"no copy yet", "", false},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so each starts with an empty command list, signed out, and
        // with a freshly written local save.
        engine::JavaHost::instance().clearReceived();
        services().setSignedIn(false);
        m_gpg.EventFromPlatform({"connected", "false", "", ""});
        services().setSnapshot("save", c.stored);
        WriteSaveFile("{\"PlayTime\":100,\"NbRuns\":1}");
        SaveGameContent content;
        content.Load();
        // While signed out the load stays pending: no request goes out, and the local values are
        // already in use.
        Frames(3);
        EXPECT_EQ(Sent("LoadGame"), 0u) << c.name;
        EXPECT_FLOAT_EQ(m_main.playTime, 100) << c.name;

        m_cloud.Connect();
        Frames(3);
        // Exactly one request, even though several frames have passed since the connection.
        EXPECT_EQ(Sent("LoadGame"), 1u) << c.name;
        EXPECT_FALSE(m_gpg.IsLoading()) << c.name;
        EXPECT_FLOAT_EQ(m_main.playTime, c.adopted ? 500 : 100) << c.name;
        // Loading counts a run, so the file's 1 becomes 2. An adopted copy replaces that count
        // with its own 9, with no run added.
        EXPECT_EQ(m_main.nbRuns, c.adopted ? 9 : 2) << c.name;
    }
}

// A cloud copy whose file is no regular file of a snapshot's size is answered as one that
// cannot be read: nothing waits on it or reads it whole, the local save stays, and the next
// save stores a good copy again (except over a folder, which stays in the way).
TEST_F(CloudAdoptionTest, ACloudCopyThatIsNoRegularFileIsNeverAdopted) {
    // The file behind the snapshot named `save`, in the folder the constructor attached.
    const std::string stored = m_folder.path() + "cloud/save.b64";
    for (const testsupport::IrregularFile& kind : testsupport::irregularFiles()) {
        // Clears what the previous round left, including a folder, so the next kind can be made at
        // the same path.
        std::filesystem::remove_all(stored);
        kind.make(stored);
        engine::JavaHost::instance().clearReceived();
        WriteSaveFile("{\"PlayTime\":100,\"NbRuns\":1}");
        SaveGameContent content;
        content.Load();
        m_cloud.Connect();
        Frames(3);
        EXPECT_EQ(Sent("LoadGame"), 1u) << kind.name;
        EXPECT_FALSE(m_gpg.IsLoading()) << kind.name;
        EXPECT_FLOAT_EQ(m_main.playTime, 100) << kind.name;
        EXPECT_EQ(m_main.nbRuns, 2) << kind.name;

        ASSERT_TRUE(m_main.SaveGame()) << kind.name;
        Frames(1);
        std::vector<uint8_t> copy;
        // The snapshot must both decode and hold bytes; an empty result does not count as a good
        // copy.
        const bool readable = kzBase64::Decode(services().snapshot("save"), copy) && !copy.empty();
        EXPECT_EQ(readable, std::string(kind.name) != "a folder") << kind.name;
        // Signs out so that the next round's load has to wait for a connection again.
        m_cloud.Disconnect();
        Frames(1);
    }
    std::filesystem::remove_all(stored);
}

TEST_F(CloudAdoptionTest, ASaveWhileConnectedReachesTheCloudFolderWithItsDescription) {
    WriteSaveFile("{\"PlayTime\":100}");
    SaveGameContent content;
    content.Load();
    m_cloud.Connect();
    Frames(3);
    ASSERT_TRUE(m_main.SaveGame());
    const std::vector<engine::JavaHost::Command> sent = engine::JavaHost::instance().received("kzGPG");
    // Fatal, as the arguments are indexed next.
    ASSERT_EQ(sent.back().args.size(), 6u);
    EXPECT_EQ(sent.back().args[0], "SaveGame");
    // The translation's other conversions stay text: it is never used as a format.
    EXPECT_EQ(sent.back().args[3], "Levels completed: 0 %d%%");
    Frames(1);
    std::vector<uint8_t> stored;
    ASSERT_TRUE(kzBase64::Decode(services().snapshot("save"), stored));
    SaveData copy(false);
    kzSaveRWWrapperVector wrapper(stored);
    // Reading the snapshot back as a save shows that the stored bytes are a complete save image,
    // not merely valid Base64.
    ASSERT_TRUE(copy.LoadGame(wrapper));
    EXPECT_FLOAT_EQ(copy.playTime, m_main.playTime);
}

TEST_F(CloudAdoptionTest, TheStartUpLoadStartsTheRemoteConfigurationWithTheSavedRecord) {
    Config::Init();
    Config config;
    WriteSaveFile(R"({"PlayTime":100,"config":{"params":[{"key":"_ID_ADS","value":3}]}})");
    // Still 0: writing the file went through another SaveData, so the configuration has not seen
    // the record.
    EXPECT_EQ(Config::GetParam("_ID_ADS"), 0);
    testsupport::LogCapture log;
    SaveGameContent content;
    content.Load();
    // The value arrives without a connection or a single frame, so it comes from the local file.
    EXPECT_EQ(Config::GetParam("_ID_ADS"), 3);
    m_main._Reset();
    // The configuration follows the main save: resetting that save takes the value away again.
    EXPECT_EQ(Config::GetParam("_ID_ADS"), 0);
}

}  // namespace
