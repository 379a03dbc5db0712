#include "engine/scene/RadialProgress.h"

#include "engine/gfx/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// A convex outline: a rectangle, cut at most twice.
struct Polygon {
    std::array<Vec2, 8> points;
    std::size_t count = 0;

    /// The part on the side of the line through `origin` that `normal` points to.
    Polygon cut(Vec2 origin, Vec2 normal) const
    {
        const auto side = [&](Vec2 p) { return (p.x - origin.x) * normal.x + (p.y - origin.y) * normal.y; };
        Polygon kept;
        for (std::size_t i = 0; i < count && kept.count + 2 <= kept.points.size(); ++i) {
            const Vec2 from = points[i];
            const Vec2 to = points[(i + 1) % count];
            if (side(from) >= 0)
                kept.points[kept.count++] = from;
            if ((side(from) >= 0) != (side(to) >= 0))
                kept.points[kept.count++] = from + (to - from) * (side(from) / (side(from) - side(to)));
        }
        return kept;
    }
};

/// The way that a clock's hand moves at that angle.
Vec2 clockwiseAt(float degrees)
{
    return {std::cos(radians(degrees)), -std::sin(radians(degrees))};
}

} // namespace

Ref<RadialProgress> RadialProgress::create(const std::string& picture)
{
    Ref<RadialProgress> ring = makeRef<RadialProgress>();
    return ring->setPicture(picture) ? ring : nullptr;
}

void RadialProgress::setPercent(float percent)
{
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void RadialProgress::draw(Renderer& renderer, const DrawState& state)
{
    const Rect& source = frame().source;
    const Rect box(frame().offset, source.size());
    const Polygon picture{{{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}}, 4};
    const Vec2 hub{m_midpoint.x * frame().size.width, m_midpoint.y * frame().size.height};
    const auto pixel = [&](Vec2 p) { return Vec2{source.x + p.x - box.x, source.top() - (p.y - box.y)}; };

    // A quarter at a time, since a wider wedge need not be convex.
    const float swept = m_percent * 3.6f;
    for (float from = 0; from < swept; from += 90) {
        const Polygon wedge = picture.cut(hub, clockwiseAt(from)).cut(hub, -clockwiseAt(std::min(from + 90, swept)));
        for (std::size_t i = 2; i < wedge.count; ++i) {
            const Vec2 a = wedge.points[0], b = wedge.points[i - 1], c = wedge.points[i];
            renderer.drawQuad(state.toWorld, {a, b, c, c}, *frame().texture, {pixel(a), pixel(b), pixel(c), pixel(c)},
                              paint(state));
        }
    }
}

} // namespace engine
