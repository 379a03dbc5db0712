#pragma once

#include <chrono>

namespace e2e {

/// Returns once every other thread of the process is asleep, and the kernel has no network work put off for later;
/// false when that takes longer than `patience`.
///
/// Game and server share the process and talk over loopback, where sending usually wakes the receiver at once. On a
/// busy machine the kernel leaves some of that delivery to its softirq threads, and a packet then waits while every
/// thread of ours sleeps. So only when those threads are idle too has every request been answered, and every answer
/// waits in the main-thread queue.
bool waitForOtherThreads(std::chrono::seconds patience);

} // namespace e2e
