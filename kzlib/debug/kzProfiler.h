#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Times named, nested sections of a frame. Recording follows the enabled flag one frame late
// (at EndFrame, which the debug overlay calls once the application's update is over); while not
// recording, Start and End return at once. It keeps each section's durations over the last frames and the slowest
// frame, and shows both in its debug window.
class kzProfiler : public kzManager, public kzSingleton<kzProfiler> {
public:
    struct prof_info {
        double start = 0;
        double end = 0;
        int depth = 0;
    };

    static constexpr const char* ID_ALL = "all";
    using Frame = std::map<std::string, prof_info>;
    static constexpr int DEFAULT_HISTORY_LENGTH = 600;
    static constexpr int DEFAULT_MAX_CURVES = 7;
    // Pixels a nesting level takes in the slowest frame's chart.
    static constexpr float CHART_ROW_HEIGHT = 30;

    void Start(const std::string& name);
    void End(const std::string& name);
    // The section named after the manager, or after its address when it has no name. Managers
    // of one class in one frame (a mode may own several) get "Name #2", "Name #3"... in the
    // order they start, so each keeps a section of its own.
    void Start(kzManager* manager);
    void End(kzManager* manager);

    // Closes the frame being recorded (into the history, and as the slowest frame when its
    // "all" took longest) and starts recording when profiling is enabled.
    void EndFrame();

    void ImGui();

    // Seconds of a monotonic clock; tests set their own.
    void _SetClock(std::function<double()> clock) { m_clock = std::move(clock); }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsRecording() const { return m_recording; }
    const Frame& GetFrame() const { return m_frame; }
    const Frame& GetSlowest() const { return m_slowest; }
    const std::map<std::string, std::vector<double>>& GetHistory() const { return m_history; }
    void SetHistoryLength(int length) { m_historyLength = length; }

    // The chart's height for a frame, in pixels at font scale 1.
    static float _ChartHeight(const Frame& frame);
    // The names of the series the history plot draws: the costliest first, at most max curves.
    std::vector<std::string> _CurvesToShow() const;

private:
    static std::string _BaseName(kzManager* manager);
    // The manager's section in this frame: made at its first start.
    const std::string& _SectionName(kzManager* manager);
    static double _Duration(const prof_info& info) { return info.end - info.start; }
    void _AddToHistory();
    static void _DrawChart(const char* title, Frame frame);
    void _DrawHistory() const;

    std::function<double()> m_clock;
    int m_depth = 0;
    Frame m_frame;
    std::map<const kzManager*, std::string> m_managerSections;
    Frame m_slowest;
    std::map<std::string, std::vector<double>> m_history;
    int m_historyLength = DEFAULT_HISTORY_LENGTH;
    int m_maxCurves = DEFAULT_MAX_CURVES;
    bool m_recording = false;
    bool m_enabled = false;
};
