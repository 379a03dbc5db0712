// A node's place in the tree: adding, finding, removing, entering and leaving.
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void Node::adoptChild(Node& child, int zOrder)
{
    // Unlinking erases the former parent's handle, which may be the last one, so this one keeps
    // the child alive until it is inserted again.
    const Ref<Node> adopted(&child);
    if (Node* former = child.m_parent) {
        // The child leaves while still linked, so its `onExit` can reach the old parent. Its
        // actions and timers are not cancelled, unlike in `removeFromParent`.
        child.exit();
        former->unlink(child);
    }
    Node& parent = holder();
    // The insertion sorts by this value, so it has to be set first.
    child.m_zOrder = zOrder;
    parent.insertInOrder(adopted);
    if (parent.m_entered)
        child.enter();
    parent.reportChildrenChanged();
}

void Node::adoptPart(Node& part)
{
    m_parts.emplace_back(&part);
    part.m_parent = this;
    if (m_entered)
        part.enter();
}

void Node::insertInOrder(Ref<Node> child)
{
    // The link points to the holder, which for a node with an inner container is not the node that
    // `addChild` was called on.
    child->m_parent = this;
    // Finds the first child with a greater z, so equals keep their order of adding: a new 0 among
    // 0, 0, 5 goes to index 2.
    const auto place = std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder,
                                        [](int zOrder, const Ref<Node>& other) { return zOrder < other->m_zOrder; });
    m_children.insert(place, std::move(child));
}

void Node::unlink(Node& child)
{
    child.m_parent = nullptr;
    for (auto* list : {&m_children, &m_parts}) {
        const auto found =
            std::find_if(list->begin(), list->end(), [&](const Ref<Node>& node) { return node.get() == &child; });
        if (found != list->end())
            list->erase(found);
    }
}

void Node::reportChildrenChanged()
{
    onChildrenChanged();
    // An inner container passes the news on to the node that names it as holder.
    if (m_parent && &m_parent->childHolder() == this)
        m_parent->onChildrenChanged();
}

void Node::removeFromParent()
{
    if (!m_parent)
        return;
    // Both handles are needed: callbacks in `exit` may release the parent, and `unlink` may drop
    // the last other handle to this node.
    const Ref<Node> parent(m_parent);
    const Ref<Node> alive(this);
    exit();
    stopTree();
    parent->unlink(*this);
    parent->reportChildrenChanged();
}

void Node::removeChild(int tag)
{
    if (Node* found = childByTag(tag))
        found->removeFromParent();
}

void Node::removeAllChildren()
{
    while (!children().empty())
        children().back()->removeFromParent();
}

void Node::setZOrder(int zOrder)
{
    // An unchanged z returns early, since inserting again would move the node in front of its
    // equals.
    if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent)
        return;
    const Ref<Node> alive(this);
    Node* parent = m_parent;
    // Only the place in the list changes: the node is not exited or entered, and its actions go
    // on.
    parent->unlink(*this);
    parent->insertInOrder(alive);
}

template <class Visit>
void Node::forPartsAndChildren(Visit visit)
{
    // By index and through a handle: a visit may add or remove nodes.
    for (auto* list : {&m_parts, &m_children}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Ref<Node> node = (*list)[i];
            visit(*node);
        }
    }
}

void Node::enter()
{
    // The flag is set before the walk, so a child added during it is entered by `adoptChild` and
    // the walk's own call then does nothing.
    if (std::exchange(m_entered, true))
        return;
    forPartsAndChildren([](Node& node) { node.enter(); });
    onEnter();
}

void Node::exit()
{
    if (!std::exchange(m_entered, false))
        return;
    // The reverse of `enter`: a node hears of leaving before its parts and children do, but of
    // entering after them.
    onExit();
    forPartsAndChildren([](Node& node) { node.exit(); });
}

void Node::stopTree()
{
    stopActions();
    m_timers.cancelAll();
    forPartsAndChildren([](Node& node) { node.stopTree(); });
}

Node* Node::childByTag(int tag) const
{
    for (const Ref<Node>& child : children()) {
        // An untagged child holds an empty optional, which equals no number, so looking up -1 does
        // not find it.
        if (child->m_tag == tag)
            return child;
    }
    return nullptr;
}

Node* Node::descendantByName(std::string_view name) const
{
    for (const Ref<Node>& child : children()) {
        if (child->m_name == name)
            return child;
        // Searches depth first: a match deep below the first child wins over the second child
        // itself. Parts are not searched.
        if (Node* found = child->descendantByName(name))
            return found;
    }
    return nullptr;
}

void Node::listFrontToBack(std::vector<Ref<Node>>& nodes, const Vec2* point)
{
    if (!m_visible)
        return;
    if (point && !letsTouchIn(*point)) {
        // The node itself is still listed, so it can answer for the point that it keeps from its
        // contents.
        nodes.emplace_back(this);
        return;
    }
    // Unlike drawing, even a child of negative z comes before its parent.
    auto child = m_children.rbegin();
    for (; child != m_children.rend() && (*child)->m_zOrder >= 0; ++child)
        (*child)->listFrontToBack(nodes, point);
    for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part)
        (*part)->listFrontToBack(nodes, point);
    for (; child != m_children.rend(); ++child)
        (*child)->listFrontToBack(nodes, point);
    nodes.emplace_back(this);
}

} // namespace engine
