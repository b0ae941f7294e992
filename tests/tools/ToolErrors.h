/*
 * Redirects the tools' log sink into a list and puts the earlier sink back at the end. Nested
 * collectors must end in reverse order, since each restores the sink it found.
 */
#pragma once

#include <string>
#include <vector>

#include "tools/common/ToolLog.h"

namespace testsupport {

// Collects the host tools' error lines while it lives.
class ToolErrors {
public:
    ToolErrors() {
        m_previous = toolkit::setToolLogSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    ~ToolErrors() { toolkit::setToolLogSink(m_previous); }
    ToolErrors(const ToolErrors&) = delete;
    ToolErrors& operator=(const ToolErrors&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    toolkit::ToolLogSink m_previous;
};

}  // namespace testsupport
