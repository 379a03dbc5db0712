#pragma once

#include "engine/ui/Panel.h"

namespace engine {

enum class Direction { Vertical, Horizontal };
/// `Start` is the top or the left end.
enum class ScrollEvent { Scrolled, ReachedStart, ReachedEnd };

/// A window on a larger container, dragged with inertia or moved by the wheel. Adding, finding and removing children
/// act on the container.
class ScrollView : public Panel {
public:
    static Ref<ScrollView> create(Size size, Direction direction = Direction::Vertical);
    ScrollView();

    void setDirection(Direction direction);
    Size innerSize() const;
    /// Never smaller than the view.
    void setInnerSize(Size size);
    Node& inner();

    /// How far the view is from the start, in points.
    float scrollOffset() const;
    void setScrollOffset(float offset);
    void jumpToStart();
    void jumpToEnd();
    void onScroll(std::function<void(ScrollEvent)> handler);
};

} // namespace engine
