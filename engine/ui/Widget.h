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
    void setEnabled(bool enabled);
    bool isBright() const { return m_bright; }
    void setBright(bool bright);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool touchEnabled);

    /// Each replaces the handler set before, and makes the widget touch-enabled.
    void onTouch(std::function<void(TouchPhase)> handler);
    void onClick(std::function<void()> handler);

private:
    bool m_enabled = true;
    bool m_bright = true;
    bool m_touchEnabled = false;
};

} // namespace engine
