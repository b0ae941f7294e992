#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Functions posted from any thread, run later on the main thread in the order they arrived.
class MainThreadQueue {
public:
    void post(std::function<void()> function);
    // Runs what was queued before the call; functions posted meanwhile wait for the next run.
    void runAll();
    void clear();
    std::size_t size() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_functions;
};

}  // namespace engine
