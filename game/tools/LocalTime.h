// The calendar fields of a moment, in the player's time zone.
#pragma once

#include <ctime>
#include <optional>

namespace tools {

/// Nothing for a time that the calendar cannot express.
inline std::optional<std::tm> localTime(std::time_t seconds)
{
    std::tm fields{};
    return localtime_r(&seconds, &fields) ? std::optional(fields) : std::nullopt;
}

} // namespace tools
