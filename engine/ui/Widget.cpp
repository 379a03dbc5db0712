#include "engine/ui/Widget.h"

namespace engine {

Widget::Widget()
{
    setAnchor(kCenter);
    setCascadeOpacity(true);
}

void Widget::setTouchEnabled(bool touchEnabled)
{
    m_touchEnabled = touchEnabled;
    if (!touchEnabled || std::exchange(m_listening, true))
        return;
    addTouchListener({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended =
            [this](const Touch& touch) {
                const bool clicked = m_enabled && m_touchEnabled && isShown() && isHit(touch.position);
                finishTouch(clicked ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
            },
        .cancelled = [this](const Touch& touch) { finishTouch(TouchPhase::Cancelled, touch); },
    });
}

void Widget::onTouch(std::function<void(TouchPhase)> handler)
{
    m_touchHandler = std::move(handler);
    setTouchEnabled(true);
}

void Widget::onClick(std::function<void()> handler)
{
    m_clickHandler = std::move(handler);
    setTouchEnabled(true);
}

bool Widget::isInDraggedView(const Node& node)
{
    for (const Node* above = node.parent(); above; above = above->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(above);
        if (widget && widget->isDragged())
            return true;
    }
    return false;
}

bool Widget::touchBegan(const Touch& touch)
{
    if (!m_touchEnabled || !isHit(touch.position))
        return false;
    m_held = m_pressed = m_enabled;
    if (m_held)
        report(TouchPhase::Began, touch);
    return true;
}

void Widget::touchMoved(const Touch& touch)
{
    if (!m_held)
        return;
    if (!m_enabled || isDragged() || isInDraggedView(*this))
        return finishTouch(TouchPhase::Cancelled, touch);
    m_pressed = isHit(touch.position);
    report(TouchPhase::Moved, touch);
}

void Widget::finishTouch(TouchPhase phase, const Touch& touch)
{
    m_pressed = false;
    if (std::exchange(m_held, false))
        report(phase, touch);
}

void Widget::report(TouchPhase phase, const Touch& touch)
{
    // The handlers run as copies, since one may replace itself.
    react(phase, touch);
    if (const auto handler = m_touchHandler)
        handler(phase);
    if (phase != TouchPhase::Ended)
        return;
    if (const auto handler = m_clickHandler)
        handler();
}

bool Widget::onWheel(Vec2 worldPoint, float notches)
{
    if (!m_touchEnabled || !isHit(worldPoint))
        return false;
    for (Node* node = this; node; node = node->parent()) {
        const Ref<Widget> widget = dynamic_cast<Widget*>(node);
        if (widget && widget->m_enabled && widget->m_touchEnabled && widget->scrollByWheel(notches))
            break;
    }
    return true;
}

void Widget::onExit()
{
    m_held = m_pressed = false;
}

} // namespace engine
