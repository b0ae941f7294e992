#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

// Collects the engine's log lines while it lives, so a test can assert what was reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    engine::LogSink m_previous;
};

}  // namespace testsupport
