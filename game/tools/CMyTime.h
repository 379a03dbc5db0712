// Timing a piece of work by the processor time that it takes.
#pragma once

#include <cstdint>
#include <ctime>

namespace tools {

class CMyTime {
public:
    /// In microseconds.
    static std::int64_t GetNow() { return std::clock(); }

    /// The milliseconds between two readings, rounded to the nearest, and never 0.
    static int CalcFrameTime(std::int64_t start, std::int64_t end)
    {
        const auto milliseconds = static_cast<int>(static_cast<double>(end - start) * 1000 / 1'000'000 + 0.5);
        return milliseconds == 0 ? 1 : milliseconds;
    }
};

} // namespace tools
