#pragma once

#include <string>
#include <vector>

// The debug log store: every framework log line in arrival order, kept for the whole run.
class kzDebugLogs {
public:
    struct LogLine {
        int frame = 0;
        std::string category;
        std::string text;
    };

    // Stamped with the application's frame counter, or 0 when there is no application.
    void Add(const std::string& category, const std::string& text);
    void Clear();
    const std::vector<LogLine>& GetLines() const { return m_lines; }

private:
    std::vector<LogLine> m_lines;
};
