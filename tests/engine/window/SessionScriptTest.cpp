/*
 * Checks the text format of session scripts and the limits on the files they are loaded from.
 * Parsing gives either a complete list of steps or nothing at all, with the reason in the log, so
 * the tests read the steps on success and the captured log on failure. The last test builds its
 * files in a temporary folder and needs a POSIX system for the named pipe.
 */
#include "engine/window/SessionScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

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
        "screenshot shots/first frame.png\r\n"
        "resize 720 1280\n"
        "close\n",
        "session.txt");
    ASSERT_TRUE(script);
    const auto& steps = script->getSteps();
    // Eleven lines give nine steps: the comment line and the blank line add none.
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(steps[0].seconds, 0.5f);
    EXPECT_EQ(steps[1].kind, Kind::Tap);
    EXPECT_EQ(steps[1].from, engine::Vec2(10, 20));
    // Left is the default button; the comment after the coordinates is not taken as an argument.
    EXPECT_FALSE(steps[1].rightButton);
    EXPECT_TRUE(steps[2].rightButton);
    EXPECT_EQ(steps[3].kind, Kind::Drag);
    EXPECT_EQ(steps[3].from, engine::Vec2(1, 2));
    EXPECT_EQ(steps[3].to, engine::Vec2(30, 40));
    EXPECT_FLOAT_EQ(steps[3].seconds, 0.25f);
    EXPECT_TRUE(steps[3].rightButton);
    // The word back stands for the Android back key, whereas Escape is SDL's own name for its key.
    EXPECT_EQ(steps[4].key, SDLK_AC_BACK);
    EXPECT_EQ(steps[5].key, SDLK_ESCAPE);
    EXPECT_EQ(steps[6].kind, Kind::Screenshot);
    // A file name may contain spaces, and the carriage return of a Windows line ending is not part
    // of it.
    EXPECT_EQ(steps[6].file, "shots/first frame.png");
    EXPECT_EQ(steps[7].kind, Kind::Resize);
    EXPECT_EQ(steps[7].width, 720);
    EXPECT_EQ(steps[7].height, 1280);
    EXPECT_EQ(steps[8].kind, Kind::Close);
}

TEST(SessionScriptTest, AMalformedLineIsReportedWithItsNumber) {
    // Some numbers fail only if checked before they are narrowed: 3600.0001 becomes exactly 3600
    // as a float, 1e-400 becomes 0 even as a double, and 1e39 is beyond the largest float.
    const char* lines[] = {"wait",        "wait -1",     "wait 4000",     "wait 1 2",   "wait nan",
                           "wait 3600.0001", "wait 1e-400", "tap 1e39 5", "drag 1 2 3 4 3600.0001",
                           "tap 10",      "tap 10 x",    "tap -1 5",      "tap 1 2 left", "drag 1 2 3 4",
                           "drag 1 2 3 4 1 right more", "key",  "key NoSuchKey", "screenshot", "jump 1 2",
                           "resize",      "resize 720",  "resize 0 720",  "resize 720.5 1280", "resize 16385 10",
                           "resize 720 1280 0", "close now"};
    for (const char* line : lines) {
        testsupport::LogCapture log;
        EXPECT_FALSE(SessionScript::parse(std::string("wait 1\n") + line + "\n", "bad.txt")) << line;
        EXPECT_TRUE(log.contains("bad.txt:2: ")) << line;
    }
    for (const std::string path : {"/nonexistent/session.txt"}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(SessionScript::load(path));
        EXPECT_TRUE(log.contains("cannot read " + path));
    }
}

TEST(SessionScriptTest, TheLongestWaitIsExactlyTheCap) {
    const auto script = SessionScript::parse("wait 3600\ndrag 0 0 1e3 2 3600.0\n", "edge.txt");
    ASSERT_TRUE(script);
    // The limit itself is allowed, and 3600 is exact as a float, so plain equality works. The
    // drag's 1e3 shows that exponents are accepted.
    EXPECT_EQ(script->getSteps()[0].seconds, 3600.0f);
    EXPECT_EQ(script->getSteps()[1].to, engine::Vec2(1000, 2));
}

// Only a regular file of a size a person writes: a device would fill memory and a named pipe
// would wait for a writer forever.
TEST(SessionScriptTest, LoadsRegularFilesUnderTheSizeCapOnly) {
    testsupport::TempFolder folder;
    const std::string fifo = folder.path() + "pipe";
    // The owner may read and write the pipe, so it is its type that gets it refused, not its
    // permissions.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One byte over the limit of 1048576.
    const std::string large = folder.write("large.txt", std::string((1 << 20) + 1, '#'));
    // Exactly at the limit: "wait 1" and its line end take 7 bytes, and the filling is one long
    // comment, which leaves a single step.
    const std::string atTheCap = folder.write("cap.txt", "wait 1\n" + std::string((1 << 20) - 7, '#'));
    const std::string linked = folder.path() + "link.txt";
    // A link is judged by what it points to, so this one loads like the file itself.
    std::filesystem::create_symlink(atTheCap, linked);
    const std::pair<std::string, const char*> refused[] = {
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},
        {folder.path(), "not a regular file"},
        {large, "larger than 1048576 bytes"},
    };
    for (const auto& [path, why] : refused) {
        testsupport::LogCapture log;
        EXPECT_FALSE(SessionScript::load(path)) << path;
        // The reason is checked too, so a path refused on other grounds does not pass.
        EXPECT_TRUE(log.contains("cannot read " + path + ": " + why)) << testing::PrintToString(log.lines());
    }
    for (const std::string& path : {atTheCap, linked}) {
        const auto script = SessionScript::load(path);
        ASSERT_TRUE(script) << path;
        EXPECT_EQ(script->getSteps().size(), 1u);
    }
}

}  // namespace
