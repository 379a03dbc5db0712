#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct Image;

/// A picture on the graphics card, shared by the cache and by whatever shows it.
class Texture : public Counted {
public:
    explicit Texture(const Image& image);
    ~Texture() override;

    /// Overwrites a part, whose top left corner is (x, y).
    void update(int x, int y, const Image& part);

    Size size() const { return m_size; }
    bool isOpaque() const { return m_opaque; }
    unsigned handle() const { return m_handle; }

private:
    unsigned m_handle = 0;
    Size m_size;
    bool m_opaque = false;
};

/// A rectangle of a texture. A sheet stores frames without their transparent border, so the rectangle may be smaller
/// than the frame.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect source; ///< in the texture's pixels, from its top left
    Vec2 offset; ///< where the rectangle's bottom left corner lies in the frame
    Size size;

    static SpriteFrame whole(Ref<Texture> texture);
    static SpriteFrame part(Ref<Texture> texture, const Rect& source);
    explicit operator bool() const { return texture != nullptr; }
};

} // namespace engine
