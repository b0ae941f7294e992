/*
 * Checks how the content loader orders, times and measures its work, using fake contents that
 * write their calls into one shared log. A test queues contents to load and unload, calls
 * SetInited to start the pass, then calls Update once per simulated frame until the state is
 * FINISHED. Most checks cut the log into one slice per Update, so they pin down not just which
 * calls happen but in which frame. The rest compare the job count, which drives the progress
 * value, with the contents' durations.
 */
#include "kzlib/content/kzContentLoader.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/kzlib/content/kzTestContent.h"

namespace {

using kztest::TestContent;

// The log lives in the fixture because the contents hold a reference to it: they are locals of the
// test bodies and so are destroyed before it.
class kzContentLoaderTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    kzContentLoader loader;
};

TEST_F(kzContentLoaderTest, LoadCancelsEveryQueuedUnloadOfTheSameContent) {
    TestContent a(log, "a");
    TestContent b(log, "b");
    // Queuing a twice shows that AddToLoad removes all its entries, not just the first. The load
    // list stays empty too: a request that cancels its opposite is not queued itself.
    loader.AddToUnload({&a, &b, &a});
    loader.AddToLoad(&a);
    EXPECT_EQ(loader.GetUnloadList(), (std::list<kzContent*>{&b}));
    EXPECT_TRUE(loader.GetLoadList().empty());
}

TEST_F(kzContentLoaderTest, UnloadCancelsEveryQueuedLoadOfTheSameContent) {
    TestContent a(log, "a");
    TestContent b(log, "b");
    loader.AddToLoad({&a, &b, &a});
    loader.AddToUnload(&a);
    EXPECT_EQ(loader.GetLoadList(), (std::list<kzContent*>{&b}));
    EXPECT_TRUE(loader.GetUnloadList().empty());
}

TEST_F(kzContentLoaderTest, JobsCountTenthsOfTheDurationAndOnePerUnload) {
    struct Case {
        float duration;
        unsigned jobs;
    };
    // The tenths are cut, not rounded up: 0.25 s gives 2 jobs. A duration of 0 still gives 1, so
    // an instant content counts towards progress.
    for (const Case& c : {Case{0, 1}, Case{0.25f, 2}, Case{1.5f, 15}, Case{3, 30}}) {
        // A new loader per case keeps the jobs of earlier cases, and pointers to their destroyed
        // contents, out of the count.
        kzContentLoader fresh;
        TestContent content(log, "c", false, c.duration);
        TestContent unloaded(log, "u");
        fresh.AddToLoad(&content);
        fresh.AddToUnload(&unloaded);
        EXPECT_EQ(fresh._ComputeNbJobsRemaining(), c.jobs + 1) << "duration " << c.duration;
    }
}

TEST_F(kzContentLoaderTest, LoadingTimeWearsJobsDownToOneWhileTheContentWaits) {
    TestContent sheet(log, "sheet", false, 0.3f, true);
    loader.AddToLoad(&sheet);
    loader.SetInited();
    EXPECT_EQ(loader.GetTotalJobs(), 3);
    const float dts[] = {0, 0.1f, 0.1f, 0.5f};
    // A duration of 0.3 s makes 3 jobs. The first Update only starts the load, the next two take
    // off a tenth each, and the last would go far below zero but stops at 1, since the content has
    // not arrived.
    const unsigned remaining[] = {3, 2, 1, 1};
    for (size_t i = 0; i < std::size(dts); ++i) {
        loader.Update(dts[i]);
        EXPECT_EQ(loader._ComputeNbJobsRemaining(), remaining[i]) << "step " << i;
    }
    EXPECT_EQ(loader.GetState(), kzContentLoader::LOADING);
    // The total stays at the 3 jobs counted at the start, so one job left gives 2/3.
    EXPECT_FLOAT_EQ(loader.GetPercent(), 1.0f - 1.0f / 3.0f);
}

TEST_F(kzContentLoaderTest, AFrameGoesOnWhileEachContentIsDoneAndUnloadsFirst) {
    TestContent old(log, "old");
    // Loaded by hand so that there is something to unload; the log is cleared later to drop this
    // call.
    old.Load();
    TestContent async(log, "async", false, 0, true);
    TestContent sync(log, "sync");
    loader.SetFrameBudget(kzContentLoader::NO_BUDGET);
    loader.AddToUnload(&old);
    loader.AddToLoad({&async, &sync});
    loader.SetInited();
    log.clear();

    std::vector<std::vector<std::string>> steps;
    for (int i = 0; i < 5; ++i) {
        const size_t before = log.size();
        // Finishing before the fourth Update lets that same Update move on to sync.Load. The fifth
        // finds nothing left to do, hence the empty last step.
        if (i == 3) {
            async.Finish();
        }
        loader.Update(0.016f);
        steps.emplace_back(log.begin() + static_cast<long>(before), log.end());
    }
    // The waiting content gets one call a frame, and ends each frame's step.
    const std::vector<std::vector<std::string>> expected = {
        {"old.Unload", "async.Load"}, {"async.LoadUpdate"}, {"async.LoadUpdate"}, {"sync.Load"}, {}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(loader.GetState(), kzContentLoader::FINISHED);
}

TEST_F(kzContentLoaderTest, NoContentStartsOnceTheFramesBudgetIsSpent) {
    TestContent a(log, "a");
    TestContent b(log, "b");
    TestContent c(log, "c");
    // Each load sleeps for at least 4 ms, longer than the budget set below, so the split into
    // frames does not depend on the machine's speed.
    for (TestContent* slow : {&a, &b, &c}) {
        slow->loadTime = std::chrono::milliseconds(4);
    }
    loader.SetFrameBudget(0.001f);
    loader.AddToLoad({&a, &b, &c});
    loader.SetInited();
    log.clear();
    std::vector<std::vector<std::string>> steps;
    // The cap of 10 steps ends the test with a failed comparison, not a hang, if the loader never
    // finishes.
    while (loader.GetState() != kzContentLoader::FINISHED && steps.size() < 10) {
        const size_t before = log.size();
        loader.Update(0.016f);
        steps.emplace_back(log.begin() + static_cast<long>(before), log.end());
    }
    // Each frame's first content always runs; the loaded one is popped at the next frame's start.
    const std::vector<std::vector<std::string>> expected = {{"a.Load"}, {"b.Load"}, {"c.Load"}, {}};
    EXPECT_EQ(steps, expected);
}

// Prefetching belongs to SetInited, not to AddToLoad, and skips contents queued for unloading.
TEST_F(kzContentLoaderTest, StartingThePassPrefetchesEveryContentToLoad) {
    TestContent kept(log, "kept");
    TestContent first(log, "first");
    TestContent second(log, "second", false, 0, true);
    loader.AddToUnload(&kept);
    loader.AddToLoad({&first, &second});
    EXPECT_FALSE(first.prefetched);
    loader.SetInited();
    EXPECT_TRUE(first.prefetched);
    EXPECT_TRUE(second.prefetched);
    EXPECT_FALSE(kept.prefetched);
    EXPECT_TRUE(log.empty()) << "prefetching loads nothing";
}

TEST_F(kzContentLoaderTest, ProgressRisesToOneAsContentsLoad) {
    TestContent a(log, "a");
    TestContent b(log, "b", false, 0.2f, true);
    TestContent c(log, "c");
    loader.SetFrameBudget(kzContentLoader::NO_BUDGET);
    loader.AddToLoad({&a, &b, &c});
    loader.SetInited();
    // Traced: the first Update loads a and starts b, leaving 2 + 1 of 4 jobs (0.25); the second
    // wears b down to 1, leaving 2 (0.5); in the third b is done and c loads, leaving 0 (1.0).
    std::vector<float> progress;
    for (int frame = 0; loader.GetState() != kzContentLoader::FINISHED && frame < 10; ++frame) {
        if (frame == 2) {
            b.Finish();
        }
        loader.Update(0.1f);
        progress.push_back(loader.GetPercent());
    }
    // Four jobs: a, then b's two tenths of a second (worn down by its loading time), then c.
    const std::vector<float> expected = {0.25f, 0.5f, 1.0f};
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(progress[i], expected[i]) << "step " << i;
    }
}

// SetInited is not called here: a single Update is enough to finish when nothing is queued.
TEST_F(kzContentLoaderTest, EmptyListsFinishAtOnce) {
    loader.Update(0.016f);
    EXPECT_EQ(loader.GetState(), kzContentLoader::FINISHED);
}

}  // namespace
