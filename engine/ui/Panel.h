#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A container with an optional backing, anchored at its bottom left. It takes no touches unless asked to.
class Panel : public Widget {
public:
    static Ref<Panel> create(Size size = {});
    Panel();

    /// A nine-slice picture that fills the panel.
    bool setBackground(const std::string& picture, std::optional<Insets> insets = {});
    void setBackgroundColor(Color color);
    /// Cuts the children's drawing and touches to the panel's rectangle.
    void setClipping(bool clipping);
};

} // namespace engine
