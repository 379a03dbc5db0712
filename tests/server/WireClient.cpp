/*
 * Talks to a server on the loopback address through two buffers. Bytes from the socket gather in
 * m_bytes, and whole frames are cut from there into m_inbox as pairs of id and body. Readers by id
 * search the inbox first and pull in more frames only when it holds no match. The answer to a
 * keep-alive is never put in the inbox, so settle can use it as a marker in the stream.
 */
#include "tests/server/WireClient.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes, at which a plain C string would end. Both frames are eight
// bytes long, as their first word says, and differ only in the sixth byte.
const std::string kKeepAlive = "\0\0\0\x08\x01\0\0\0"s;
const std::string kKeepAliveAnswer = "\0\0\0\x08\x01\x01\0\0"s;
constexpr timeval kPatience = {.tv_sec = 20};

std::uint32_t wordAt(const std::string& bytes, size_t offset)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return ntohl(word);
}

} // namespace

WireClient::WireClient(std::uint16_t port, Transport transport)
    : m_socket(socket(AF_INET, transport == Transport::Tcp ? SOCK_STREAM : SOCK_DGRAM, 0))
{
    const int on = 1;
    // Small frames leave at once. A UDP socket refuses this option, and the result is ignored.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    const sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
}

WireClient::~WireClient()
{
    close(m_socket);
}

void WireClient::sendBytes(const std::string& bytes)
{
    ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string WireClient::frame(std::uint16_t id, const std::string& body)
{
    const std::uint32_t size = body.size();
    // The first word counts the 24 header bytes too, the last one the body alone: a body of 10
    // bytes gives 34 and 10.
    const std::uint32_t header[] = {htonl(24 + size), htonl(0x00020000), 0, htonl(id), 0, htonl(size)};
    return std::string(reinterpret_cast<const char*>(header), sizeof header) + body;
}

void WireClient::send(std::uint16_t id, const google::protobuf::MessageLite& message)
{
    sendBytes(frame(id, message.SerializeAsString()));
}

bool WireClient::fill()
{
    char chunk[4096];
    const ssize_t size = recv(m_socket, chunk, sizeof chunk, 0);
    // EAGAIN means that kPatience ran out. Other errors count as a closed connection, and the
    // clamp below keeps their -1 from becoming a huge length.
    if (size < 0 && errno == EAGAIN)
        throw std::runtime_error("the server is silent");
    m_bytes.append(chunk, std::max<ssize_t>(size, 0));
    return size > 0;
}

bool WireClient::isClosedByServer()
{
    // Bytes that arrive instead are kept in m_bytes, and the answer is then false.
    return !fill();
}

std::string WireClient::receiveBytes(size_t count)
{
    while (m_bytes.size() < count)
        if (!fill())
            throw std::runtime_error("the server closed the connection");
    std::string bytes = m_bytes.substr(0, count);
    m_bytes.erase(0, count);
    return bytes;
}

bool WireClient::receiveFrame()
{
    std::string frame = receiveBytes(kKeepAliveAnswer.size());
    if (frame == kKeepAliveAnswer)
        return true;
    // Eight bytes are enough to tell an answer from a longer frame, whose first word then gives
    // the rest: 34 leaves 26 to read.
    frame += receiveBytes(wordAt(frame, 0) - frame.size());
    m_inbox.emplace_back(wordAt(frame, 12), frame.substr(24));
    return false;
}

void WireClient::settle()
{
    sendBytes(kKeepAlive);
    while (!receiveFrame()) {
    }
}

std::string WireClient::awaitBody(std::uint16_t id)
{
    for (size_t i = 0;; ++i) {
        // A keep-alive's answer adds nothing to the inbox, so one more frame may not be enough.
        while (i == m_inbox.size())
            receiveFrame();
        if (m_inbox[i].first == id) {
            std::string body = std::move(m_inbox[i].second);
            m_inbox.erase(m_inbox.begin() + i);
            return body;
        }
    }
}

std::vector<std::string> WireClient::takeBodies(std::uint16_t id)
{
    settle();
    std::vector<std::string> bodies;
    for (const auto& [messageId, body] : m_inbox)
        if (messageId == id)
            bodies.push_back(body);
    std::erase_if(m_inbox, [id](const auto& message) { return message.first == id; });
    return bodies;
}
