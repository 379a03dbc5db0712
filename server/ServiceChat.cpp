#include "server/ServiceChat.h"

#include <string>

namespace server {
namespace {

constexpr size_t kLengthSize = 4;
constexpr size_t kHeadSize = kLengthSize + 1;
constexpr size_t kMaxTextSize = 1'000'000; // the client's own limit
constexpr char kMarker = 1;
constexpr std::string_view kPing = R"(<body name="PingData"/>)";

} // namespace

std::optional<size_t> ServiceChat::receive(std::string_view bytes)
{
    if (bytes.size() < kHeadSize)
        return 0;
    size_t size = 0;
    for (size_t i = kLengthSize; i-- > 0;)
        size = size << 8 | static_cast<unsigned char>(bytes[i]);
    if (size > kMaxTextSize)
        return std::nullopt;
    if (bytes.size() < kHeadSize + size)
        return 0;
    handle(bytes.substr(kHeadSize, size));
    return kHeadSize + size;
}

void ServiceChat::send(std::string_view xml)
{
    std::string frame;
    for (size_t i = 0; i < kLengthSize; ++i)
        frame += static_cast<char>(xml.size() >> 8 * i);
    m_write((frame + kMarker).append(xml));
}

void ServiceChat::handle(std::string_view xml)
{
    if (xml == kPing)
        send(kPing);
    // SEAM(issue 12): the greeting, the echo of the player's lines and the answer to leaving
}

} // namespace server
