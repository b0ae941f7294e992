#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"

// An easing curve from (0, 0) to (1, 1) made of cubic Bezier segments (four points each,
// start, two handles, end; segments share no points). The curve is sampled once at evenly
// spread progress values, so GetY is a search and a straight-line interpolation.
// Nothing clamps: handles that overshoot give values outside [0, 1].
class kzBezier {
public:
    static int DEFAULT_PRECISION;

    // One segment (0, 0), (x1, y1), (x2, y2), (1, 1).
    kzBezier(float x1, float y1, float x2, float y2, int precision);
    kzBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& p3,
             int precision);
    // Four points a segment; a trailing group of fewer than four is left out.
    kzBezier(std::vector<engine::Vec2> points, int precision);

    // The eased value of progress x: extrapolated along the first pair of samples before the
    // first sample, x itself beyond the last one or with fewer than two samples.
    float GetY(float x) const;

    const std::vector<engine::Vec2>& GetSamples() const { return m_samples; }
    const std::vector<engine::Vec2>& GetPoints() const { return m_points; }
    int GetPrecision() const { return m_precision; }

    // Rebuilds the samples from the points; at least two samples are taken.
    void _PreCompute();

    // The editor window's content: the curve editor with continuity options, segments added
    // and removed, the samples plotted. True when a point moved this frame.
    bool ImGui();
    // Point j takes its new place; its handles follow, and with position (tangent) continuity
    // the neighbouring segment's end (handle) follows too. A point past the last whole segment
    // moves alone.
    void _MovePoint(size_t j, const engine::Vec2& to, bool positionContinuity, bool tangentContinuity);
    // One line of source that builds the same curve.
    std::string _SourceText() const;

private:
    // The first segment whose x span holds d, or -1. A segment whose ends share their x spans
    // no progress and has no parameter to give for it, so the search passes over it: a
    // vertical jump is then drawn by the segments on either side of it.
    int _FindSegment(float d) const;
    engine::Vec2 _Point(int segment, float t) const;

    std::vector<engine::Vec2> m_samples;
    std::vector<engine::Vec2> m_points;
    int m_precision;
};
