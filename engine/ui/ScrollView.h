#pragma once

#include "engine/ui/DragView.h"

namespace engine {

/// What the player's scrolling did; jumps report nothing. `Start` is the top or the left end.
enum class ScrollEvent { Scrolled, ReachedStart, ReachedEnd };

/// A window on a larger container, dragged with inertia or moved by the wheel. Adding, finding and removing children
/// act on the container.
class ScrollView : public DragView {
public:
    static Ref<ScrollView> create(Size size, Direction direction = Direction::Vertical);

    void setDirection(Direction direction);
    Size innerSize() const { return content().size(); }
    /// Never smaller than the view.
    void setInnerSize(Size size);
    Node& inner() { return content(); }

    /// How far the view is from the start, in points.
    float scrollOffset() const { return m_offset; }
    void setScrollOffset(float offset);
    void jumpToStart() { setScrollOffset(0); }
    void jumpToEnd();
    void onScroll(std::function<void(ScrollEvent)> handler) { m_handler = std::move(handler); }

protected:
    /// Brings the container up to date before it is drawn, touched or jumped through.
    virtual void arrange() {}

    const Node& childHolder() const override { return content(); }
    void onSizeChanged() override;
    void prepareToDraw() override;
    bool letsTouchIn(Vec2 worldPoint) const override;
    bool scrollByWheel(float notches) override;
    void grabbed() override;
    void draggedBy(float distance) override;
    void released(float speed) override;

private:
    float greatestOffset() const;
    void moveTo(float offset);
    void glide(float elapsed);

    Size m_wantedInnerSize;
    float m_offset = 0;
    float m_speed = 0;
    /// An end is reported once, however long one gesture pushes against it.
    std::optional<ScrollEvent> m_reportedEnd;
    std::function<void(ScrollEvent)> m_handler;
};

} // namespace engine
