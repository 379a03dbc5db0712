// One MD5 computation (RFC 1321): take bytes in with `update`, then `finalize` and read the digest. My_Md5.h does all
// three in one call.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tools::encryption {

class MD5 {
public:
    MD5() { init(); }
    /// Digests the whole stream, and closes it.
    explicit MD5(std::FILE* file);

    void init();
    /// Has no effect between `finalize` and the next `init`.
    void update(const void* data, std::size_t length);
    /// Takes in the rest of the stream, and closes it.
    void update(std::FILE* file);
    void finalize();

    /// 16 bytes; null before `finalize`.
    const std::uint8_t* raw_digest() const { return m_finalized ? m_digest.data() : nullptr; }
    /// In lower case; empty before `finalize`.
    std::string hex_digest() const;

private:
    static constexpr std::size_t kBlockSize = 64;

    void transform();

    std::array<std::uint32_t, 4> m_state{};
    std::uint64_t m_byteCount = 0;
    std::array<std::uint8_t, kBlockSize> m_block{};
    std::array<std::uint8_t, 16> m_digest{};
    bool m_finalized = false;
};

} // namespace tools::encryption
