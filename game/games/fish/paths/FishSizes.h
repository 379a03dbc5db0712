// The nominal size of each fish kind's picture. The special figures are spaced by these, so they are part of the paths.
#pragma once

#include "game/games/fish/paths/FishTrace.h"

namespace fish::ResourceConfig {

inline constexpr float s_nImageH[enFishKind_No] = {20, 40,  40,  40, 63, 80,  40,  94,  80,  80,  160, 28,
                                                   68, 200, 256, 65, 93, 300, 300, 300, 211, 300, 195, 261};
inline constexpr float s_nImageW[enFishKind_No] = {80,  40,  40,  40,  75,  80,  80,  94,  80,  80,  320, 84,
                                                   108, 280, 512, 115, 135, 256, 450, 450, 397, 500, 405, 506};

} // namespace fish::ResourceConfig
