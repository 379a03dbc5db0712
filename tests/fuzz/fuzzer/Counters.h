#pragma once

#include <cstdint>
#include <span>

namespace fuzz {

/// The game library's branch counters, which libFuzzer reads after each input.
std::span<std::uint8_t> coverageCounters();

} // namespace fuzz
