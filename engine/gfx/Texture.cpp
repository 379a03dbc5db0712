/*
 * Uploads images as GL textures and remembers whether they are fully opaque. Without a GL context
 * a texture still has its size and opacity but keeps handle 0.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/Gl.h"
#include "engine/gfx/Image.h"

#include <algorithm>

namespace engine {

Texture::Texture(const Image& image)
    : m_size(image.width, image.height),
      m_opaque(std::all_of(image.pixels.begin(), image.pixels.end(), [](Color pixel) { return pixel.a == 255; }))
{
    if (!g_hasGlContext)
        return;
    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 samples textures whose sides are not powers of two only with clamping and without
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

Texture::~Texture()
{
    if (g_hasGlContext)
        glDeleteTextures(1, &m_handle);
}

void Texture::update(int x, int y, const Image& part)
{
    // The new part is not examined, so the texture counts as transparent from here on.
    m_opaque = false;
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, part.pixels.data());
}

SpriteFrame SpriteFrame::whole(Ref<Texture> texture)
{
    return texture ? part(texture, Rect({}, texture->size())) : SpriteFrame{};
}

// The frame has no trimmed border: its offset is zero and its size is that of the rectangle.
SpriteFrame SpriteFrame::part(Ref<Texture> texture, const Rect& source)
{
    return {std::move(texture), source, {}, source.size()};
}

} // namespace engine
