/*
 * Checks job order, shutdown and parallelism of a worker thread and a pool. Jobs write to locals
 * of the test, and each worker or pool lives in an inner block, so its destructor has run before
 * the expectations after the block read those locals.
 */
#include "engine/scheduler/WorkerThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <memory>
#include <thread>
#include <vector>

namespace {

using engine::WorkerThread;

TEST(WorkerThread, RunsJobsOffTheCallingThreadInPostedOrder) {
    std::vector<int> ran;
    std::thread::id jobThread;
    std::promise<void> done;
    {
        WorkerThread worker;
        for (int i = 0; i < 100; ++i) {
            worker.post([&ran, &jobThread, i] {
                ran.push_back(i);
                jobThread = std::this_thread::get_id();
            });
        }
        // Jobs run in posted order, so this one signals that the 100 before it are done; without
        // the wait the destructor could drop those still queued.
        worker.post([&done] { done.set_value(); });
        done.get_future().wait();
    }
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ran[i], i);
    }
    EXPECT_NE(jobThread, std::this_thread::get_id());
}

TEST(WorkerThread, DestructionDropsWaitingJobsAndLetsTheRunningOneSeeIt) {
    std::promise<void> started;
    bool sawStop = false;
    bool laterRan = false;
    auto dropped = std::make_shared<int>();
    {
        WorkerThread worker;
        worker.post([&] {
            started.set_value();
            // Holds the thread until the destructor at the end of the block raises the stop flag,
            // which keeps the second job queued.
            while (!worker.isStopping()) {
                std::this_thread::yield();
            }
            sawStop = true;
        });
        worker.post([&laterRan, dropped] { laterRan = true; });
        // If the worker were destroyed before the first job had begun, that job could be dropped
        // too.
        started.get_future().wait();
    }
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(laterRan);
    EXPECT_EQ(dropped.use_count(), 1) << "a dropped job is destroyed with the worker";
}

TEST(WorkerPool, RunsAsManyJobsAtOnceAsItHasThreads) {
    constexpr int THREADS = 3;
    std::mutex mutex;
    std::condition_variable arrived;
    int present = 0;
    int metTheOthers = 0;
    {
        engine::WorkerPool pool(THREADS);
        for (int i = 0; i < THREADS; ++i) {
            // Each job waits for the others: only threads side by side can all get through.
            pool.post([&] {
                std::unique_lock lock(mutex);
                ++present;
                arrived.notify_all();
                // Waiting releases the mutex so the other jobs can count themselves in; the time
                // limit turns a pool with too few threads into a failed count instead of a hang.
                if (arrived.wait_for(lock, std::chrono::seconds(10), [&] { return present == THREADS; })) {
                    ++metTheOthers;
                }
            });
        }
        pool.waitUntilIdle();
    }
    EXPECT_EQ(metTheOthers, THREADS);
}

}  // namespace
