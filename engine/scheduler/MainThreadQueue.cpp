/*
 * Holds functions under a mutex until runAll() swaps the whole batch out and calls it with the
 * mutex released, so a queued function may itself post without deadlocking.
 */
#include "engine/scheduler/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::post(std::function<void()> function) {
    if (!function) {
        return;
    }
    std::lock_guard lock(m_mutex);
    m_functions.push_back(std::move(function));
}

void MainThreadQueue::runAll() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard lock(m_mutex);
        functions.swap(m_functions);
    }
    for (auto& function : functions) {
        function();
    }
}

void MainThreadQueue::clear() {
    // Declared before the lock, so the functions' captures are destroyed after the mutex is
    // released.
    std::vector<std::function<void()>> functions;
    std::lock_guard lock(m_mutex);
    functions.swap(m_functions);
}

std::size_t MainThreadQueue::size() const {
    std::lock_guard lock(m_mutex);
    return m_functions.size();
}

}  // namespace engine
