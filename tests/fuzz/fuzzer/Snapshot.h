// A process in which the game stands still at one opening. Each script is played by a fork of it, so none pays for the
// launch and none leaves anything behind for the next: what happens here also happens in a fresh process. The fuzzer
// owns one for each opening, and never runs the game itself.
#pragma once

#include <string>

namespace fuzz {

class Snapshot {
public:
    /// In bytes.
    static constexpr std::size_t kLongestScript = 1 << 18;
    /// A frame that takes longer counts as a hang.
    static constexpr int kPatienceSeconds = 2;

    explicit Snapshot(std::string_view opening);

    /// Plays the steps that follow the opening, and leaves their coverage in this process's counters. Returns the
    /// summary line of the crash, or nothing.
    std::string play(std::string_view steps);

private:
    struct Exchange;

    [[noreturn]] void serve(std::string_view opening);

    Exchange* m_exchange;
    int m_socket = -1;
    /// The standard error of the last fork.
    int m_report;
};

} // namespace fuzz
