/*
 * Computes an MD5 digest from input that may arrive in pieces of any size. `update` gathers bytes
 * into a 64-byte block, and `transform` mixes each full block into the four state words.
 * `finalize` sends the padding and the length through the same path, then writes the state out as
 * the digest. After that, new input is ignored until `init` starts over.
 */
#include "game/tools/encryption/MD5.h"

#include "game/tools/encryption/My_Md5.h"

#include <bit>
#include <span>

namespace tools::encryption {

namespace {

/// The integer part of 2^32 * |sin(step + 1)|.
constexpr std::uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

} // namespace

MD5::MD5(std::FILE* file) : MD5()
{
    update(file);
    finalize();
}

void MD5::init()
{
    m_state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    m_byteCount = 0;
    m_finalized = false;
}

void MD5::update(const void* data, std::size_t length)
{
    if (m_finalized)
        return;
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(data), length)) {
        // The position follows from the byte count, so after `init` the block fills from index 0
        // and leftovers of an earlier computation are overwritten before `transform` reads them.
        m_block[m_byteCount++ % kBlockSize] = byte;
        if (m_byteCount % kBlockSize == 0)
            transform();
    }
}

void MD5::update(std::FILE* file)
{
    if (!file)
        return;
    std::uint8_t chunk[1024];
    // A read error also gives length 0 and so ends the input just as the end of the file does.
    while (const std::size_t length = std::fread(chunk, 1, sizeof chunk, file))
        update(chunk, length);
    std::fclose(file);
}

void MD5::finalize()
{
    if (m_finalized)
        return;
    // Taken before the padding, because `append` goes through `update` and raises the byte count.
    const std::uint64_t bitCount = m_byteCount * 8;
    const auto append = [this](std::uint8_t byte) { update(&byte, 1); };

    append(0x80);
    // Zeros run up to byte 56 of a block, leaving 8 for the length. After 3 bytes of input, 0x80
    // makes 4 and 52 zeros make 56; after 56 bytes, the padding runs on into a second block.
    while (m_byteCount % kBlockSize != kBlockSize - sizeof bitCount)
        append(0);
    for (std::size_t i = 0; i < sizeof bitCount; ++i)
        append(static_cast<std::uint8_t>(bitCount >> 8 * i));

    for (std::size_t i = 0; i < m_digest.size(); ++i)
        m_digest[i] = static_cast<std::uint8_t>(m_state[i / 4] >> 8 * (i % 4));
    // Set last, since `update` would otherwise drop the padding.
    m_finalized = true;
}

std::string MD5::hex_digest() const
{
    return m_finalized ? TMD5{m_digest}.toString(false) : std::string();
}

void MD5::transform()
{
    std::uint32_t words[16] = {};
    for (std::size_t i = 0; i < kBlockSize; ++i)
        words[i / 4] |= std::uint32_t{m_block[i]} << 8 * (i % 4);

    auto [a, b, c, d] = m_state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const std::uint32_t mixed[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        const int word[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        // The round picks the mixing function, the word order and the shifts. Step 20 is in round
        // 1 and takes word (5 * 20 + 1) % 16 = 5 with shift 5.
        const std::uint32_t sum = a + mixed[round] + words[word[round] % 16] + kSines[step];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    m_state = {m_state[0] + a, m_state[1] + b, m_state[2] + c, m_state[3] + d};
}

} // namespace tools::encryption
