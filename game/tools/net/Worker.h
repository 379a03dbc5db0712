// The part of a connection that runs off the main thread. Its thread shares the ownership, so the connection can let
// go of it at any moment; it owns the socket, which therefore closes only when no thread can use it any more.
//
// When the process ends, all workers are closed and get a moment to finish, so that a last message still goes out.
#pragma once

#include "game/tools/net/Socket.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace tools::net {

class Worker : public std::enable_shared_from_this<Worker> {
public:
    /// How long a closed connection may still take to send what was queued.
    static constexpr std::chrono::milliseconds kFlushTime{500};

    explicit Worker(HSocket socket) : m_socket(socket) {}
    virtual ~Worker() { CloseHSocket(m_socket); }

    /// Calls `run` on a detached thread. False when the system has no thread to give.
    bool start();
    /// Asks the worker to end, without waiting for it. Nothing is reported afterwards.
    virtual void close();
    bool isClosed() const;

    HSocket socket() const { return m_socket; }

protected:
    virtual void run() = 0;
    /// Runs `handOver`, which queues an event for the main thread, unless the worker is closed.
    void report(const std::function<void()>& handOver);

    const HSocket m_socket;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
};

/// Closes every worker and waits for them, a little longer than `kFlushTime` at most. False if one is still busy, as
/// in a name lookup; it then ends by itself.
bool finishWorkers();

} // namespace tools::net
