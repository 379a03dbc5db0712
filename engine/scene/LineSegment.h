#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A straight line between two points of the node's own space, in the node's colour.
class LineSegment : public Node {
public:
    static Ref<LineSegment> create(Vec2 from, Vec2 to, float radius, Color color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Vec2 m_from;
    Vec2 m_to;
    float m_radius = 1;
};

} // namespace engine
