#include "kzlib/ui/kzBezier.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <imgui.h>

#include "kzlib/core/kzMath.h"
#include "kzlib/debug/kzImGuiBezier.h"
#include "kzlib/debug/kzImGuiScale.h"

namespace {

// The side of the plot of the samples.
constexpr float PLOT_SIZE = 250;

}  // namespace

int kzBezier::DEFAULT_PRECISION = 30;

kzBezier::kzBezier(float x1, float y1, float x2, float y2, int precision)
    : kzBezier({0, 0}, {x1, y1}, {x2, y2}, {1, 1}, precision) {}

kzBezier::kzBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& p3,
                   int precision)
    : kzBezier(std::vector<engine::Vec2>{p0, p1, p2, p3}, precision) {}

kzBezier::kzBezier(std::vector<engine::Vec2> points, int precision)
    : m_points(std::move(points)), m_precision(precision) {
    _PreCompute();
}

void kzBezier::_PreCompute() {
    m_samples.clear();
    const int count = std::max(m_precision, 2);
    if (m_points.size() < 4) {
        return;
    }
    m_samples.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float d = static_cast<float>(i) / static_cast<float>(count - 1);
        const int segment = _FindSegment(d);
        if (segment < 0) {
            continue;
        }
        const float startX = m_points[static_cast<size_t>(segment) * 4].x;
        const float endX = m_points[static_cast<size_t>(segment) * 4 + 3].x;
        m_samples.push_back(_Point(segment, kzMath::ChangeInterval(d, startX, endX, 0, 1, true)));
    }
}

int kzBezier::_FindSegment(float d) const {
    const size_t segments = m_points.size() / 4;
    for (size_t s = 0; s < segments; ++s) {
        const float startX = m_points[s * 4].x;
        const float endX = m_points[s * 4 + 3].x;
        if (startX != endX && startX <= d && d <= endX) {
            return static_cast<int>(s);
        }
    }
    return -1;
}

engine::Vec2 kzBezier::_Point(int segment, float t) const {
    const engine::Vec2* p = &m_points[static_cast<size_t>(segment) * 4];
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * t * u * u) + p[2] * (3 * t * t * u) + p[3] * (t * t * t);
}

float kzBezier::GetY(float x) const {
    if (m_samples.size() < 2) {
        return x;
    }
    for (size_t i = 1; i < m_samples.size(); ++i) {
        const engine::Vec2& a = m_samples[i - 1];
        const engine::Vec2& b = m_samples[i];
        if (b.x >= x) {
            // Only the first pair can span no x (x at or before both); its earlier y holds.
            if (a.x == b.x) {
                return a.y;
            }
            return kzMath::ChangeInterval(x, a.x, b.x, a.y, b.y, true);
        }
    }
    return x;
}

void kzBezier::_MovePoint(size_t j, const engine::Vec2& to, bool positionContinuity, bool tangentContinuity) {
    if (j >= m_points.size()) {
        return;
    }
    const engine::Vec2 delta = to - m_points[j];
    m_points[j] = to;
    // The points of whole segments; a trailing group of fewer than four belongs to no segment,
    // so it neither carries handles nor follows a neighbour.
    const size_t inSegments = m_points.size() / 4 * 4;
    if (j >= inSegments) {
        return;
    }
    const size_t place = j % 4;
    if (place == 0) {
        m_points[j + 1] = m_points[j + 1] + delta;
        if (positionContinuity && j > 0) {
            m_points[j - 1] = to;
            m_points[j - 2] = m_points[j - 2] + delta;
        }
    } else if (place == 3) {
        m_points[j - 1] = m_points[j - 1] + delta;
        if (positionContinuity && j + 2 < inSegments) {
            m_points[j + 1] = to;
            m_points[j + 2] = m_points[j + 2] + delta;
        }
    }
    if (!tangentContinuity) {
        return;
    }
    if (place == 2 && j + 3 < inSegments) {
        m_points[j + 3] = m_points[j + 1] * 2 - m_points[j];
    } else if (place == 1 && j >= 3) {
        m_points[j - 3] = m_points[j - 1] * 2 - m_points[j];
    }
}

std::string kzBezier::_SourceText() const {
    std::string text = "kzBezier curve({";
    char number[64];
    for (size_t i = 0; i < m_points.size(); ++i) {
        std::snprintf(number, sizeof(number), "%s{%ff, %ff}", i > 0 ? "," : "", static_cast<double>(m_points[i].x),
                      static_cast<double>(m_points[i].y));
        text += number;
    }
    std::snprintf(number, sizeof(number), "}, %d);", m_precision);
    return text + number;
}

bool kzBezier::ImGui() {
    static int selected = -1;
    static bool positionContinuity = true;
    static bool tangentContinuity = true;
    ImGui::Checkbox("Pos Continuity", &positionContinuity);
    ImGui::SameLine();
    ImGui::Checkbox("Tan Continuity", &tangentContinuity);
    positionContinuity = positionContinuity || tangentContinuity;

    bool changed = false;
    const int segments = static_cast<int>(m_points.size() / 4);
    ImGui::PushItemWidth(60);
    ImGui::Text("Curves:%d", segments);
    ImGui::SameLine();
    ImGui::BeginDisabled(segments <= 1);
    const bool drop = ImGui::Button("-");
    ImGui::EndDisabled();
    if (drop && segments > 1) {
        m_points.resize(static_cast<size_t>(segments - 1) * 4);
        selected = std::min(selected, segments - 2);
        changed = true;
    }
    ImGui::SameLine();
    if (ImGui::Button("+")) {
        m_points.insert(m_points.end(), {{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}});
        changed = true;
    }
    ImGui::SameLine();
    ImGui::SliderInt("##curve", &selected, -1, static_cast<int>(m_points.size() / 4) - 1);
    ImGui::PopItemWidth();
    if (ImGui::Button("SimpleCurve")) {
        const size_t count = m_points.size() / 4;
        const float h = 1.0f / static_cast<float>(count);
        for (size_t k = 0; k < count; ++k) {
            const float from = static_cast<float>(k) * h;
            const float to = from + h;
            m_points[k * 4] = {from, from};
            m_points[k * 4 + 1] = {from + h / 2, from};
            m_points[k * 4 + 2] = {from + h / 2, to};
            m_points[k * 4 + 3] = {to, to};
        }
        changed = true;
    }
    ImGui::SameLine();
    if (ImGui::Button("Save to clipboard")) {
        ImGui::SetClipboardText(_SourceText().c_str());
    }

    std::vector<ImVec2> points;
    for (const engine::Vec2& point : m_points) {
        points.emplace_back(point.x, point.y);
    }
    const int moved = ImGui::Bezier("kzBezier", points, selected);
    if (moved >= 0) {
        const ImVec2& to = points[static_cast<size_t>(moved)];
        _MovePoint(static_cast<size_t>(moved), {to.x, to.y}, positionContinuity, tangentContinuity);
    }
    const bool precisionChanged = ImGui::SliderInt("Precision", &m_precision, 2, 200);
    if (precisionChanged || moved >= 0 || changed) {
        _PreCompute();
    }
    std::vector<ImVec2> samples;
    for (const engine::Vec2& sample : m_samples) {
        samples.emplace_back(sample.x, sample.y);
    }
    ImGui::TextUnformatted("bezier");
    ImGui::PlotCurve("PreComputed", samples, ImVec2(kzImGuiScaled(PLOT_SIZE), kzImGuiScaled(PLOT_SIZE)), "time", "val");
    return moved >= 0;
}
