/*
 * Turns picture files into premultiplied pixels and writes pixels out as PNG. Both directions lay
 * an SDL surface over the image's own memory: loading blits the decoded surface into it, whatever
 * its format, and saving hands it to the encoder.
 */
#include "engine/gfx/Image.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/gfx/Surface.h"

#include <SDL_image.h>

namespace engine {
namespace {

/// Shares the image's pixels.
Surface surfaceOver(const Image& image)
{
    // The surface does not own the pixels, so the image must outlive it and keep its vector
    // unresized.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace

Image::Image(int w, int h, Color fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

std::optional<Image> toImage(const Surface& surface)
{
    if (!surface)
        return std::nullopt;
    Image image(surface->w, surface->h);
    // With blending on, the blit would mix the source into the empty image instead of copying its
    // colour and alpha.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, surfaceOver(image).get(), nullptr) != 0)
        return std::nullopt;
    for (Color& pixel : image.pixels) {
        if (pixel.a == 0)
            pixel = {0, 0, 0, 0};
        else if (pixel.a != 255)
            pixel = premultiplied(pixel);
    }
    return image;
}

std::optional<Image> Image::load(const std::string& path)
{
    const auto bytes = files::read(path);
    if (!bytes)
        return std::nullopt;
    // The 1 makes SDL_image close the stream, which reads straight from `bytes`.
    auto image = toImage(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1)));
    if (!image)
        logError("broken picture %s: %s", path.c_str(), SDL_GetError());
    return image;
}

bool Image::savePng(const std::string& path) const
{
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
