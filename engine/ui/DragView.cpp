#include "engine/ui/DragView.h"

namespace engine {
namespace {

/// A shaky click moves less than this.
constexpr float kDragThreshold = 10;
/// The finger's speed is averaged over about this long, so one that rests before it lifts flings nothing.
constexpr float kSpeedMemorySeconds = 0.05f;
constexpr std::string_view kSpeedTimer = "fingerSpeed";

} // namespace

DragView::DragView() : m_content(addPart(Node::create()))
{
    m_content->setCascadeOpacity(true);
    setClipping(true);
    setTouchEnabled(true);

    // Added after the content, so it is asked before anything in there can swallow the touch.
    addPart(Node::create())
        ->addTouchListener({
            .began =
                [this](const Touch& touch) {
                    if (!isEnabled() || !isTouchEnabled() || !isHit(touch.position))
                        return false;
                    grabbed();
                    return true;
                },
            .moved = [this](const Touch& touch) { follow(touch); },
            .ended = [this](const Touch&) { letGo(m_fingerSpeed); },
            .cancelled = [this](const Touch&) { letGo(0); },
            .swallows = false,
        });
}

void DragView::follow(const Touch& touch)
{
    const Ref<Node> alive(this);
    if (isInDraggedView(*this))
        return letGo(0);

    const Vec2 moved = worldToLocal(touch.position) - worldToLocal(m_dragged ? touch.previous : touch.start);
    const float along = isVertical() ? moved.y : -moved.x;
    const float across = isVertical() ? moved.x : moved.y;
    if (!m_dragged) {
        if (std::abs(along) < std::max(kDragThreshold, std::abs(across)))
            return;
        m_dragged = true;
        m_fingerSpeed = m_movedThisFrame = 0;
        timers().everyFrame(kSpeedTimer, [this](float elapsed) { measureSpeed(elapsed); });
    }
    m_movedThisFrame += along;
    draggedBy(along);
}

void DragView::measureSpeed(float elapsed)
{
    if (elapsed <= 0)
        return;
    const float speed = std::exchange(m_movedThisFrame, 0) / elapsed;
    m_fingerSpeed += (speed - m_fingerSpeed) * (1 - std::exp(-elapsed / kSpeedMemorySeconds));
}

void DragView::letGo(float speed)
{
    timers().cancel(kSpeedTimer);
    if (std::exchange(m_dragged, false))
        released(speed);
}

void DragView::onExit()
{
    Panel::onExit();
    m_dragged = false;
}

} // namespace engine
