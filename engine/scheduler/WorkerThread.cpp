/*
 * Feeds one thread from a locked queue: post() adds a job and starts the thread if needed, and
 * run() takes jobs from the front, calling each with the mutex released so that it may post more.
 */
#include "engine/scheduler/WorkerThread.h"

#include <utility>

namespace engine {

WorkerThread::~WorkerThread() {
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        dropped.swap(m_jobs);
    }
    m_wake.notify_all();
    // Without a first job there is no thread to join.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void WorkerThread::post(Job job) {
    if (!job) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            return;
        }
        m_jobs.push_back(std::move(job));
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { run(); });
        }
    }
    m_wake.notify_one();
}

void WorkerThread::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Checked before the queue, so stopping wins over jobs still waiting.
            if (m_stopping) {
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Set under the same lock as the pop, so waitUntilIdle() cannot see an empty queue and
            // no running job in between.
            m_running = true;
        }
        job();
        {
            std::lock_guard lock(m_mutex);
            m_running = false;
        }
        m_idle.notify_all();
    }
}

void WorkerThread::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stopping || (m_jobs.empty() && !m_running); });
}

}  // namespace engine
