/*
 * Places, draws and tears down a node. Drawing starts at `visit`, which combines the parent's
 * transform and opacity with the node's own and passes them to `drawTree`, which in turn visits
 * parts and children. The walk relies on the children being sorted by z.
 */
#include "engine/scene/Node.h"

#include "engine/action/ActionRunner.h"

#include <algorithm>

namespace engine {

Node::Node()
{
    m_timers.m_node = this;
}

Node::~Node()
{
    m_subscriptions.clear();
    m_touchListeners.clear();
    m_timers.cancelAll();
    stopActions();
    // One at a time, so that a child's destructor finds the rest of the tree in order.
    for (auto* list : {&m_children, &m_parts}) {
        // The handle keeps the node alive through `exit`, and its parent link is cleared first
        // because this parent is already being destroyed.
        while (!list->empty()) {
            const Ref<Node> node = std::move(list->back());
            list->pop_back();
            node->m_parent = nullptr;
            node->exit();
        }
    }
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    m_sin = std::sin(radians(degrees));
    m_cos = std::cos(radians(degrees));
}

void Node::setSize(Size size)
{
    // The new size is stored before the hook runs, so the hook can read it, and setting the same
    // size again does not call it.
    if (std::exchange(m_size, size) != size)
        onSizeChanged();
}

bool Node::isShown() const
{
    for (const Node* node = this; node; node = node->m_parent) {
        if (!node->m_visible)
            return false;
    }
    return m_entered;
}

Transform Node::toParent() const
{
    const Vec2 pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
    Transform transform{m_cos * m_scale.x, -m_sin * m_scale.x, m_sin * m_scale.y, m_cos * m_scale.y, 0, 0};
    // Puts the pivot where it belongs after turning and scaling. For a size of 100 by 50, a
    // centred anchor, scale 2 and position (200, 100), the origin is (100, 50); placed by corner
    // it is (150, 75), which keeps the pivot at (250, 125).
    const Vec2 origin = (m_placedByCorner ? m_position + pivot : m_position) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorld() const
{
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

void Node::run(Action action)
{
    if (action)
        actionRunner().add(*this, std::move(action));
}

void Node::stopActions()
{
    actionRunner().stopAll(*this);
}

bool Node::hasActions() const
{
    // A stopped action can still be in the list, so a list that is not empty proves nothing.
    return std::any_of(m_actions.begin(), m_actions.end(), [](const RunningAction& action) { return !action.stopped; });
}

TouchListener& Node::addTouchListener(TouchListener listener)
{
    // Each listener has its own allocation, so the returned reference survives growth of the list.
    return *m_touchListeners.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::visit(Renderer& renderer, const DrawState& parent)
{
    if (!m_visible)
        return;
    prepareToDraw();
    drawTree(renderer, {parent.toWorld * toParent(), parent.opacity * (m_opacity / 255.0f)});
}

void Node::drawTree(Renderer& renderer, const DrawState& state)
{
    // Without cascading, children restart at full opacity, which also cuts off any fading
    // inherited from further up. Parts get `state` itself and so always fade.
    const DrawState forChildren{state.toWorld, m_cascadeOpacity ? state.opacity : 1};
    std::size_t next = 0;
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next)
        m_children[next]->visit(renderer, forChildren);
    draw(renderer, state);
    for (const Ref<Node>& part : m_parts)
        part->visit(renderer, state);
    for (; next < m_children.size(); ++next)
        m_children[next]->visit(renderer, forChildren);
}

Color Node::drawColor(const DrawState& state) const
{
    // Adding a half rounds to the nearest step: an opacity of 0.5 gives 128.
    return {m_color.r, m_color.g, m_color.b, static_cast<std::uint8_t>(state.opacity * 255 + 0.5f)};
}

} // namespace engine
