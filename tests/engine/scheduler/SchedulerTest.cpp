/*
 * Checks the scheduler on its own, without a director: updates by priority, timers by interval,
 * repeat and delay, pausing, and the queue of functions for the main thread. The tests advance
 * time by calling update with a fixed step and record which callbacks ran. Targets are plain local
 * ints, used only for their addresses as identities. The queue is driven separately through
 * runFunctionsInMainThread.
 */
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Scheduler;

TEST(Scheduler, UpdatesRunInAscendingPriorityThenArrival) {
    Scheduler scheduler;
    std::vector<std::string> calls;
    int a, b, c, d;
    scheduler.scheduleUpdate(&a, 0, false, [&](float) { calls.push_back("a0"); });
    scheduler.scheduleUpdate(&b, -1, false, [&](float) { calls.push_back("b-1"); });
    scheduler.scheduleUpdate(&c, 5, false, [&](float) { calls.push_back("c5"); });
    scheduler.scheduleUpdate(&d, 0, false, [&](float) { calls.push_back("d0"); });
    scheduler.update(0.1f);
    // The lowest priority runs first, and a0 comes before d0 because equal priorities keep the
    // order in which they were scheduled.
    EXPECT_EQ(calls, (std::vector<std::string>{"b-1", "a0", "d0", "c5"}));
}

TEST(Scheduler, TimersRunOnTheirIntervalRepeatAndDelay) {
    struct Case {
        const char* name;
        float interval;
        // Counts the runs after the first, so 2 gives three runs and 0 gives one.
        unsigned repeat;
        // Stands in for the first interval: with 0.5 and an interval of 0.2 the runs come at 0.5,
        // 0.7 and 0.9. A delay of 0.45 is first passed by the frame that ends at 0.5.
        float delay;
        std::vector<float> expectedRunTimes;  // frame end times, 0.1 s frames over 1 s
    } cases[] = {
        {"every frame", 0.0f, Scheduler::REPEAT_FOREVER, 0.0f,
         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}},
        {"every 0.3 s", 0.3f, Scheduler::REPEAT_FOREVER, 0.0f, {0.3f, 0.6f, 0.9f}},
        {"three runs", 0.2f, 2, 0.0f, {0.2f, 0.4f, 0.6f}},
        {"once after a delay", 0.0f, 0, 0.45f, {0.5f}},
        {"delay then every 0.2 s", 0.2f, Scheduler::REPEAT_FOREVER, 0.5f, {0.5f, 0.7f, 0.9f}},
        {"two intervals in one frame", 0.05f, 3, 0.0f, {0.1f, 0.1f, 0.2f, 0.2f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler scheduler;
        int target;
        std::vector<float> runs;
        // Captured by reference and set before each update, so a callback records the end time of
        // the frame it runs in. An interval of 0.05 fits twice into a 0.1 frame and records the
        // same time twice.
        float now = 0.0f;
        scheduler.schedule([&](float) { runs.push_back(now); }, &target, c.interval, c.repeat, c.delay, false, "t");
        for (int frame = 1; frame <= 10; ++frame) {
            now = frame / 10.0f;
            scheduler.update(0.1f);
        }
        // Stops the test on a mismatch, since the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(runs.size(), c.expectedRunTimes.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_NEAR(runs[i], c.expectedRunTimes[i], 1e-4f);
        }
        // The timers with a finite repeat all finish within the second and are then no longer
        // scheduled; the endless ones remain.
        EXPECT_EQ(scheduler.isScheduled("t", &target), c.repeat == Scheduler::REPEAT_FOREVER);
    }
}

TEST(Scheduler, KeysAreScopedByTargetAndReplaceEarlierTimers) {
    Scheduler scheduler;
    int first, second;
    std::vector<std::string> calls;
    scheduler.schedule([&](float) { calls.push_back("old"); }, &first, 0.0f, false, "key");
    scheduler.schedule([&](float) { calls.push_back("new"); }, &first, 0.0f, false, "key");
    scheduler.schedule([&](float) { calls.push_back("other"); }, &second, 0.0f, false, "key");
    scheduler.update(0.1f);
    // The second timer under the same key and target replaced the first, so "old" never runs,
    // while the same key on another target is separate.
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "other"}));
    scheduler.unschedule("key", &first);
    EXPECT_FALSE(scheduler.isScheduled("key", &first));
    EXPECT_TRUE(scheduler.isScheduled("key", &second));
}

TEST(Scheduler, PausedTargetsWaitAndResume) {
    Scheduler scheduler;
    int target;
    int updates = 0, timers = 0;
    // Both callbacks start out paused, and pausing or resuming the target acts on its update and
    // its timer together. Of the three frames only the middle one runs them.
    scheduler.scheduleUpdate(&target, 0, true, [&](float) { ++updates; });
    scheduler.schedule([&](float) { ++timers; }, &target, 0.0f, true, "t");
    scheduler.update(0.1f);
    EXPECT_TRUE(scheduler.isTargetPaused(&target));
    scheduler.resumeTarget(&target);
    scheduler.update(0.1f);
    scheduler.pauseTarget(&target);
    scheduler.update(0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(timers, 1);
}

TEST(Scheduler, CallbacksMayUnscheduleAndScheduleDuringTheFrame) {
    Scheduler scheduler;
    int a, b, c;
    std::vector<std::string> calls;
    scheduler.scheduleUpdate(&a, 0, false, [&](float) {
        calls.push_back("a");
        // b has priority 1 and is still waiting for its turn in this frame, so it must be skipped
        // although the frame has already begun.
        scheduler.unscheduleUpdate(&b);
        // Despite priority -5, c first runs in the next frame, because updates added during the
        // update step wait.
        scheduler.scheduleUpdate(&c, -5, false, [&](float) { calls.push_back("c"); });
        // Removes just the update callback; the timer on the same target still runs later in this
        // frame.
        scheduler.unscheduleUpdate(&a);
    });
    scheduler.scheduleUpdate(&b, 1, false, [&](float) { calls.push_back("b"); });
    scheduler.schedule([&](float) {
        calls.push_back("timer");
        // Removes the timer while it is running, so the second frame has nothing left but c.
        scheduler.unscheduleAllForTarget(&a);
    }, &a, 0.0f, false, "self");
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "timer", "c"}));
}

TEST(MainThreadQueue, KeepsArrivalOrderAcrossThreads) {
    Scheduler scheduler;
    std::mutex orderMutex;
    std::vector<int> posted;
    std::vector<int> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 250; ++i) {
                // Gives every posted value a distinct number, from 0 to 249 for the first thread
                // up to 3000 to 3249 for the last.
                const int value = t * 1000 + i;
                // Posting under the same lock that records the order pins down "arrival".
                std::lock_guard lock(orderMutex);
                posted.push_back(value);
                // The function merely waits in the queue here. It touches ran later on the main
                // thread, so ran needs no lock.
                scheduler.performFunctionInMainThread([&ran, value] { ran.push_back(value); });
            }
        });
    }
    for (auto& thread : threads) {
        // All posting has to be over before the queue is run and the two lists are compared.
        thread.join();
    }
    scheduler.runFunctionsInMainThread();
    EXPECT_EQ(ran, posted);
    EXPECT_EQ(ran.size(), 1000u);
}

TEST(MainThreadQueue, FunctionsPostedWhileRunningWaitForTheNextRun) {
    Scheduler scheduler;
    std::vector<std::string> calls;
    scheduler.performFunctionInMainThread([&] {
        calls.push_back("first");
        // Posting from inside a running function must neither block nor extend the current run, so
        // "second" waits for the next call.
        scheduler.performFunctionInMainThread([&] { calls.push_back("second"); });
    });
    scheduler.runFunctionsInMainThread();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    scheduler.runFunctionsInMainThread();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
