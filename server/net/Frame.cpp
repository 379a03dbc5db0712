/*
 * Parses the frame at the start of a buffer, and builds data frames and the keep-alive answer. The
 * size in a header counts the header too: a body of 10 bytes makes a frame of 34.
 */
#include "server/net/Frame.h"

namespace server {
namespace {

constexpr size_t kControlSize = 8;
constexpr size_t kHeaderSize = 24;
constexpr size_t kMaxSize = 100'000; // the client's own limit
constexpr size_t kKindAt = 4, kFlagAt = 5, kIdAt = 14, kBodySizeAt = 20;
constexpr char kDataKind = 0, kControlKind = 1;
constexpr char kAliveFlag = 1, kDataFlag = 2;

size_t readNumber(std::string_view bytes, size_t at, size_t width)
{
    size_t value = 0;
    // Unsigned, since a byte above 127 would otherwise turn negative and spoil the higher bits.
    for (const unsigned char byte : bytes.substr(at, width))
        value = value << 8 | byte;
    return value;
}

void writeNumber(std::string& bytes, size_t at, size_t width, size_t value)
{
    // Fills from the last byte backwards: 300 in two bytes stores 44, then 1.
    for (size_t i = width; i-- > 0; value >>= 8)
        bytes[at + i] = static_cast<char>(value);
}

std::string header(size_t headerSize, size_t bodySize, char kind, char flag)
{
    std::string bytes(headerSize, '\0');
    writeNumber(bytes, 0, 4, headerSize + bodySize);
    bytes[kKindAt] = kind;
    bytes[kFlagAt] = flag;
    return bytes;
}

} // namespace

Frame Frame::read(std::string_view bytes)
{
    // Eight bytes are enough to read the size and kind of either form.
    if (bytes.size() < kControlSize)
        return {Kind::Incomplete};
    const size_t size = readNumber(bytes, 0, 4);
    if (bytes[kKindAt] == kControlKind && size == kControlSize)
        return {Kind::Control, size};
    // Comes before the wait for the rest, so an impossible size is reported at once.
    if (bytes[kKindAt] != kDataKind || size < kHeaderSize || size > kMaxSize)
        return {Kind::Broken};
    if (bytes.size() < size)
        return {Kind::Incomplete};
    return {Kind::Data, size, static_cast<std::uint16_t>(readNumber(bytes, kIdAt, 2)),
            bytes.substr(kHeaderSize, size - kHeaderSize)};
}

std::string Frame::data(std::uint16_t id, std::string_view body)
{
    std::string bytes = header(kHeaderSize, body.size(), kDataKind, kDataFlag);
    writeNumber(bytes, kIdAt, 2, id);
    writeNumber(bytes, kBodySizeAt, 4, body.size());
    return bytes.append(body);
}

std::string Frame::keepAliveAnswer()
{
    return header(kControlSize, 0, kControlKind, kAliveFlag);
}

} // namespace server
