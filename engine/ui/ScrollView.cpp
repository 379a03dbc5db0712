#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kPointsPerNotch = 60;
/// A glide covers its first speed times this.
constexpr float kGlideSeconds = 0.35f;
constexpr float kRestingSpeed = 20;
constexpr std::string_view kGlideTimer = "glide";

} // namespace

Ref<ScrollView> ScrollView::create(Size size, Direction direction)
{
    Ref<ScrollView> view = makeRef<ScrollView>();
    view->setDirection(direction);
    view->setSize(size);
    return view;
}

void ScrollView::setDirection(Direction direction)
{
    setAxis(direction);
    moveTo(0);
}

void ScrollView::setInnerSize(Size size)
{
    m_wantedInnerSize = size;
    content().setSize({std::max(size.width, width()), std::max(size.height, height())});
    moveTo(m_offset);
}

void ScrollView::setScrollOffset(float offset)
{
    timers().cancel(kGlideTimer);
    arrange();
    moveTo(offset);
}

void ScrollView::jumpToEnd()
{
    setScrollOffset(std::numeric_limits<float>::max());
}

void ScrollView::onSizeChanged()
{
    setInnerSize(m_wantedInnerSize);
}

void ScrollView::prepareToDraw()
{
    DragView::prepareToDraw();
    arrange();
}

bool ScrollView::letsTouchIn(Vec2 worldPoint) const
{
    // Arranging only catches up on changes that were made already.
    const_cast<ScrollView*>(this)->arrange();
    return DragView::letsTouchIn(worldPoint);
}

float ScrollView::greatestOffset() const
{
    return std::max(0.0f, isVertical() ? content().height() - height() : content().width() - width());
}

void ScrollView::moveTo(float offset)
{
    m_offset = offset > 0 ? std::min(offset, greatestOffset()) : 0;
    const Vec2 atStart(0, height() - content().height());
    content().setPosition(atStart + (isVertical() ? Vec2(0, m_offset) : Vec2(-m_offset, 0)));
}

bool ScrollView::scrollByWheel(float notches)
{
    grabbed();
    draggedBy(-notches * kPointsPerNotch);
    return true;
}

void ScrollView::grabbed()
{
    timers().cancel(kGlideTimer);
    m_reportedEnd.reset();
}

void ScrollView::draggedBy(float distance)
{
    if (distance == 0)
        return;
    const float before = m_offset;
    moveTo(before + distance);

    std::optional<ScrollEvent> end;
    if (m_offset == (distance < 0 ? 0 : greatestOffset()))
        end = distance < 0 ? ScrollEvent::ReachedStart : ScrollEvent::ReachedEnd;
    const bool isNewEnd = std::exchange(m_reportedEnd, end) != end && end;

    const auto handler = m_handler;
    if (handler && m_offset != before)
        handler(ScrollEvent::Scrolled);
    if (handler && isNewEnd)
        handler(*end);
}

void ScrollView::released(float speed)
{
    m_speed = speed;
    timers().everyFrame(kGlideTimer, [this](float elapsed) { glide(elapsed); });
}

void ScrollView::glide(float elapsed)
{
    if (std::abs(m_speed) < kRestingSpeed || m_reportedEnd)
        return timers().cancel(kGlideTimer);
    const float lost = m_speed * (1 - std::exp(-elapsed / kGlideSeconds));
    m_speed -= lost;
    draggedBy(lost * kGlideSeconds);
}

} // namespace engine
