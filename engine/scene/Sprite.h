#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows one picture, anchored at its centre. Setting the size does not stretch the picture.
class Sprite : public Node {
public:
    /// A sprite without a picture.
    static Ref<Sprite> create() { return makeRef<Sprite>(); }
    /// From a cached frame's name or a file's path; null, and logged, when there is no such picture.
    static Ref<Sprite> create(const std::string& picture);
    /// From a part of a picture file, counted from its top left.
    static Ref<Sprite> create(const std::string& path, const Rect& part);
    static Ref<Sprite> create(const SpriteFrame& frame);
    /// A plain rectangle in the sprite's colour.
    static Ref<Sprite> createSolid(Size size);
    Sprite();

    /// Both take the picture's size. A missing picture leaves the sprite as it was.
    bool setPicture(const std::string& picture);
    void setFrame(const SpriteFrame& frame);
    const SpriteFrame& frame() const { return m_frame; }

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isGrey() const { return m_grey; }
    void setGrey(bool grey) { m_grey = grey; }
    /// Adds light instead of covering.
    void setAdditive(bool additive) { m_additive = additive; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    /// The transform with the flips of a picture of that extent.
    Transform flipped(const Transform& toWorld, Size extent) const;
    /// The colour and shader that the picture is drawn with.
    struct Paint paint(const DrawState& state) const;

private:
    SpriteFrame m_frame;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_grey = false;
    bool m_additive = false;
};

} // namespace engine
