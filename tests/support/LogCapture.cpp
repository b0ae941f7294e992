/*
 * Diverts the engine's log into a list for the object's lifetime. The sink and the readers share
 * one mutex, so lines may arrive from another thread.
 */
#include "tests/support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
    m_previous = engine::setLogSink([this](std::string_view line) {
        std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
    });
}

// The sink holds a pointer to this object, so it is taken out before the members go.
LogCapture::~LogCapture() { engine::setLogSink(std::move(m_previous)); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

bool LogCapture::contains(const std::string& fragment) const {
    std::lock_guard lock(m_mutex);
    for (const std::string& line : m_lines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void LogCapture::clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

}  // namespace testsupport
