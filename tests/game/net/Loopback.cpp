/*
 * Gives the network tests a blocking peer on the loopback interface and a main thread driven by
 * hand. pumpUntil drains the scheduler's queue until a condition holds, and passSeconds moves the
 * timers without real waiting. NetworkTest builds on this: expectEvents pumps until enough events
 * have come, and TearDown insists that no worker and no unexpected event is left.
 */
#include "tests/game/net/Loopback.h"

#include "engine/base/Scheduler.h"
#include "game/tools/net/Worker.h"

#include <sys/socket.h>

#include <chrono>
#include <thread>
#include <utility>

namespace test {

using namespace tools::net;

namespace {

constexpr unsigned kPatienceMilliseconds = 30'000;

HSocket bound(HSocket socket)
{
    // Port 0 lets the system pick a free port, which port() reads back.
    EXPECT_TRUE(bindTo(socket, kLocalhost, 0));
    return socket;
}

sockaddr_in localAddress(std::uint16_t port)
{
    sockaddr_in address;
    InitSockAddr_in(kLocalhost, port, address);
    return address;
}

} // namespace

bool pumpUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMilliseconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        engine::scheduler().drainQueue();
    }
    return done();
}

void passSeconds(int seconds)
{
    // Steps of one second, so that repeating timers fire at each of their turns.
    for (int i = 0; i < seconds; ++i)
        engine::scheduler().advanceTimers(1);
}

Endpoint::Endpoint(HSocket socket) : m_socket(socket)
{
    // On Linux this time-out also limits accept().
    EXPECT_TRUE(setTimeOut(m_socket, SO_RCVTIMEO, kPatienceMilliseconds));
}

Endpoint Endpoint::listening(int backlog)
{
    const HSocket socket = bound(CreateTcpHSocket());
    EXPECT_EQ(::listen(socket, backlog), 0);
    return Endpoint(socket);
}

Endpoint Endpoint::refusing()
{
    // Bound but never listening: the port stays taken, and the system refuses connections to it.
    return Endpoint(bound(CreateTcpHSocket()));
}

Endpoint Endpoint::datagrams()
{
    return Endpoint(bound(CreateUdpHSocket()));
}

Endpoint Endpoint::connectedTo(const Endpoint& server)
{
    const HSocket socket = CreateTcpHSocket();
    const sockaddr_in address = localAddress(server.port());
    EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return Endpoint(socket);
}

std::uint16_t Endpoint::port() const
{
    std::string ip;
    std::uint16_t port = 0;
    EXPECT_TRUE(GetLocalSockAddr(m_socket, ip, port));
    return port;
}

Endpoint Endpoint::accept() const
{
    return Endpoint(::accept(m_socket, nullptr, nullptr));
}

void Endpoint::write(std::string_view bytes) const
{
    // Without MSG_NOSIGNAL, writing to a closed connection would end the process with SIGPIPE.
    EXPECT_EQ(::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void Endpoint::writeTo(std::uint16_t port, std::string_view datagram) const
{
    const sockaddr_in address = localAddress(port);
    const auto* to = reinterpret_cast<const sockaddr*>(&address);
    EXPECT_EQ(::sendto(m_socket, datagram.data(), datagram.size(), 0, to, sizeof address), std::ssize(datagram));
}

std::string Endpoint::read(std::size_t count) const
{
    std::string bytes;
    char chunk[65536];
    while (bytes.size() < count) {
        // Asks for no more than is still wanted, so later bytes stay for the next read.
        const ssize_t size = ::recv(m_socket, chunk, std::min(sizeof chunk, count - bytes.size()), 0);
        EXPECT_GE(size, 0) << "nothing more came after " << bytes.size() << " bytes";
        if (size <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(size));
    }
    return bytes;
}

void Endpoint::close()
{
    // Leaves kNoSocket behind, so the destructor does not close the same descriptor again after an
    // explicit close().
    CloseHSocket(std::exchange(m_socket, kNoSocket));
}

void NetworkTest::TearDown()
{
    EXPECT_TRUE(pumpUntil(finishWorkers));
    // The last workers may have queued something just before they ended.
    engine::scheduler().drainQueue();
    EXPECT_THAT(events, testing::IsEmpty());
}

void NetworkTest::expectEvents(const std::vector<std::string>& expected)
{
    // Surplus events already in the list make the comparison fail; later ones stay for the next
    // call or for TearDown.
    EXPECT_TRUE(pumpUntil([&] { return events.size() >= expected.size(); }));
    EXPECT_EQ(std::exchange(events, {}), expected);
}

} // namespace test
