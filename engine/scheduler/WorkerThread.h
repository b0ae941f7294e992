#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Runs jobs one after another on its own thread, in the order they were posted; the thread
// starts with the first job. Destruction drops the jobs still waiting and any posted from
// then on (they never run), and waits for the one running, which may watch isStopping() to
// give up early.
class WorkerThread {
public:
    using Job = std::function<void()>;

    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void post(Job job);
    bool isStopping() const { return m_stopping.load(); }
    // Blocks until every job posted so far has run.
    void waitUntilIdle();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    bool m_running = false;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

}  // namespace engine
