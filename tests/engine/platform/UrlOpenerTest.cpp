/*
 * Checks that openUrl starts xdg-open with the address as a single argument, and that it refuses
 * some addresses. The fixture points PATH at an empty temporary folder, so the opener found is the
 * recording script a test installs there, or none. The script runs on its own, so the test waits
 * for the record file to appear.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() {
        const char* path = std::getenv("PATH");
        m_savedPath = path ? path : "";
        ::setenv("PATH", m_bin.path().c_str(), 1);
    }
    ~UrlOpenerTest() override { ::setenv("PATH", m_savedPath.c_str(), 1); }

    // A stand-in xdg-open that records its arguments, one a line.
    std::string installRecorder() {
        // The script writes to a ".tmp" file and then renames it, so once the record exists it is
        // complete. PATH holds just the test folder, which is why mv is called by its full path.
        const std::string record = m_bin.path() + "args";
        const std::string script = m_bin.path() + "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << record
                              << ".tmp\n/bin/mv " << record << ".tmp " << record << "\n";
        ::chmod(script.c_str(), 0755);
        return record;
    }

    testsupport::TempFolder m_bin;
    std::string m_savedPath;
};

TEST_F(UrlOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    const std::string record = installRecorder();
    // Holds "&", ";", a space and "$(...)", which a shell would split or run; they must arrive
    // unchanged.
    const std::string url = "https://example.org/a?b=1&c=$(touch x); echo";
    testsupport::LogCapture log;
    ASSERT_TRUE(engine::openUrl(url));
    EXPECT_TRUE(log.contains("open URL " + url));
    // Waits up to 500 × 10 ms = 5 seconds, and stops as soon as the record exists.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    const std::string args(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(args, url + "\n");
    EXPECT_FALSE(std::filesystem::exists(m_bin.path() + "x"));
}

TEST_F(UrlOpenerTest, RefusesOptionLikeAddressesAndWorksWithoutAnOpener) {
    testsupport::LogCapture log;
    EXPECT_FALSE(engine::openUrl("https://example.org"));
    EXPECT_TRUE(log.contains("no xdg-open"));
    // Installed now so that the refusals below cannot be put down to a missing opener.
    installRecorder();
    EXPECT_FALSE(engine::openUrl("--help"));
    EXPECT_FALSE(engine::openUrl(""));
    EXPECT_TRUE(log.contains("refusing"));
}

}  // namespace
