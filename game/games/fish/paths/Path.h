// The points of one fish while a maker is still shaping them: a small value that never allocates.
#pragma once

#include "game/games/fish/paths/FishTrace.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace fish {

struct PathPoint {
    float x = 0;
    float y = 0;
};

/// The conversions of the path arithmetic. Truncating goes through an int, so it never gives a negative zero.
constexpr float toFloat(int value)
{
    return static_cast<float>(value);
}

constexpr float truncated(float value)
{
    return toFloat(static_cast<int>(value));
}

class Path {
public:
    Path() = default;
    Path(std::initializer_list<PathPoint> points)
    {
        for (const PathPoint& point : points)
            add(point);
    }

    void add(PathPoint point) { m_points.at(m_count++) = point; }

    int count() const { return m_count; }
    int last() const { return m_count - 1; }
    PathPoint& operator[](int index) { return m_points[index]; }
    const PathPoint& operator[](int index) const { return m_points[index]; }
    PathPoint* begin() { return m_points.data(); }
    PathPoint* end() { return m_points.data() + m_count; }

    /// Moves the points `first` to `last`, both included, or all points.
    void shiftX(float distance, int first, int last)
    {
        for (int i = first; i <= last; ++i)
            m_points[i].x += distance;
    }
    void shiftY(float distance, int first, int last)
    {
        for (int i = first; i <= last; ++i)
            m_points[i].y += distance;
    }
    void shiftX(float distance) { shiftX(distance, 0, last()); }
    void shiftY(float distance) { shiftY(distance, 0, last()); }

private:
    std::array<PathPoint, kMaxTracePoints> m_points;
    int m_count = 0;
};

/// Appends a fresh record for a fish on `path` and returns it, for the few makers that set a flag.
inline tagServerFishTrace& appendTrace(std::vector<tagServerFishTrace>& traces, int kind, const Path& path)
{
    tagServerFishTrace& trace = traces.emplace_back();
    trace.FishKind = static_cast<enFishKind>(kind);
    trace.InitCount = path.count();
    for (int i = 0; i < path.count(); ++i) {
        trace.InitX[i] = path[i].x;
        trace.InitY[i] = path[i].y;
    }
    return trace;
}

} // namespace fish
