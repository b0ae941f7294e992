#include "engine/window/SessionScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using engine::SessionScript;
using Kind = SessionScript::Step::Kind;

TEST(SessionScriptTest, ReadsEveryKindOfStepAndSkipsCommentsAndBlankLines) {
    const auto script = SessionScript::parse(
        "# a session\n"
        "wait 0.5\n"
        "\n"
        "tap 10 20   # the play button\n"
        "tap 3.5 4 right\n"
        "drag 1 2 30 40 0.25 right\n"
        "key back\n"
        "key Escape\n"
        "screenshot shots/first frame.png\r\n",
        "session.txt");
    ASSERT_TRUE(script);
    const auto& steps = script->getSteps();
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(steps[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(steps[0].seconds, 0.5f);
    EXPECT_EQ(steps[1].kind, Kind::Tap);
    EXPECT_EQ(steps[1].from, engine::Vec2(10, 20));
    EXPECT_FALSE(steps[1].rightButton);
    EXPECT_TRUE(steps[2].rightButton);
    EXPECT_EQ(steps[3].kind, Kind::Drag);
    EXPECT_EQ(steps[3].from, engine::Vec2(1, 2));
    EXPECT_EQ(steps[3].to, engine::Vec2(30, 40));
    EXPECT_FLOAT_EQ(steps[3].seconds, 0.25f);
    EXPECT_TRUE(steps[3].rightButton);
    EXPECT_EQ(steps[4].key, SDLK_AC_BACK);
    EXPECT_EQ(steps[5].key, SDLK_ESCAPE);
    EXPECT_EQ(steps[6].kind, Kind::Screenshot);
    EXPECT_EQ(steps[6].file, "shots/first frame.png");
}

TEST(SessionScriptTest, AMalformedLineIsReportedWithItsNumber) {
    const char* lines[] = {"wait",        "wait -1",     "wait 4000",     "wait 1 2",   "wait nan",
                           "tap 10",      "tap 10 x",    "tap -1 5",      "tap 1 2 left", "drag 1 2 3 4",
                           "drag 1 2 3 4 1 right more", "key",  "key NoSuchKey", "screenshot", "jump 1 2"};
    for (const char* line : lines) {
        testsupport::LogCapture log;
        EXPECT_FALSE(SessionScript::parse(std::string("wait 1\n") + line + "\n", "bad.txt")) << line;
        EXPECT_TRUE(log.contains("bad.txt:2: ")) << line;
    }
    for (const std::string path : {"/nonexistent/session.txt", KZ_TEST_FIXTURES "/desktop"}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(SessionScript::load(path));
        EXPECT_TRUE(log.contains("cannot read " + path));
    }
}

}  // namespace
