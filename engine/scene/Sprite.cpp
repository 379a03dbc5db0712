/*
 * Shows a SpriteFrame as a node. The factories that take a picture, a part or a size all end in
 * the one that takes a frame, which returns null for an empty frame. setFrame keeps the node's
 * size in step with the frame, while draw goes by the frame's own size, so a later change of the
 * node's size moves no pixels apart.
 */
#include "engine/scene/Sprite.h"

#include "engine/app/Director.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Renderer.h"

namespace engine {

Ref<Sprite> Sprite::create(const std::string& picture)
{
    return create(pictures().find(picture));
}

Ref<Sprite> Sprite::create(const std::string& path, const Rect& part)
{
    return create(SpriteFrame::part(pictures().texture(path), part));
}

Ref<Sprite> Sprite::create(const SpriteFrame& frame)
{
    if (!frame)
        return nullptr;
    Ref<Sprite> sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Ref<Sprite> Sprite::createSolid(Size size)
{
    return create(SpriteFrame::part(director().renderer().whiteTexture(), Rect({}, size)));
}

Sprite::Sprite()
{
    setAnchor(kCenter);
}

bool Sprite::setPicture(const std::string& picture)
{
    const SpriteFrame frame = pictures().find(picture);
    if (frame)
        setFrame(frame);
    return static_cast<bool>(frame);
}

void Sprite::setFrame(const SpriteFrame& frame)
{
    m_frame = frame;
    setSize(frame.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state)
{
    renderer.drawFrame(flipped(state.toWorld, m_frame.size), Rect({}, m_frame.size), m_frame, paint(state));
}

Transform Sprite::flipped(const Transform& toWorld, Size extent) const
{
    if (!m_flippedX && !m_flippedY)
        return toWorld;
    // Mirroring negates x and then adds the width, so that the picture stays in its rectangle: at
    // a width of 100, x = 30 lands on 70.
    return toWorld *
           Transform{m_flippedX ? -1.0f : 1.0f,     0, 0, m_flippedY ? -1.0f : 1.0f, m_flippedX ? extent.width : 0,
                     m_flippedY ? extent.height : 0};
}

Paint Sprite::paint(const DrawState& state) const
{
    return {drawColor(state), m_grey, m_additive};
}

} // namespace engine
