/*
 * Stores log lines with their frame number and shows them as a coloured table. Add(), Clear() and
 * GetLines() share the list under a mutex. Show() works on a copy taken through GetLines(),
 * reduces it in _ChooseLines() and tests each line with _Passes() before drawing it.
 */
#include "kzlib/debug/kzDebugLogs.h"

#include <algorithm>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzRandom.h"
#include "kzlib/debug/kzImGuiScale.h"

// Shared by all instances; kzDebug saves its text in the settings and restores it.
ImGuiTextFilter kzDebugLogs::_filter;

namespace {

constexpr float FRAME_COLUMN_WIDTH = 40;
constexpr float CATEGORY_COLUMN_WIDTH = 80;
constexpr float TOOLTIP_WIDTH_IN_FONT_SIZES = 35;

}  // namespace

void kzDebugLogs::Add(const std::string& category, const std::string& text) {
    const int frame = kzGame::Get() != nullptr ? kzGame::Get()->GetFrameCounter() : 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back({frame, category, text});
}

void kzDebugLogs::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

std::vector<kzDebugLogs::LogLine> kzDebugLogs::GetLines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy is made while the lock is held, so drawing needs no lock and lines can be added
    // meanwhile.
    return m_lines;
}

std::vector<kzDebugLogs::LogLine> kzDebugLogs::_ChooseLines(const std::string& category) const {
    std::vector<LogLine> lines = GetLines();
    if (!category.empty() || !onlyShowLatest) {
        return lines;
    }
    std::vector<LogLine> latest;
    for (const LogLine& line : lines) {
        auto seen = std::find_if(latest.begin(), latest.end(),
                                 [&line](const LogLine& entry) { return entry.category == line.category; });
        if (seen != latest.end()) {
            // Overwrites in place, so categories keep the order of their first appearance: A1, B1,
            // A2 becomes A2, B1.
            seen->frame = line.frame;
            seen->text = line.text;
        } else {
            latest.push_back(line);
        }
    }
    return latest;
}

bool kzDebugLogs::_Passes(const LogLine& line, const std::string& category) {
    if (!category.empty() && line.category != category) {
        return false;
    }
    // A match in either the category or the text is enough.
    return _filter.PassFilter(line.category.c_str()) || _filter.PassFilter(line.text.c_str());
}

void kzDebugLogs::Show(const std::string& category) {
    if (category.empty()) {
        if (ImGui::Button("Clear")) {
            Clear();
        }
        ImGui::SameLine();
        ImGui::Checkbox("OnlyShowLatest", &onlyShowLatest);
        ImGui::SameLine();
        ImGui::Checkbox("AutoScroll", &autoScroll);
        ImGui::SameLine();
        _filter.Draw("Filter");
    }
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 2);
    ImGui::BeginChild("logs", ImVec2(-1, -1), true);
    ImGui::Columns(3, "cols", true);
    kzImGuiSetColumnWidths({FRAME_COLUMN_WIDTH, CATEGORY_COLUMN_WIDTH});
    for (const LogLine& line : _ChooseLines(category)) {
        if (_Passes(line, category)) {
            _ShowLine(line);
        }
    }
    if (autoScroll) {
        // Runs on every frame, after the last row, so the view stays at the bottom while the
        // option is on.
        ImGui::SetScrollHereY(1.0f);
    }
    ImGui::Columns(1);
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

void kzDebugLogs::_ShowLine(const LogLine& line) {
    const ImVec4 colour = line.category.empty() ? ImVec4(1, 1, 1, 1) : _GetRandomColor(line.category, false);
    bool hovered = false;
    const auto cell = [&](const char* format, auto value) {
        ImGui::TextColored(colour, format, value);
        hovered = hovered || ImGui::IsItemHovered();
        ImGui::NextColumn();
    };
    cell("%d", line.frame);
    cell("%s", line.category.c_str());
    cell("%s", line.text.c_str());
    if (hovered) {
        ImGui::BeginTooltip();
        ImGui::PushTextWrapPos(ImGui::GetFontSize() * TOOLTIP_WIDTH_IN_FONT_SIZES);
        ImGui::TextUnformatted(line.text.c_str());
        ImGui::PopTextWrapPos();
        ImGui::EndTooltip();
    }
}

ImVec4 kzDebugLogs::_GetRandomColor(const std::string& name, bool dark) {
    // Starts a new generator from the name on each call, so the colour does not depend on lines
    // drawn before.
    kzRandom random(name);
    const float base = dark ? 0.0f : 0.4f;
    const auto component = [&random, base]() {
        // The low 16 bits become 0 to 1, then shrink to a span of 0.6: light colours run from 0.4
        // to 1.0, dark ones from 0 to 0.6.
        return static_cast<float>(random.ExtractNumber() & 0xFFFF) / 65535.0f * 0.6f + base;
    };
    // Separate statements fix the order of the draws, which C++ leaves open among function
    // arguments.
    const float red = component();
    const float green = component();
    const float blue = component();
    return ImVec4(red, green, blue, 1.0f);
}
