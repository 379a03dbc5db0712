/*
 * Draws a line as a filled rectangle laid along the x axis, which a transform turns and moves into
 * place.
 */
#include "engine/scene/LineSegment.h"

#include "engine/gfx/Renderer.h"

namespace engine {

Ref<LineSegment> LineSegment::create(Vec2 from, Vec2 to, float radius, Color color)
{
    Ref<LineSegment> line = makeRef<LineSegment>();
    line->m_from = from;
    line->m_to = to;
    line->m_radius = radius;
    line->setColor(color);
    line->setOpacity(color.a);
    return line;
}

void LineSegment::draw(Renderer& renderer, const DrawState& state)
{
    const float length = (m_to - m_from).length();
    // Dividing by a zero length would leave no direction.
    if (length == 0)
        return;
    const Vec2 along = (m_to - m_from) / length;
    // From (1, 1) to (4, 5) the length is 5 and `along` is (0.6, 0.8), so (5, 0) lands on (4, 5).
    const Transform toNode{along.x, along.y, -along.y, along.x, m_from.x, m_from.y};
    renderer.fillRect(state.toWorld * toNode, {0, -m_radius, length, 2 * m_radius}, drawColor(state));
}

} // namespace engine
