/*
 * Tests the Base64 coder and kzGPG directly, without launching the framework. Commands are read
 * back from the Java host, which is reset before and after each kzGPG test. No services answer
 * here, so the saving and loading flags stay up until a test passes the answer to
 * EventFromPlatform itself. One test adds a kzCloudSave to follow a load from the request to its
 * callback.
 */
#include "kzlib/services/kzGPG.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/JavaHost.h"
#include "kzlib/services/kzBase64.h"
#include "kzlib/services/kzCloudSave.h"
#include "tests/support/LogCapture.h"

namespace {

// 256 leaves a remainder of 1 when divided by 3, so the lengths 256, 257 and 258 need two, one and
// no padding signs.
TEST(kzBase64, EveryByteValueRoundTripsWithEachPaddingLength) {
    for (size_t extra = 0; extra < 3; ++extra) {
        std::vector<uint8_t> bytes;
        for (int value = 0; value < 256; ++value) {
            bytes.push_back(static_cast<uint8_t>(value));
        }
        bytes.resize(bytes.size() + extra, 0xA5);
        const std::string text = kzBase64::Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        // The text is 344 characters long in each round, enough to show that the coder does not
        // wrap its lines.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        std::vector<uint8_t> decoded;
        ASSERT_TRUE(kzBase64::Decode(text, decoded)) << extra;
        EXPECT_EQ(decoded, bytes) << extra;
    }
}

TEST(kzBase64, KnownTextsAndRefusedOnes) {
    EXPECT_EQ(kzBase64::Encode({}), "");
    EXPECT_EQ(kzBase64::Encode({'f'}), "Zg==");
    EXPECT_EQ(kzBase64::Encode({'f', 'o'}), "Zm8=");
    EXPECT_EQ(kzBase64::Encode({'f', 'o', 'o'}), "Zm9v");
    // These bytes give the two signs of the standard alphabet, plus and slash. The minus of the
    // URL variant is among the refused texts below.
    EXPECT_EQ(kzBase64::Encode({0xfb, 0xff}), "+/8=");
    // Decoding is strict: the padding has to be complete and at the end, nothing may follow it,
    // and blanks or line breaks are not skipped.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zg=a", "Zg==Zm9v", "Zm9v\n", "Zm-v", "Zm9 ", "====", "=Zm9"}) {
        // Filled beforehand, so that finding it empty proves that a refusal clears the output.
        std::vector<uint8_t> out = {1, 2, 3};
        EXPECT_FALSE(kzBase64::Decode(bad, out)) << bad;
        EXPECT_TRUE(out.empty()) << bad;
    }
}

class kzGPGTest : public ::testing::Test {
protected:
    void SetUp() override { engine::JavaHost::instance().reset(); }
    void TearDown() override { engine::JavaHost::instance().reset(); }

    std::vector<std::vector<std::string>> Sent() const {
        std::vector<std::vector<std::string>> sent;
        for (const engine::JavaHost::Command& command : engine::JavaHost::instance().received("kzGPG")) {
            sent.push_back(command.args);
        }
        return sent;
    }

    kzGPG gpg;
};

TEST_F(kzGPGTest, CommandsCarryTheirTextsInOrder) {
    gpg.Install();
    gpg.Connect();
    std::vector<unsigned char> bytes = {'a', 'b', 'c'};
    // The command does not keep the order of the arguments: the name moves to the front and the
    // float goes before the integer. The float is written with six significant digits, so 1234567
    // becomes "1.23457e+06" while 4521.37 stays whole. An empty name becomes "save", for loads
    // too.
    gpg.SaveGame(bytes, "Levels completed: 7", 7, 1234567.0f, "");
    gpg.SaveGame(bytes, "d", 0, 4521.37f, "other");
    gpg.LoadGame("");
    gpg.OpenSavesUI();
    testsupport::LogCapture log;
    // Only reports an error; the list below shows that no command was sent for it.
    gpg.Disconnect();
    EXPECT_TRUE(log.contains("Error: Not possible with GPG"));
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::string>>{
                          {"Install"},
                          {"Connect"},
                          {"SaveGame", "save", "YWJj", "Levels completed: 7", "1.23457e+06", "7"},
                          {"SaveGame", "other", "YWJj", "d", "4521.37", "0"},
                          {"LoadGame", "save"},
                          {"OpenSavesUI"},
                      }));
    // Sending a request raises its flag at once, but Connect alone does not make a connection;
    // that takes the event.
    EXPECT_TRUE(gpg.IsSaving());
    EXPECT_TRUE(gpg.IsLoading());
    EXPECT_FALSE(gpg.IsConnected());
}

TEST_F(kzGPGTest, OnlyTheExactTrueConnects) {
    struct Case {
        std::vector<std::string> event;
        bool connected;
    };
    // The comparison is exact in case and blanks. The two strings are enough, and a missing second
    // one counts as not true.
    const Case cases[] = {
        {{"connected", "true", "", ""}, true}, {{"connected", "TRUE", "", ""}, false},
        {{"connected", "true ", "", ""}, false}, {{"connected", "1", "", ""}, false},
        {{"connected", "true"}, true},          {{"connected"}, false},
    };
    for (const Case& c : cases) {
        // Each case starts connected, so a false result shows that the event ended the connection
        // and was not just ignored.
        gpg.EventFromPlatform({"connected", "true", "", ""});
        gpg.EventFromPlatform(c.event);
        EXPECT_EQ(gpg.IsConnected(), c.connected) << c.event.size() << " " << (c.event.size() > 1 ? c.event[1] : "");
    }
}

TEST_F(kzGPGTest, LoadedReachesTheCloudSaveBeforeItsFlagClears) {
    // It is not handed to gpg, nor gpg to it, so the two find each other through shared state. As
    // a fixture member gpg outlives this local.
    kzCloudSave cloud;
    gpg.EventFromPlatform({"connected", "true", "", ""});
    struct Case {
        const char* name;
        std::vector<std::string> event;
        bool ok;
        std::vector<std::vector<uint8_t>> snapshots;
    };
    // The second string is an error text and the third the data. An empty data string is a success
    // with one snapshot of no bytes, but a missing one is a failure with no snapshots.
    const Case cases[] = {
        {"good", {"Loaded", "", "YWJj", ""}, true, {{'a', 'b', 'c'}}},
        {"empty snapshot", {"Loaded", "", "", ""}, true, {{}}},
        {"error skips the data", {"Loaded", "network", "YWJj", ""}, false, {}},
        {"no Base64", {"Loaded", "", "not*base64", ""}, false, {}},
        {"no data at all", {"Loaded", ""}, false, {}},
        {"name alone", {"Loaded"}, false, {}},
    };
    for (const Case& c : cases) {
        // This value and the reversed ok match no expected result, so a callback that leaves them
        // alone cannot pass.
        std::vector<std::vector<uint8_t>> got = {{'x'}};
        int calls = 0;
        bool ok = !c.ok;
        ASSERT_TRUE(cloud.LoadFromCloud([&](std::vector<std::vector<uint8_t>>& snapshots, bool success) {
            // The load still counts as running while its callback runs.
            EXPECT_TRUE(gpg.IsLoading());
            got = snapshots;
            ok = success;
            ++calls;
        })) << c.name;
        EXPECT_TRUE(gpg.IsLoading()) << c.name;
        testsupport::LogCapture log;
        gpg.EventFromPlatform(c.event);
        EXPECT_FALSE(gpg.IsLoading()) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(got, c.snapshots) << c.name;
        // Fewer than four strings are reported as missing parameters; bad Base64 or an error text
        // is not.
        EXPECT_EQ(log.contains("Error: kzGPG: event Loaded with missing params"), c.event.size() < 4) << c.name;
    }
}

TEST_F(kzGPGTest, TheFirstSavedClearsTheSaveFlag) {
    std::vector<unsigned char> bytes;
    gpg.SaveGame(bytes, "", 0, 0, "");
    // Saving is a flag and not a count, so one answer clears it although two saves were sent.
    gpg.SaveGame(bytes, "", 0, 0, "");
    gpg.EventFromPlatform({"Saved", "", "", ""});
    EXPECT_FALSE(gpg.IsSaving());
    gpg.SaveGame(bytes, "", 0, 0, "");
    // The name alone is enough to clear the flag.
    gpg.EventFromPlatform({"Saved"});
    EXPECT_FALSE(gpg.IsSaving());
}

TEST_F(kzGPGTest, EmptyAndUnknownEventsAreReported) {
    testsupport::LogCapture log;
    gpg.EventFromPlatform({});
    // Event names are matched by case, so the capital letter makes this an unknown event and no
    // connection follows.
    gpg.EventFromPlatform({"Connected", "true", "", ""});
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Error: missing params",
                                                     "Error: unknown kzGPG::EventFromPlatform: Connected"}));
    EXPECT_FALSE(gpg.IsConnected());
}

}  // namespace
