#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <imgui.h>

// The debug log store: every framework log line in arrival order, kept for the whole run, and
// the log window that shows it.
class kzDebugLogs {
public:
    struct LogLine {
        int frame = 0;
        std::string category;
        std::string text;
    };

    // Shared by the log window and the "kzDebugSettings" ini section.
    static ImGuiTextFilter _filter;

    // Stamped with the application's frame counter, or 0 when there is no application.
    // Safe from any thread: platform callbacks may log off the main thread.
    void Add(const std::string& category, const std::string& text);
    void Clear();
    // A copy: another thread may be adding meanwhile.
    std::vector<LogLine> GetLines() const;

    // Draws into the current GUI window. An empty category gives the whole window with its
    // controls; otherwise only the lines of exactly that category, without controls.
    void Show(const std::string& category);
    // The lines the window lists before filtering: with "only show latest", one per category in
    // the order the categories first appeared, each with its latest frame and text.
    std::vector<LogLine> _ChooseLines(const std::string& category) const;
    // Whether the window lists the line under the filter and the category argument.
    static bool _Passes(const LogLine& line, const std::string& category);

    // The same colour for a name in every run; components 0.4 to 1, or 0 to 0.6 when dark.
    static ImVec4 _GetRandomColor(const std::string& name, bool dark);

    bool autoScroll = true;
    bool onlyShowLatest = false;

private:
    void _ShowLine(const LogLine& line);

    mutable std::mutex m_mutex;
    std::vector<LogLine> m_lines;
};
