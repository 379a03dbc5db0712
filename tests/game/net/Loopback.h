// The far end of a connection on the loopback interface, driven by the test itself, and the main thread's loop.
#pragma once

#include "game/tools/net/Socket.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace test {

inline constexpr char kLocalhost[] = "127.0.0.1";

/// Runs the main-thread queue until `done`; false when that takes implausibly long.
[[nodiscard]] bool pumpUntil(const std::function<bool()>& done);
/// Lets whole seconds pass for the timers.
void passSeconds(int seconds);

/// A socket on a free port. Every call that waits gives up, and fails the test, rather than hang.
class Endpoint {
public:
    explicit Endpoint(tools::net::HSocket socket);
    Endpoint(const Endpoint&) = delete;
    ~Endpoint() { close(); }

    static Endpoint listening(int backlog = 64);
    /// Holds a port that refuses connections.
    static Endpoint refusing();
    static Endpoint datagrams();
    static Endpoint connectedTo(const Endpoint& server);

    std::uint16_t port() const;
    Endpoint accept() const;
    void write(std::string_view bytes) const;
    void writeTo(std::uint16_t port, std::string_view datagram) const;
    /// Fewer bytes only when the other side closes first.
    std::string read(std::size_t count) const;
    std::string readToEnd() const { return read(std::string::npos); }
    void close();

private:
    tools::net::HSocket m_socket;
};

/// Checks at the end that every network thread has gone.
class NetworkTest : public testing::Test {
protected:
    void TearDown() override;

    /// Waits for as many events as are expected, compares them, and starts a new list.
    void expectEvents(const std::vector<std::string>& expected);

    LogCapture log;
    std::vector<std::string> events;
};

} // namespace test
