#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.25f;
/// A swipe turns the page when it would carry it this share of the way, counting a moment's glide.
constexpr float kTurnShare = 0.25f;
constexpr float kGlideSeconds = 0.15f;
/// Beyond the first and the last page, the content follows the finger reluctantly.
constexpr float kEdgeResistance = 0.3f;

} // namespace

Ref<PageView> PageView::create(Size size)
{
    Ref<PageView> view = makeRef<PageView>();
    view->setAxis(Direction::Horizontal);
    view->setSize(size);
    return view;
}

void PageView::addPage(Ref<Node> page)
{
    if (!page)
        return;
    page->setPosition({});
    const Rect bounds = page->bounds();
    page->setPosition(width() * static_cast<float>(pageCount()) - bounds.x, -bounds.y);
    content().addChild(page, 0);
}

void PageView::removeAllPages()
{
    content().stopActions();
    content().removeAllChildren();
    content().setPosition({});
    m_current = 0;
}

Node* PageView::page(int index) const
{
    return index >= 0 && index < pageCount() ? content().children()[index].get() : nullptr;
}

void PageView::scrollToPage(int index)
{
    if (!page(index))
        return;
    m_current = index;
    content().stopActions();
    content().run(act::sequence(act::moveTo(kTurnSeconds, {-width() * static_cast<float>(index), 0}), act::call([this] {
                                    const Ref<Node> alive(this);
                                    if (const auto handler = m_handler)
                                        handler(m_current);
                                })));
}

bool PageView::scrollByWheel(float notches)
{
    if (!content().hasActions() && notches != 0)
        scrollToPage(m_current + (notches < 0 ? 1 : -1));
    return true;
}

void PageView::draggedBy(float distance)
{
    if (pageCount() == 0)
        return;
    content().stopActions();
    const float offset = -content().position().x + distance;
    const bool pastTheEdge = offset < 0 || offset > width() * static_cast<float>(pageCount() - 1);
    content().setPosition(content().position() - Vec2(distance * (pastTheEdge ? kEdgeResistance : 1), 0));
}

void PageView::released(float speed)
{
    const float carried = -content().position().x + speed * kGlideSeconds - width() * static_cast<float>(m_current);
    const int turn = std::abs(carried) < width() * kTurnShare ? 0 : carried > 0 ? 1 : -1;
    scrollToPage(page(m_current + turn) ? m_current + turn : m_current);
}

} // namespace engine
