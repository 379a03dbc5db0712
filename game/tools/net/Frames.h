// The frames of the two wire protocols: how they are written, and how a byte stream is cut back into them.
//
// The game protocol is big-endian. A control frame is the first 8 bytes alone.
//
//     0 total length (4)   4 kind   5 flag   8 server id (4)   14 message id (2)   20 payload length (4)   24 payload
//
// The XML channel has a little-endian text length (4), the byte 1, and the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tools::net {

inline constexpr std::uint8_t kDataKind = 0;
inline constexpr std::uint8_t kControlKind = 1;
/// The flag of every data frame that the client sends.
inline constexpr std::uint8_t kDataFlag = 2;
inline constexpr std::size_t kDataHeaderSize = 24;

std::string dataFrame(std::uint32_t serverId, std::uint16_t msgId, std::string_view payload = {},
                      std::uint8_t flag = kDataFlag);
std::string controlFrame(std::uint8_t flag);
std::string xmlFrame(std::string_view text);

/// What a receiver uses of a frame.
struct Frame {
    std::optional<std::uint8_t> controlFlag; ///< only a control frame has one
    std::uint16_t msgId = 0;
    std::string payload;
};

/// Reads a whole data frame or datagram, which must hold at least the header.
Frame readDataFrame(std::string_view bytes);

/// Collects the bytes of one stream and hands out its frames as they become complete.
class FrameReader {
public:
    enum class Protocol { Game, Xml };

    explicit FrameReader(Protocol protocol) : m_protocol(protocol) {}

    void append(std::string_view bytes);
    /// Nothing when more bytes are needed, or when the stream is broken.
    std::optional<Frame> next();
    /// A length field was out of bounds, so the frames behind it cannot be found.
    bool isBroken() const { return m_broken; }

private:
    std::optional<Frame> nextGameFrame(std::string_view unread);
    std::optional<Frame> nextXmlFrame(std::string_view unread);

    Protocol m_protocol;
    std::string m_buffer;
    std::size_t m_readPosition = 0;
    bool m_broken = false;
};

} // namespace tools::net
