/*
 * Runs workers on detached threads and sees them out when the process ends. `start` enters the
 * worker in a process-wide set and removes it when `run` returns. `finishWorkers`, registered with
 * atexit, closes those still in the set and waits for it to become empty.
 */
#include "game/tools/net/Worker.h"

#include "engine/base/Immortal.h"
#include "game/tools/Check.h"

#include <cstdlib>
#include <set>
#include <system_error>
#include <thread>

namespace tools::net {

namespace {

struct RunningWorkers {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::shared_ptr<Worker>> workers;

    RunningWorkers() { std::atexit(finish); }

    static void finish() { finishWorkers(); }

    void add(const std::shared_ptr<Worker>& worker)
    {
        const std::lock_guard lock(mutex);
        workers.insert(worker);
    }

    void remove(std::shared_ptr<Worker> worker)
    {
        const std::lock_guard lock(mutex);
        workers.erase(worker);
        // Dropped before the notice: if this was the last reference, the socket is closed before
        // `finishWorkers` can see an empty set.
        worker.reset();
        changed.notify_all();
    }
};

RunningWorkers& running()
{
    return engine::immortal<RunningWorkers>();
}

} // namespace

bool Worker::start()
{
    running().add(shared_from_this());
    try {
        std::thread([self = shared_from_this()]() mutable {
            self->run();
            running().remove(std::move(self));
        }).detach();
        return true;
    } catch (const std::system_error& error) {
        LOG_ERROR("cannot start a network thread: %s", error.what());
        running().remove(shared_from_this());
        return false;
    }
}

void Worker::close()
{
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

bool Worker::isClosed() const
{
    const std::lock_guard lock(m_mutex);
    return m_closed;
}

void Worker::report(const std::function<void()>& handOver)
{
    const std::lock_guard lock(m_mutex);
    // Runs under the mutex, so once `close` has returned nothing more is handed over. `handOver`
    // must not lock this worker again, as `isClosed` would.
    if (!m_closed)
        handOver();
}

bool finishWorkers()
{
    RunningWorkers& all = running();
    std::unique_lock lock(all.mutex);
    for (const auto& worker : all.workers)
        worker->close();
    // Waits at most 3 × 500 = 1500 ms. The wait frees the mutex, which `remove` needs.
    return all.changed.wait_for(lock, 3 * Worker::kFlushTime, [&] { return all.workers.empty(); });
}

} // namespace tools::net
