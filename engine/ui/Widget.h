#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Base of the controls, anchored at its centre; its children fade with it.
///
/// Three switches are separate: a touch-enabled widget swallows the touches inside its rectangle, an enabled one
/// reacts to them, and a bright one looks usable. A release outside the rectangle cancels, and so does a drag that a
/// scroll view around the widget takes over.
class Widget : public Node {
public:
    Widget();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool touchEnabled);

    /// Each replaces the handler set before, and makes the widget touch-enabled.
    void onTouch(std::function<void(TouchPhase)> handler);
    void onClick(std::function<void()> handler);

    /// Whether a scroll or page view around the node has taken the present touch for a drag.
    static bool isInDraggedView(const Node& node);

protected:
    /// A finger that began on the widget is on it now.
    bool isPressed() const { return m_pressed; }

    virtual bool isHit(Vec2 worldPoint) const { return containsWorldPoint(worldPoint); }
    /// The widget's own reaction, before the handlers hear of the touch.
    virtual void react(TouchPhase, const Touch&) {}
    virtual bool isDragged() const { return false; }
    /// True when the widget scrolls, for a wheel turn over it or over anything in it.
    virtual bool scrollByWheel(float /*notches*/) { return false; }

    bool onWheel(Vec2 worldPoint, float notches) override;
    void onExit() override;

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void finishTouch(TouchPhase phase, const Touch& touch);
    void report(TouchPhase phase, const Touch& touch);

    std::function<void(TouchPhase)> m_touchHandler;
    std::function<void()> m_clickHandler;
    bool m_listening = false;
    bool m_held = false; ///< From a touch's beginning until it ends or is cancelled, wherever it goes.
    bool m_pressed = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_touchEnabled = false;
};

} // namespace engine
