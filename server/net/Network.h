// The server's sockets and event loop, on 127.0.0.1 only; owned by the Server. Every callback runs on the thread that
// calls run(), so nothing else in the server needs a lock.
#pragma once

#include "server/net/Peer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace server {

// 127.0.0.1 as the messages carry addresses: first octet in the lowest byte.
constexpr std::uint32_t kWireAddress = 127 + (1 << 24);

class Network {
public:
    using PeerMaker = std::function<std::unique_ptr<Peer>(Peer::Writer)>;
    using Responder = std::function<std::string(std::string_view)>; // an empty answer is not sent

    Network();
    ~Network();

    // These two return the port taken, and throw std::runtime_error when it is not to be had.
    std::uint16_t listen(std::uint16_t port, PeerMaker makePeer);
    std::uint16_t answerDatagrams(std::uint16_t port, Responder respond);

    void every(std::chrono::milliseconds interval, std::function<void()> task);
    void run();

    // These two may be called from any thread.
    void post(std::function<void()> task);
    void stop();

private:
    struct Loop;
    std::unique_ptr<Loop> m_loop;
};

} // namespace server
