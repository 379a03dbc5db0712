#include "engine/ui/Panel.h"

#include "engine/gfx/Renderer.h"

namespace engine {

Ref<Panel> Panel::create(Size size)
{
    Ref<Panel> panel = makeRef<Panel>();
    panel->setSize(size);
    return panel;
}

Panel::Panel() : m_background(addPart(makeRef<NineSlice>()))
{
    setAnchor({});
    m_background->setAnchor({});
    m_background->setVisible(false);
}

bool Panel::setBackground(const std::string& picture, std::optional<Insets> insets)
{
    if (!m_background->setPicture(picture))
        return false;
    m_background->setInsets(insets);
    m_background->setVisible(true);
    return true;
}

void Panel::prepareToDraw()
{
    m_background->setSize(size());
    m_background->setColor(color());
}

Color Panel::fillColor(const DrawState& state) const
{
    return {m_fill.r, m_fill.g, m_fill.b, static_cast<std::uint8_t>(m_fill.a * drawColor(state).a / 255)};
}

void Panel::draw(Renderer& renderer, const DrawState& state)
{
    if (m_fill.a > 0)
        renderer.fillRect(state.toWorld, Rect({}, size()), fillColor(state));
}

void Panel::drawTree(Renderer& renderer, const DrawState& state)
{
    if (m_clipping)
        renderer.pushClip(state.toWorld.apply(Rect({}, size())));
    Widget::drawTree(renderer, state);
    if (m_clipping)
        renderer.popClip();
}

} // namespace engine
