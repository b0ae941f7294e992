/*
 * Shares one locked job queue among threads that post() starts on demand and that loop in run()
 * until stopped. m_waiting tells post() whether another thread is needed, while m_running and the
 * queue together tell waitUntilIdle() when the work is done.
 */
#include "engine/scheduler/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace engine {

WorkerPool::WorkerPool(unsigned threads) : m_maxThreads(std::max(1u, threads)) {}

WorkerPool::~WorkerPool() {
    // Outlives the lock and the joins, so the dropped jobs' captures are destroyed without the
    // mutex held.
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        dropped.swap(m_jobs);
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void WorkerPool::post(Job job) {
    if (!job) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            return;
        }
        m_jobs.push_back(std::move(job));
        // A thread more only when none is free to take the job.
        if (m_waiting < m_jobs.size() && m_threads.size() < m_maxThreads) {
            // A thread already woken still counts as waiting until it holds the mutex, hence the
            // comparison with the queue length: one waiting and two jobs queued starts another.
            m_threads.emplace_back([this] { run(); });
        }
    }
    m_wake.notify_one();
}

void WorkerPool::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            ++m_waiting;
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            --m_waiting;
            if (m_stopping) {
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            ++m_running;
        }
        job();
        // The job's captures go before it counts as done, so a waiter sees them released.
        job = nullptr;
        {
            std::lock_guard lock(m_mutex);
            --m_running;
        }
        m_idle.notify_all();
    }
}

// Must not be called from a job, whose own count in m_running would keep it waiting.
void WorkerPool::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stopping || (m_jobs.empty() && m_running == 0); });
}

}  // namespace engine
