/*
 * Writes frames by putting numbers at fixed offsets into a zeroed header, and cuts a received
 * stream back into frames. `FrameReader` gathers bytes in a buffer, and `next` looks at the head
 * of the unread part, checks its length and moves the read position only past a complete frame.
 * The `Field` constants serve both directions, so writer and reader share one layout.
 */
#include "game/tools/net/Frames.h"

#include <utility>

namespace tools::net {

namespace {

struct Field {
    std::size_t offset;
    std::size_t size;
    bool bigEndian = true;

    // For a 4-byte field, byte 0 is shifted by 24 in big-endian order and by 0 in little-endian
    // order.
    int shiftOf(std::size_t byte) const { return static_cast<int>(8 * (bigEndian ? size - 1 - byte : byte)); }
};

constexpr Field kTotalLength{0, 4};
constexpr Field kKind{4, 1};
constexpr Field kFlag{5, 1};
constexpr Field kServerId{8, 4};
constexpr Field kMsgId{14, 2};
constexpr Field kPayloadLength{20, 4};
constexpr std::size_t kHeadSize = 8;
constexpr std::size_t kLongestFrame = kHeadSize + 100'000;

constexpr Field kXmlLength{0, 4, false};
constexpr Field kXmlMarker{4, 1};
constexpr std::size_t kXmlHeadSize = 5;
constexpr std::size_t kLongestXmlText = 1'000'000;

void put(std::string& frame, Field field, std::size_t value)
{
    for (std::size_t byte = 0; byte < field.size; ++byte)
        frame[field.offset + byte] = static_cast<char>(value >> field.shiftOf(byte));
}

std::size_t get(std::string_view frame, Field field)
{
    std::size_t value = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // other bytes.
    for (std::size_t byte = 0; byte < field.size; ++byte)
        value |= std::size_t{static_cast<unsigned char>(frame[field.offset + byte])} << field.shiftOf(byte);
    return value;
}

} // namespace

std::string dataFrame(std::uint32_t serverId, std::uint16_t msgId, std::string_view payload, std::uint8_t flag)
{
    std::string frame(kDataHeaderSize, '\0');
    // The total includes the header: a payload of 10 bytes gives 34 here and 10 in the payload
    // length.
    put(frame, kTotalLength, kDataHeaderSize + payload.size());
    put(frame, kKind, kDataKind);
    put(frame, kFlag, flag);
    put(frame, kServerId, serverId);
    put(frame, kMsgId, msgId);
    put(frame, kPayloadLength, payload.size());
    frame += payload;
    return frame;
}

std::string controlFrame(std::uint8_t flag)
{
    std::string frame(kHeadSize, '\0');
    put(frame, kTotalLength, kHeadSize);
    put(frame, kKind, kControlKind);
    put(frame, kFlag, flag);
    return frame;
}

std::string xmlFrame(std::string_view text)
{
    std::string frame(kXmlHeadSize, '\0');
    put(frame, kXmlLength, text.size());
    put(frame, kXmlMarker, 1);
    frame += text;
    return frame;
}

Frame readDataFrame(std::string_view bytes)
{
    return {.msgId = static_cast<std::uint16_t>(get(bytes, kMsgId)),
            .payload = std::string(bytes.substr(kDataHeaderSize))};
}

void FrameReader::append(std::string_view bytes)
{
    // Bytes already handed out are removed here, once per arrival, so that `next` need not shift
    // the buffer for each frame.
    m_buffer.erase(0, std::exchange(m_readPosition, 0));
    m_buffer += bytes;
}

std::optional<Frame> FrameReader::next()
{
    const std::string_view unread = std::string_view(m_buffer).substr(m_readPosition);
    return m_protocol == Protocol::Game ? nextGameFrame(unread) : nextXmlFrame(unread);
}

std::optional<Frame> FrameReader::nextGameFrame(std::string_view unread)
{
    if (unread.size() < kHeadSize)
        return std::nullopt;
    const std::size_t total = get(unread, kTotalLength);
    const bool isControl = get(unread, kKind) == kControlKind;
    // The bounds are checked before waiting for the rest; otherwise a wrong length could keep the
    // reader collecting bytes without end. A data frame may claim 24 to 100008 bytes. A bad head
    // is not consumed, so later calls find it again.
    m_broken = total < (isControl ? kHeadSize : kDataHeaderSize) || total > kLongestFrame;
    if (m_broken)
        return std::nullopt;

    if (isControl) {
        m_readPosition += kHeadSize;
        return Frame{.controlFlag = static_cast<std::uint8_t>(get(unread, kFlag))};
    }
    // The read position is unchanged, so the next call starts again at this head once more bytes
    // have come.
    if (unread.size() < total)
        return std::nullopt;
    m_readPosition += total;
    return readDataFrame(unread.substr(0, total));
}

std::optional<Frame> FrameReader::nextXmlFrame(std::string_view unread)
{
    if (unread.size() < kXmlHeadSize)
        return std::nullopt;
    const std::size_t length = get(unread, kXmlLength);
    m_broken = length > kLongestXmlText;
    if (m_broken || unread.size() < kXmlHeadSize + length)
        return std::nullopt;
    // The length covers the text alone: a text of 300 bytes takes 305 from the stream.
    m_readPosition += kXmlHeadSize + length;
    return Frame{.payload = std::string(unread.substr(kXmlHeadSize, length))};
}

} // namespace tools::net
