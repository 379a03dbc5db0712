/*
 * Gives a layer the visible size and a centred anchor, and has the coloured kind fill its whole
 * content box with the tint at the inherited opacity.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"
#include "engine/gfx/Renderer.h"

namespace engine {

Layer::Layer()
{
    placeByCorner();
    setAnchor(kCenter);
    setSize(visibleSize());
}

Ref<ColorLayer> ColorLayer::create(Color color, Size size)
{
    Ref<ColorLayer> layer = create(color);
    layer->setSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color)
{
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state)
{
    renderer.fillRect(state.toWorld, Rect({}, size()), drawColor(state));
}

} // namespace engine
