/*
 * Covers small rules of the content classes without a loader: when a function content runs, where
 * the load step stops, and which registry the static Get returns.
 */
#include "kzlib/content/kzContent.h"

#include <gtest/gtest.h>

#include "kzlib/content/kzContentFunc.h"
#include "kzlib/content/kzContents.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(kzContentFunc, RunsItsFunctionOnEveryLoadAndIsLoadedAtOnce) {
    int runs = 0;
    kzContentFunc step("SetupCursor", [&runs] { ++runs; }, true, 0);
    EXPECT_EQ(step.GetState(), kzContent::UNLOADED);
    step.Load();
    EXPECT_TRUE(step.IsLoaded());
    // Unloading makes the next Load run the function again, so the count reaches 2.
    step.Unload();
    step.Load();
    EXPECT_EQ(runs, 2);
}

TEST(kzContent, CurrentStepNeverPassesTheLastStep) {
    kzContent content("c", false, 0.5f);
    content.Load();
    // A duration of 0.5 s gives 5 steps numbered 0 to 4. Two seconds of loading would be step 20,
    // so the current step is held at 4.
    content.LoadUpdate(2.0f);
    EXPECT_EQ(content.GetNbLoadSteps(), 5);
    EXPECT_EQ(content.GetCurLoadStep(), 4);
}

TEST(kzContents, ASecondRegistryIsReportedAndTakesOver) {
    testsupport::LogCapture capture;
    kzContents first;
    {
        kzContents second;
        EXPECT_EQ(kzContents::Get(), &second);
        EXPECT_TRUE(capture.contains("Error: multiple kzContents instances?"));
    }
    // The first registry is still alive here, but destroying the second clears the pointer and
    // does not hand it back.
    EXPECT_EQ(kzContents::Get(), nullptr);
}

}  // namespace
