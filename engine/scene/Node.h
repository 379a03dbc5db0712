#pragma once

#include "engine/action/Actions.h"
#include "engine/base/Geometry.h"
#include "engine/base/Notifications.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Listeners.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Renderer;

/// One element of the scene's tree, owned by its parent and by any `Ref` to it.
///
/// Children are placed from the parent's bottom left corner, and `position` is where the anchor lies. A subclass has a
/// public `bool init(...)` and a one-line `static Ref<T> create(...) { return make<T>(...); }`; the engine's own bases
/// need no `init` call. A node's actions, timers, observers and listeners end with it, so their callbacks may capture
/// `this`; and a node survives to the end of its own callback, even when that removes it.
class Node : public Counted {
public:
    static Ref<Node> create() { return makeRef<Node>(); }
    Node();
    ~Node() override;

    // Place and look

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(double x, double y) { m_position = {x, y}; }
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);
    Vec2 scale() const { return m_scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    void setScaleY(float y) { m_scale.y = y; }

    /// The content size, whatever the scale.
    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    void setSize(Size size);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible, in the running tree, and below no hidden node.
    bool isShown() const;
    /// The tint; its alpha is not used.
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    std::uint8_t opacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    /// Whether the children fade with this node. Off at first.
    void setCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 localToWorld(Vec2 point) const { return toWorld().apply(point); }
    Vec2 worldToLocal(Vec2 point) const { return toWorld().inverse().apply(point); }
    Vec2 worldPosition() const { return m_parent ? m_parent->localToWorld(m_position) : m_position; }
    /// The upright box around the content, in the parent's space.
    Rect bounds() const { return toParent().apply(Rect({}, m_size)); }
    bool containsWorldPoint(Vec2 point) const { return Rect({}, m_size).contains(worldToLocal(point)); }

    // Identity

    /// -1 for an untagged node, which no lookup finds.
    int tag() const { return m_tag.value_or(-1); }
    void setTag(int tag) { m_tag = tag; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::intptr_t userData() const { return m_userData; }
    void setUserData(std::intptr_t data) { m_userData = data; }

    // The tree

    /// Adds the child, taking it from any other parent, and returns it. A null child is ignored, so
    /// `auto* logo = addChild(Sprite::create(...))` needs one check.
    template <class T>
    T* addChild(const Ref<T>& child)
    {
        return child ? addChild(child, child->zOrder()) : nullptr;
    }
    template <class T>
    T* addChild(const Ref<T>& child, int zOrder)
    {
        if (child)
            adoptChild(*child, zOrder);
        return child.get();
    }
    template <class T>
    T* addChild(const Ref<T>& child, int zOrder, int tag)
    {
        if (child)
            child->setTag(tag);
        return addChild(child, zOrder);
    }

    /// The first direct child with that tag, or null; also null when it is no T.
    template <class T = Node>
    T* child(int tag) const
    {
        return dynamic_cast<T*>(childByTag(tag));
    }
    /// The first node with that name anywhere below, or null; also null when it is no T.
    template <class T = Node>
    T* find(std::string_view name) const
    {
        return dynamic_cast<T*>(descendantByName(name));
    }
    /// In drawing order. Copy the list before adding or removing while walking it.
    const std::vector<Ref<Node>>& children() const { return childHolder().m_children; }
    /// The pieces of the node's own look, such as a button's title.
    const std::vector<Ref<Node>>& parts() const { return m_parts; }
    Node* parent() const { return m_parent; }

    /// Removal ends the actions and timers of the whole subtree, and frees what nobody else holds at once.
    void removeFromParent();
    void removeChild(int tag);
    void removeAllChildren();

    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    /// Whether the node is in the running scene, or was entered by hand. Its actions and timers wait until it is.
    bool isEntered() const { return m_entered; }
    void enter();
    void exit();

    // Behaviour

    void run(Action action);
    void stopActions();
    bool hasActions() const;
    Timers& timers() { return m_timers; }
    template <class Object, class Observer>
    void observe(Notification<Object> notification, Observer observer)
    {
        keep(engine::observe(notification, std::move(observer), this));
    }
    /// Holds a subscription for as long as the node lives.
    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

    /// The listener is asked in the node's drawing order, about touches anywhere; it lives as long as the node.
    TouchListener& addTouchListener(TouchListener listener);
    void removeTouchListeners() { m_touchListeners.clear(); }
    /// Every key listener of the running scene hears every key, from front to back.
    void onKeyReleased(std::function<void(Key)> listener) { m_keyListener = std::move(listener); }

    /// What a node inherits while the tree is drawn.
    struct DrawState {
        Transform toWorld;
        float opacity = 1;
    };
    void visit(Renderer& renderer, const DrawState& parent);

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onSizeChanged() {}
    /// Called after a child came or went, on its parent and on the node whose `childHolder` that is.
    virtual void onChildrenChanged() {}
    /// Called on a visible node before it is drawn: the place for lazy layout.
    virtual void prepareToDraw() {}
    /// Draws the node's own picture.
    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the node, its parts and its children. Overridden to clip them.
    virtual void drawTree(Renderer& renderer, const DrawState& state);
    /// False keeps a touch or a wheel turn at that world point from the node's parts and children.
    virtual bool letsTouchIn(Vec2) const { return true; }
    /// True when the node used the wheel turn at that world point, or stands in its way.
    virtual bool onWheel(Vec2, float /*notches*/) { return false; }
    /// The node that really holds this one's children: a scroll view names its inner container.
    virtual const Node& childHolder() const { return *this; }

    /// Adds a piece of the node's own look. Parts are drawn in order of adding, over `draw` and under the children of
    /// z 0 and more; they fade with the node, and are not among its children.
    template <class T>
    T* addPart(const Ref<T>& part)
    {
        if (part)
            adoptPart(*part);
        return part.get();
    }
    /// Makes `position` the bottom left corner whatever the anchor, as for a layer.
    void placeByCorner() { m_placedByCorner = true; }
    /// The tint with the opacity that the node is drawn at.
    Color drawColor(const DrawState& state) const;

private:
    friend class ActionRunner;
    friend class Director;
    friend class Input;

    struct RunningAction {
        Action step;
        float elapsed = 0;
        bool begun = false;
        bool stopped = false;
    };

    Node& holder() { return const_cast<Node&>(childHolder()); }
    void adoptChild(Node& child, int zOrder);
    void adoptPart(Node& part);
    void insertInOrder(Ref<Node> child);
    void unlink(Node& child);
    void reportChildrenChanged();
    template <class Visit>
    void forPartsAndChildren(Visit visit);
    void stopTree();
    Node* childByTag(int tag) const;
    Node* descendantByName(std::string_view name) const;
    /// Lists the visible nodes of the subtree from front to back; with a point, only those that it can reach.
    void listFrontToBack(std::vector<Ref<Node>>& nodes, const Vec2* point);

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    float m_sin = 0;
    float m_cos = 1;
    Color m_color;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_cascadeOpacity = false;
    bool m_placedByCorner = false;
    bool m_entered = false;
    int m_zOrder = 0;
    std::optional<int> m_tag;
    std::intptr_t m_userData = 0;
    std::string m_name;

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<Ref<Node>> m_parts;

    std::vector<RunningAction> m_actions;
    int m_runnerSlot = -1;
    Timers m_timers;
    std::vector<Subscription> m_subscriptions;
    std::vector<std::shared_ptr<TouchListener>> m_touchListeners;
    std::function<void(Key)> m_keyListener;
};

} // namespace engine
