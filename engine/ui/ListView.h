#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scroll view that lines its children up, in order of adding, from the top or the left. They are centred across
/// the list, and placed by their scaled size whatever their anchor.
class ListView : public ScrollView {
public:
    static Ref<ListView> create(Size size, Direction direction = Direction::Vertical);

    void setSpacing(float spacing) { m_spacing = spacing; }
    /// Lines the children up now, which otherwise happens before the next drawing, jump or touch.
    void layOut();

protected:
    void arrange() override { layOut(); }

private:
    float m_spacing = 0;
};

} // namespace engine
