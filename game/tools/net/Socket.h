// The system's IPv4 socket calls, as the TCP and UDP connections use them.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tools::net {

using HSocket = int;
inline constexpr HSocket kNoSocket = -1;

/// POSIX sockets need no preparation.
inline bool InitEnvironment()
{
    return true;
}

HSocket CreateTcpHSocket();
HSocket CreateUdpHSocket();
void CloseHSocket(HSocket socket);
inline bool IsInvalidSocket(HSocket socket)
{
    return socket == kNoSocket;
}
int GetSocketLastError();

/// False when `ip` is not dotted IPv4 text.
bool InitSockAddr_in(const std::string& ip, std::uint16_t port, sockaddr_in& address);
bool BindAddr(HSocket socket, const sockaddr_in& address);
bool GetLocalSockAddr(HSocket socket, sockaddr_in& address);
bool GetLocalSockAddr(HSocket socket, std::string& ip, std::uint16_t& port);
bool SetSocketIsBlock(HSocket socket, bool block);

bool bindTo(HSocket socket, const std::string& ip, std::uint16_t port);
/// `option` is SO_RCVTIMEO or SO_SNDTIMEO.
bool setTimeOut(HSocket socket, int option, unsigned milliseconds);

/// The first IPv4 address of a host, as dotted text. It may block for seconds.
std::optional<std::string> RemoteDns(const std::string& host);

/// The dotted text of an address in network byte order.
std::string intToIp(std::uint32_t address);

// The XML channel's names for the same calls.
inline constexpr auto Xml_InitEnvironment = InitEnvironment;
inline constexpr auto Xml_CreateUdpHSocket = CreateUdpHSocket;
inline constexpr auto Xml_CloseHSocket = CloseHSocket;
inline constexpr auto Xml_IsInvalidSocket = IsInvalidSocket;
inline constexpr auto Xml_GetSocketLastError = GetSocketLastError;
inline constexpr auto Xml_InitSockAddr_in = InitSockAddr_in;
inline constexpr auto Xml_BindAddr = BindAddr;
inline constexpr auto Xml_SetSocketIsBlock = SetSocketIsBlock;
bool Xml_GetLocalSockAddr(HSocket socket, auto&... results)
{
    return GetLocalSockAddr(socket, results...);
}

} // namespace tools::net
