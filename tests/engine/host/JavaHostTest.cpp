/*
 * Exercises the bridge between native code and the simulated Java host in both directions. Calls
 * from C++ are recorded in order and may trigger a responder registered under their name, which
 * can call back through the native entry. The host is a singleton, so the fixture resets it around
 * each test and removes the handler that points into the fixture.
 */
#include "engine/host/JavaHost.h"

#include <gtest/gtest.h>

namespace {

class JavaHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.reset();
        host.setNativeEntry([this](const std::string& name, const std::vector<std::string>& args) {
            incoming.push_back({name, args, false});
        });
    }
    void TearDown() override {
        host.reset();
        host.setNativeEntry(nullptr);
    }

    engine::JavaHost& host = engine::JavaHost::instance();
    std::vector<engine::JavaHost::Command> incoming;
};

TEST_F(JavaHostTest, RecordsWhatTheNativeSideSendsInOrder) {
    host.callFromCpp("share", std::vector<std::string>{"text", "/cache/image.jpg"});
    host.callFromCpp("notificationaskpermissions", "");
    const std::vector<engine::JavaHost::Command> sent = host.received();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "share");
    EXPECT_EQ(sent[1].name, "notificationaskpermissions");
    // With a name given, only the calls under that name are returned.
    EXPECT_EQ(host.received("share").size(), 1u);
    host.clearReceived();
    EXPECT_TRUE(host.received().empty());
}

TEST_F(JavaHostTest, ResponderAnswersThroughTheNativeEntry) {
    host.setResponder("notificationaskpermissions",
                      [](const engine::JavaHost::Command&, engine::JavaHost& java) {
                          java.callFromJava("notificationregister", "token");
                      });
    host.callFromCpp("notificationaskpermissions", "");
    // This command has no responder, so it adds nothing to the incoming calls.
    host.callFromCpp("notificationcancel", "comeback");
    ASSERT_EQ(incoming.size(), 1u);
    EXPECT_EQ(incoming[0].name, "notificationregister");
    EXPECT_EQ(incoming[0].args, std::vector<std::string>{"token"});
    // A null responder removes the earlier one, so repeating the command leaves the count at one.
    host.setResponder("notificationaskpermissions", nullptr);
    host.callFromCpp("notificationaskpermissions", "");
    EXPECT_EQ(incoming.size(), 1u);
}

TEST_F(JavaHostTest, FourArgumentCallKeepsEmptyArguments) {
    host.callFromJava4("kzGPG", "Saved", "", "", "");
    ASSERT_EQ(incoming.size(), 1u);
    // Empty strings must keep their places, since the receiver tells the arguments apart by
    // position.
    EXPECT_EQ(incoming[0].args, (std::vector<std::string>{"Saved", "", "", ""}));
}

TEST_F(JavaHostTest, FormatsNumbersWithTheGivenFractionDigits) {
    // The value 1234.5 lies exactly halfway and must give 1234, not 1235.
    EXPECT_EQ(host.formatFromCpp(1234.5f, 0), "1234");
    EXPECT_EQ(host.formatFromCpp(2.5f, 1), "2.5");
    EXPECT_EQ(host.formatFromCpp(0.125f, 3), "0.125");
}

}  // namespace
