// The fixed paths that the makers choose from, before mirroring and shifting. Only the points on a border follow the
// visible size W x H; the rest are drawn for 1280 x 720 and are not scaled. Each maker keeps its own copy.
#pragma once

#include "game/games/fish/paths/Path.h"

namespace fish {

using PathTable = std::vector<Path>;

namespace tables {

PathTable redFish(float W, float H);
PathTable silverCarp(float W, float H);
PathTable octopusBall(float W, float H);
PathTable smallZebrafish(float W, float H);
PathTable bigZebrafish(float W, float H);
PathTable devilfish(float W, float H);
PathTable sharkA(float W, float H);
PathTable sharkB(float W, float H);
PathTable swordfish(float W, float H);
/// Corner to opposite corner.
PathTable giants(float W, float H);

} // namespace tables
} // namespace fish
