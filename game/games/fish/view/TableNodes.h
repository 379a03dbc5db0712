// How a node on the table says what it is. Its user data holds its kind in the top byte, and below that the fish's kind
// or the shooter's seat.
#pragma once

#include <cstdint>

namespace fish {

enum class CrashNodeKind { Fish = 0, Bullet = 1, Beam = 2, Prop = 3 };

constexpr std::intptr_t crashUserData(CrashNodeKind kind, int seatOrFishKind = 0)
{
    return static_cast<std::intptr_t>(kind) << 24 | seatOrFishKind;
}

constexpr CrashNodeKind crashKindOf(std::intptr_t userData)
{
    return static_cast<CrashNodeKind>(userData >> 24);
}

constexpr int shooterOf(std::intptr_t userData)
{
    return static_cast<std::int8_t>(userData);
}

} // namespace fish
