#include "engine/gfx/Image.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/gfx/Surface.h"

#include <SDL_image.h>
#include <cstring>

namespace engine {

std::optional<Image> toImage(const Surface& surface)
{
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return std::nullopt;

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height && image.width > 0; ++y)
        std::memcpy(&image.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    image.width * sizeof(Color));
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255)
            pixel = premultiplied(pixel);
    }
    return image;
}

std::optional<Image> Image::load(const std::string& path)
{
    const auto bytes = files::read(path);
    if (!bytes)
        return std::nullopt;
    auto image = toImage(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1)));
    if (!image)
        logError("broken picture %s: %s", path.c_str(), SDL_GetError());
    return image;
}

bool Image::savePng(const std::string& path) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
