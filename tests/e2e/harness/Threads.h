#pragma once

#include <chrono>

namespace e2e {

/// Returns once every other thread of the process is asleep; false when that takes longer than `patience`.
///
/// Game and server share the process and talk over loopback, where sending wakes the receiver at once. So when all
/// their threads sleep, every request has been answered and every answer waits in the main-thread queue.
bool waitForOtherThreads(std::chrono::seconds patience);

} // namespace e2e
