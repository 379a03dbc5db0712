// Compiled into the game library, because only there are the bounds of its counters visible.
#include "tests/fuzz/fuzzer/Counters.h"

extern "C" [[gnu::visibility("hidden")]] std::uint8_t __start___sancov_cntrs[], __stop___sancov_cntrs[];

std::span<std::uint8_t> fuzz::coverageCounters()
{
    return {__start___sancov_cntrs, __stop___sancov_cntrs};
}
