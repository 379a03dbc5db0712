/*
 * Turns drawing strokes into a list of places for one kind of fish. The strokes compute in double
 * and pass through add(), which rounds to whole units, while at(), ledBy() and the constructor
 * keep places exactly as given. Each stroke appends and returns the shoal for chaining; ledBy()
 * instead reorders and replaces what is there, so it belongs after the strokes.
 */
#include "game/games/fish/paths/Shoal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fish {
namespace {

double distance(PathPoint a, PathPoint b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

void Shoal::add(double x, double y)
{
    // Rounding up from 0.499 keeps exact halves, such as an odd radius times sin 30, clear of a library's last bit.
    m_places.push_back({static_cast<float>(std::floor(x + 0.501)), static_cast<float>(std::floor(y + 0.501))});
}

Shoal& Shoal::at(PathPoint place)
{
    m_places.push_back(place);
    return *this;
}

Shoal& Shoal::line(PathPoint from, PathPoint to, int count)
{
    // `count` must be at least 2, since the step divides by count - 1; the same holds for arc().
    for (int i = 0; i < count; ++i) {
        const double part = i / (count - 1.0);
        add(from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part);
    }
    return *this;
}

Shoal& Shoal::outline(const std::vector<PathPoint>& corners, int count)
{
    // The index wraps round, so the last corner joins the first.
    const auto corner = [&](size_t index) { return corners[index % corners.size()]; };
    const auto length = [&](size_t edge) { return distance(corner(edge), corner(edge + 1)); };
    double perimeter = 0;
    for (size_t edge = 0; edge < corners.size(); ++edge)
        perimeter += length(edge);

    size_t edge = 0;
    double along = 0;
    for (int i = 0; i < count; ++i, along += perimeter / count) {
        // Carries the rest of the distance over to the next edge, so the spacing runs on round the
        // corners.
        while (along > length(edge))
            along -= length(edge++);
        const PathPoint from = corner(edge);
        const PathPoint to = corner(edge + 1);
        const double part = along / length(edge);
        add(from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part);
    }
    return *this;
}

Shoal& Shoal::arc(PathPoint centre, PathPoint radii, double fromDegrees, double toDegrees, int count)
{
    for (int i = 0; i < count; ++i) {
        const double angle = (fromDegrees + (toDegrees - fromDegrees) * i / (count - 1)) * std::numbers::pi / 180;
        add(centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle));
    }
    return *this;
}

Shoal& Shoal::ring(PathPoint centre, float radius, int count, double firstDegrees)
{
    // Stops one step short of the full turn, or the last fish would land on the first: 8 fish go
    // from 0 to 315 degrees.
    return arc(centre, {radius, radius}, firstDegrees, firstDegrees + 360.0 * (count - 1) / count, count);
}

Shoal& Shoal::ledBy(std::initializer_list<PathPoint> leaders)
{
    // Needs at least as many places as leaders. Filled slots are left out of the search, and the
    // rotation keeps the other fish in order.
    auto slot = m_places.begin();
    for (const PathPoint& leader : leaders) {
        const auto nearest = std::min_element(
            slot, m_places.end(), [&](PathPoint a, PathPoint b) { return distance(a, leader) < distance(b, leader); });
        std::rotate(slot, nearest, nearest + 1);
        *slot++ = leader;
    }
    return *this;
}

} // namespace fish
