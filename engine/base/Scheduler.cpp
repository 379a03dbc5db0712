/*
 * Fires timers and runs tasks queued for the main thread. The scheduler owns the Timer objects,
 * while each Timers keeps plain pointers to its running ones. Ending a timer takes it off that
 * list and clears its owner, and advanceTimers frees it after its walk. Tasks are queued under a
 * mutex but run outside it.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

/// Owned by the scheduler, which frees it some time after its owner has let go.
struct Timers::Timer {
    Timers* owner;
    std::string key;
    float interval;
    bool repeats;
    std::function<void(float)> callback;
    float waited = 0;
    bool firing = false;

    void end()
    {
        std::erase(std::exchange(owner, nullptr)->m_timers, this);
        // A running callback must not be destroyed in the middle of its call, so advance drops it
        // afterwards.
        if (!firing)
            callback = nullptr;
    }

    void advance(float elapsed)
    {
        // A sum of frame times may fall a rounding error short of the interval that it is meant to reach.
        constexpr float kSlack = 1e-4f;
        waited += elapsed;
        if (waited + kSlack < interval)
            return;
        // Keeps the overshoot but drops missed rounds: with interval 0.5, a wait of 1.6 leaves 0.1
        // and makes one call. fmod by an interval of 0 would give NaN.
        waited = interval > 0 ? std::fmod(std::max(waited - interval, 0.0f), interval) : 0;

        // Taken before end() clears owner; it keeps the node alive until the callback has
        // returned.
        const Ref<Node> alive(owner->m_node);
        firing = true;
        // A one-shot timer ends before its callback, which can therefore start the same key
        // afresh.
        if (!repeats)
            end();
        callback(elapsed);
        firing = false;
        if (!owner)
            callback = nullptr;
    }
};

void Timers::every(std::string_view key, float seconds, std::function<void()> callback)
{
    start(key, seconds, true, [callback = std::move(callback)](float) { callback(); });
}

void Timers::after(std::string_view key, float seconds, std::function<void()> callback)
{
    start(key, seconds, false, [callback = std::move(callback)](float) { callback(); });
}

void Timers::everyFrame(std::string_view key, std::function<void(float)> callback)
{
    start(key, 0, true, std::move(callback));
}

void Timers::start(std::string_view key, float seconds, bool repeats, std::function<void(float)> callback)
{
    if (Timer* running = find(key)) {
        // The time already waited, the old callback and the repeat flag stay; the new callback is
        // dropped.
        running->interval = seconds;
        return;
    }
    auto timer = std::make_unique<Timer>(Timer{this, std::string(key), seconds, repeats, std::move(callback)});
    m_timers.push_back(timer.get());
    scheduler().m_timers.push_back(std::move(timer));
}

void Timers::cancel(std::string_view key)
{
    if (Timer* timer = find(key))
        timer->end();
}

void Timers::cancelAll()
{
    while (!m_timers.empty())
        m_timers.back()->end();
}

bool Timers::isRunning(std::string_view key) const
{
    return find(key) != nullptr;
}

Timers::Timer* Timers::find(std::string_view key) const
{
    const auto found =
        std::find_if(m_timers.begin(), m_timers.end(), [key](Timer* timer) { return timer->key == key; });
    return found == m_timers.end() ? nullptr : *found;
}

Scheduler& scheduler()
{
    return immortal<Scheduler>();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::advanceTimers(float elapsed)
{
    // By index, and only as far as the list reaches now: callbacks append to it.
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i) {
        Timers::Timer& timer = *m_timers[i];
        if (timer.owner && (!timer.owner->m_node || timer.owner->m_node->isEntered()))
            timer.advance(elapsed);
    }
    // Ended timers have let go of their callbacks by now, so erasing them destroys no captured
    // objects while the list changes.
    std::erase_if(m_timers, [](const auto& timer) { return !timer->owner; });
}

void Scheduler::post(std::function<void()> task)
{
    const std::lock_guard lock(m_queueMutex);
    m_queue.push_back(std::move(task));
}

void Scheduler::drainQueue()
{
    {
        const std::lock_guard lock(m_queueMutex);
        m_draining.swap(m_queue);
    }
    for (auto& task : m_draining)
        std::exchange(task, nullptr)();
    m_draining.clear();
}

void Scheduler::clearQueue()
{
    // Declared before the lock, so that the tasks are destroyed after its release and their
    // destructors may post.
    std::vector<std::function<void()>> dropped;
    const std::lock_guard lock(m_queueMutex);
    dropped.swap(m_queue);
}

} // namespace engine
