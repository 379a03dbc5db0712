#pragma once

#include "engine/ui/Panel.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

/// Base of the scroll and page views: a clipping panel over content that a finger drags along one axis.
///
/// It watches every touch inside it, also those that a widget in the content takes, and claims one as a drag once it
/// has moved far enough along the axis. Distances and speeds are positive towards the content's end: the finger goes
/// up, or left.
class DragView : public Panel {
public:
    DragView();

    Direction direction() const { return m_direction; }

protected:
    Node& content() const { return *m_content; }
    bool isVertical() const { return m_direction == Direction::Vertical; }
    void setAxis(Direction direction) { m_direction = direction; }

    /// A finger came down; it may or may not go on to drag.
    virtual void grabbed() {}
    virtual void draggedBy(float distance) = 0;
    /// A drag ended, at this many points a second.
    virtual void released(float speed) = 0;

    bool isDragged() const override { return m_dragged; }
    void onExit() override;

private:
    void follow(const Touch& touch);
    void measureSpeed(float elapsed);
    void letGo(float speed);

    Node* m_content;
    Direction m_direction = Direction::Vertical;
    bool m_dragged = false;
    float m_movedThisFrame = 0;
    float m_fingerSpeed = 0;
};

} // namespace engine
