// The outlines by which the big fish are hit.
#pragma once

#include "engine/base/Geometry.h"

#include <span>

namespace fish {

/// In points about the fish's centre, its head toward +x. Empty for the kinds that are hit by their picture's box.
std::span<const engine::Vec2> fishOutline(int kind);

} // namespace fish
