#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Runs jobs on up to a number of threads of its own, taken in the order they were posted; the
// threads start as jobs arrive. With one thread the jobs run one after another. Destruction drops
// the jobs still waiting and any posted from then on (they never run), and waits for those
// running, which may watch isStopping() to give up early.
class WorkerPool {
public:
    using Job = std::function<void()>;

    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(Job job);
    bool isStopping() const { return m_stopping.load(); }
    // Blocks until every job posted so far has run.
    void waitUntilIdle();

private:
    void run();

    const unsigned m_maxThreads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    unsigned m_running = 0;
    unsigned m_waiting = 0;
    std::atomic<bool> m_stopping{false};
    std::vector<std::thread> m_threads;
};

}  // namespace engine
