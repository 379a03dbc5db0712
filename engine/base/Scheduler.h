#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The timers of one owner, which holds this as a member: they end with it. A key names one timer, and starting it
/// again while it runs only changes its interval. A timer fires first after one interval and at most once a frame.
/// A callback may cancel its own timer or destroy the owner.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    void every(std::string_view key, float seconds, std::function<void()> callback);
    void after(std::string_view key, float seconds, std::function<void()> callback);
    void everyFrame(std::string_view key, std::function<void(float elapsed)> callback);
    void cancel(std::string_view key);
    void cancelAll();
    bool isRunning(std::string_view key) const;

private:
    friend class Scheduler;
    friend class Node;
    struct Timer;

    Timer* find(std::string_view key) const;
    void start(std::string_view key, float seconds, bool repeats, std::function<void(float)> callback);

    std::vector<Timer*> m_timers;
    /// The node that these timers belong to, if any: they wait while it is not entered.
    class Node* m_node = nullptr;
};

/// Runs all timers and the main-thread queue; one for the process, stepped by the director.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// Queues a task for the main thread. May be called from any thread. A task queued while the queue drains runs in
    /// the next frame.
    void post(std::function<void()> task);

    void advanceTimers(float elapsed);
    void drainQueue();
    /// Drops the queued tasks unrun.
    void clearQueue();

private:
    friend class Timers;

    std::vector<std::unique_ptr<Timers::Timer>> m_timers;
    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
    std::vector<std::function<void()>> m_draining;
};

Scheduler& scheduler();

} // namespace engine
