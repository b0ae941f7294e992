/*
 * Checks that asking for a rating needs a running application, whose package name goes into the
 * store address, and that its absence is only logged. The search path for programs is emptied
 * meanwhile and restored afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kzlib/core/kzGenerics.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

namespace {

TEST(kzGenericsRateGame, OpensTheStorePageOfThePackage) {
    // An empty PATH: the address is logged but no opener runs.
    testsupport::WritableFolder emptyFolder;
    // Copied before the change, since setenv may invalidate getenv's pointer.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", emptyFolder.path().c_str(), 1);
    testsupport::LogCapture log;

    kzGenerics::RateGame();
    EXPECT_TRUE(log.contains("Error: no application to rate"));

    kztest::CallLog calls;
    kztest::TestGame game(calls);
    kzGenerics::RateGame();
    EXPECT_TRUE(log.contains("open URL https://play.google.com/store/apps/details?id=com.example.test"));
    ::setenv("PATH", savedPath.c_str(), 1);
}

}  // namespace
