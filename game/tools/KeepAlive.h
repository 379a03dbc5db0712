// The keep-alive clock of a session: ticks at a fixed interval while started, and counts the ticks since the peer
// last showed life. Each session holds one.
#pragma once

#include "engine/base/Scheduler.h"

#include <functional>

namespace tools {

class KeepAlive {
public:
    KeepAlive(int intervalSeconds, int timeOutSeconds) : m_interval(intervalSeconds), m_timeOut(timeOutSeconds) {}

    /// The first tick comes after one interval. An interval below one second gives no ticks.
    void start(std::function<void()> tick)
    {
        if (m_interval > 0)
            m_timers.every("keepAlive", static_cast<float>(m_interval), std::move(tick));
    }
    void stop() { m_timers.cancelAll(); }

    void resetIdle() { m_idleTicks = 0; }
    void countIdleTick() { ++m_idleTicks; }
    bool timedOut() const { return m_idleTicks * m_interval > m_timeOut; }

private:
    int m_interval;
    int m_timeOut;
    long long m_idleTicks = 0;
    engine::Timers m_timers;
};

} // namespace tools
