/*
 * Collects start and end times by section name in the current frame's map, then folds that map
 * into the results when the frame closes. Start and End fill m_frame, with m_depth giving the
 * nesting row; EndFrame adds it to the history, may keep it as the slowest, and empties it. The
 * recording flag changes in EndFrame alone, so a frame is recorded whole or not at all.
 */
#include "kzlib/debug/kzProfiler.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <imgui.h>

#include "kzlib/core/kzLog.h"
#include "kzlib/debug/kzDebugLogs.h"
#include "kzlib/debug/kzImGuiScale.h"

namespace {

// A monotonic clock: a section must not come out negative when the wall clock is set.
double nowSeconds() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count()) / 1e6;
}

}  // namespace

void kzProfiler::Start(const std::string& name) {
    if (!m_recording) {
        return;
    }
    prof_info& info = m_frame[name];
    if (info.start != 0 || info.end != 0) {
        kzLogError("already started?");
    }
    info.start = m_clock ? m_clock() : nowSeconds();
    // Takes the present level, then raises it for the sections started inside: "all" started first
    // gets 0, the next one 1. The count is carried across frames, so each Start needs its End.
    info.depth = m_depth++;
}

void kzProfiler::End(const std::string& name) {
    if (!m_recording) {
        return;
    }
    prof_info& info = m_frame[name];
    if (info.end != 0) {
        kzLogError("already ended?");
    }
    info.end = m_clock ? m_clock() : nowSeconds();
    --m_depth;
}

// The name is only made while recording: game modes call these for every manager every frame.
void kzProfiler::Start(kzManager* manager) {
    if (m_recording) {
        Start(_SectionName(manager));
    }
}

void kzProfiler::End(kzManager* manager) {
    if (m_recording) {
        End(_SectionName(manager));
    }
}

void kzProfiler::EndFrame() {
    if (m_recording) {
        // The lookup makes an "all" section of zero length when none was started, so such a frame
        // never becomes the slowest.
        const double all = _Duration(m_frame[ID_ALL]);
        _AddToHistory();
        const auto slowest = m_slowest.find(ID_ALL);
        if (all > (slowest != m_slowest.end() ? _Duration(slowest->second) : 0.0)) {
            m_slowest = m_frame;
        }
    }
    m_recording = m_enabled;
    m_frame.clear();
    // Goes with the frame: _SectionName numbers its names against those in m_frame.
    m_managerSections.clear();
}

void kzProfiler::_AddToHistory() {
    // At least 1, or the unsigned length - 1 below would wrap round to a huge number.
    const size_t length = static_cast<size_t>(std::max(m_historyLength, 1));
    for (const auto& [name, info] : m_frame) {
        std::vector<double>& values = m_history[name];
        if (values.size() < length - 1) {
            // Zeros go in front, so the newest value sits at the right end of the plot: with
            // length 600 a new section gets 599 zeros, then its value.
            values.insert(values.begin(), length - 1 - values.size(), 0.0);
        }
        if (values.size() >= length) {
            // Leaves room for one more value: a full 600 loses 1, and after the length is cut from
            // 600 to 60, 541 go at once.
            values.erase(values.begin(), values.begin() + static_cast<long>(values.size() - length + 1));
        }
        values.push_back(_Duration(info));
    }
}

float kzProfiler::_ChartHeight(const Frame& frame) {
    int deepest = 0;
    for (const auto& [name, info] : frame) {
        deepest = std::max(deepest, info.depth);
    }
    return static_cast<float>(deepest + 1) * CHART_ROW_HEIGHT;
}

std::vector<std::string> kzProfiler::_CurvesToShow() const {
    std::vector<std::pair<double, std::string>> sums;
    for (const auto& [name, values] : m_history) {
        double sum = 0;
        for (double value : values) {
            sum += static_cast<float>(value);
        }
        sums.emplace_back(sum, name);
    }
    // Equal sums stay in name order.
    std::stable_sort(sums.begin(), sums.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> names;
    for (size_t i = 0; i < sums.size() && static_cast<int>(i) < m_maxCurves; ++i) {
        names.push_back(sums[i].second);
    }
    return names;
}

void kzProfiler::ImGui() {
    // The checkbox returns true in the frame it is clicked, so old results go when profiling is
    // switched on and stay on view after it is switched off.
    if (ImGui::Checkbox("Enable profiling", &m_enabled) && m_enabled) {
        m_slowest.clear();
        m_history.clear();
    }
    ImGui::DragInt("History Length", &m_historyLength, 1.0f, 60, 3600, "%d");
    ImGui::DragInt("Max Curves to Show", &m_maxCurves, 1.0f, 0, 50, "%d");
    _DrawChart("SlowestFrame:", m_slowest);
    _DrawHistory();
}

void kzProfiler::_DrawChart(const char* title, Frame frame) {
    if (frame.empty()) {
        return;
    }
    const prof_info all = frame[ID_ALL];
    if (all.start == all.end) {
        ImGui::Text("%s: Too fast (less than a ms), ignoring", title);
        return;
    }
    const double duration = _Duration(all);
    ImGui::Text("%s: %.2fms", title, duration * 1000);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float rowHeight = kzImGuiScaled(CHART_ROW_HEIGHT);
    // Dividing by the unscaled row height gives the number of rows, which then take the scaled
    // height.
    const ImVec2 size(std::max(ImGui::GetContentRegionAvail().x, kzImGuiScaled(50)),
                      _ChartHeight(frame) / CHART_ROW_HEIGHT * rowHeight);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(origin, ImVec2(origin.x + size.x, origin.y + size.y), IM_COL32(50, 50, 50, 255));
    for (const auto& [name, info] : frame) {
        // Places the section by its share of the frame: in a 20 ms frame, one that starts 5 ms in
        // begins a quarter of the way across.
        const float from = origin.x + static_cast<float>((info.start - all.start) / duration) * size.x;
        const float to = origin.x + static_cast<float>((info.end - all.start) / duration) * size.x;
        const float top = origin.y + static_cast<float>(info.depth) * rowHeight;
        draw->AddRectFilled(ImVec2(from, top), ImVec2(to, top + rowHeight),
                            ImGui::ColorConvertFloat4ToU32(kzDebugLogs::_GetRandomColor(name, true)));
        draw->AddText(ImVec2((from + to) / 2, top), IM_COL32_WHITE, name.c_str());
    }
    // Drawing into the draw list does not move the cursor; this item takes up the chart's space so
    // that the separator lands below it.
    ImGui::InvisibleButton("canvas", size, ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
    ImGui::Separator();
}

// One plot a series (the library draws one line a plot), on the scale of a 60 Hz frame.
void kzProfiler::_DrawHistory() const {
    constexpr float FRAME_SECONDS = 0.016f;
    for (const std::string& name : _CurvesToShow()) {
        const std::vector<double>& values = m_history.at(name);
        std::vector<float> series(values.begin(), values.end());
        ImGui::PlotLines(name.c_str(), series.data(), static_cast<int>(series.size()), 0, nullptr, 0.0f,
                         FRAME_SECONDS, ImVec2(0, kzImGuiScaled(60)));
    }
}

std::string kzProfiler::_BaseName(kzManager* manager) {
    if (!manager->GetName().empty()) {
        return manager->GetName();
    }
    char address[32];
    std::snprintf(address, sizeof(address), "%p", static_cast<void*>(manager));
    return address;
}

const std::string& kzProfiler::_SectionName(kzManager* manager) {
    const auto known = m_managerSections.find(manager);
    if (known != m_managerSections.end()) {
        return known->second;
    }
    const std::string base = _BaseName(manager);
    std::string name = base;
    // Two managers called "Hud": the first starts as "Hud", which puts that name in m_frame, so
    // the second gets "Hud #2". End then finds the stored name by the manager's pointer.
    for (int repeat = 2; m_frame.count(name) != 0; ++repeat) {
        name = base + " #" + std::to_string(repeat);
    }
    return m_managerSections.emplace(manager, name).first->second;
}
