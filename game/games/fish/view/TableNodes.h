// How a node on the table says what it is. Its user data holds its kind in the top byte, and below that the fish's kind
// or the shooter's seat. A fish or prop is tagged with its id, a bullet or beam with its id plus an offset.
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

inline constexpr unsigned kShotTagOffset = 10000001;

/// The tag of a bullet or beam. Ids come from the server, so the sum wraps rather than overflows.
constexpr int shotTag(int id)
{
    return static_cast<int>(static_cast<unsigned>(id) + kShotTagOffset);
}

constexpr int shotId(int tag)
{
    return static_cast<int>(static_cast<unsigned>(tag) - kShotTagOffset);
}

/// In place of a fish id.
inline constexpr int kNoFish = -1;

} // namespace fish
