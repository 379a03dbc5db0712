/*
 * Thin wrappers over the POSIX IPv4 socket calls. Several turn the system's 0 or -1 into a bool
 * and leave the reason in errno, which has to be read before another system call replaces it.
 * Addresses travel as sockaddr_in in network byte order and become dotted text and host-order
 * ports only at the edges. No state is kept here, and a created descriptor is the caller's to
 * close.
 */
#include "game/tools/net/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace tools::net {

HSocket CreateTcpHSocket()
{
    const HSocket socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Frames are small, and the player waits for the answer to each shot.
    const int on = 1;
    // The result is ignored, because the socket also works without the option, only with small
    // frames held back longer.
    if (!IsInvalidSocket(socket))
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
}

HSocket CreateUdpHSocket()
{
    return ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
}

void CloseHSocket(HSocket socket)
{
    if (!IsInvalidSocket(socket))
        ::close(socket);
}

int GetSocketLastError()
{
    return errno;
}

bool InitSockAddr_in(const std::string& ip, std::uint16_t port, sockaddr_in& address)
{
    address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // inet_pton gives 0 for text that is no address and -1 for an unknown family, so only 1 is
    // success.
    return ::inet_pton(AF_INET, ip.c_str(), &address.sin_addr) == 1;
}

bool BindAddr(HSocket socket, const sockaddr_in& address)
{
    return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool GetLocalSockAddr(HSocket socket, sockaddr_in& address)
{
    socklen_t size = sizeof address;
    return ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
}

bool GetLocalSockAddr(HSocket socket, std::string& ip, std::uint16_t& port)
{
    sockaddr_in address{};
    if (!GetLocalSockAddr(socket, address))
        return false;
    ip = intToIp(address.sin_addr.s_addr);
    port = ntohs(address.sin_port);
    return true;
}

bool SetSocketIsBlock(HSocket socket, bool block)
{
    // The old flags are read first, so that nothing but O_NONBLOCK changes.
    const int flags = ::fcntl(socket, F_GETFL);
    return flags != -1 && ::fcntl(socket, F_SETFL, block ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

bool bindTo(HSocket socket, const std::string& ip, std::uint16_t port)
{
    sockaddr_in address{};
    return InitSockAddr_in(ip, port, address) && BindAddr(socket, address);
}

bool setTimeOut(HSocket socket, int option, unsigned milliseconds)
{
    // Whole seconds and the rest in microseconds: 1500 ms become 1 s and 500,000 µs.
    const timeval time{milliseconds / 1000, milliseconds % 1000 * 1000};
    return ::setsockopt(socket, SOL_SOCKET, option, &time, sizeof time) == 0;
}

std::optional<std::string> RemoteDns(const std::string& host)
{
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    // The AF_INET hint makes this cast valid. The address is copied out before the list is freed.
    const std::uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return intToIp(address);
}

std::string intToIp(std::uint32_t address)
{
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

} // namespace tools::net
