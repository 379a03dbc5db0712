#pragma once

#include "engine/gfx/Image.h"

#include <SDL_surface.h>
#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Pixels as SDL hands them over.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Nothing for a null surface.
std::optional<Image> toImage(const Surface& surface);

} // namespace engine
