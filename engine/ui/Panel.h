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
    void setBackgroundColor(Color color) { m_fill = color; }
    /// Cuts the children's drawing and touches to the panel's rectangle.
    void setClipping(bool clipping) { m_clipping = clipping; }

protected:
    void prepareToDraw() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawTree(Renderer& renderer, const DrawState& state) override;
    bool letsTouchIn(Vec2 worldPoint) const override { return !m_clipping || containsWorldPoint(worldPoint); }
    /// The background colour, at the opacity that the panel is drawn at.
    Color fillColor(const DrawState& state) const;

private:
    NineSlice* m_background;
    Color m_fill{0, 0, 0, 0};
    bool m_clipping = false;
};

} // namespace engine
