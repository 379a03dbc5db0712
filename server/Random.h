// The server's one source of luck, owned by the World. It avoids the standard distributions, whose results differ
// between libraries, so that a seed means the same game everywhere. Secrets come from books/Secrets.h instead.
#pragma once

#include <cstdint>
#include <random>

namespace server {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    std::uint32_t below(std::uint64_t limit) { return static_cast<std::uint32_t>(m_engine() % limit); }
    std::uint32_t between(std::uint32_t least, std::uint32_t most) { return least + below(most - least + 1ULL); }
    bool chance(double odds) { return static_cast<double>(m_engine() >> 11) * 0x1p-53 < odds; }
    const auto& oneOf(const auto& list) { return list[below(list.size())]; }

private:
    std::mt19937_64 m_engine;
};

} // namespace server
