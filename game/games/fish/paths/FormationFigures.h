// The figures of the queue formations, as shoals in the order in which their fish are numbered. Unless noted, a larger
// offset is further to the front.
#pragma once

#include "game/games/fish/paths/Shoal.h"

namespace fish::figures {

using Figure = std::vector<Shoal>;

/// One big fish made of small ones.
Figure bigFish();
/// Here a larger offset is further back.
Figure submarine();
Figure crown();
/// A heart, a star and a flower, one after the other.
Figure charms();
/// A whirl and four chevrons, trailing behind the mantas.
Figure wake();
/// Rings for a shark to swim in: the inner one, then the outer pair.
Figure halo();

} // namespace fish::figures
