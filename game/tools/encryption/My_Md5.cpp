/*
 * Wraps the incremental MD5 in single calls for a buffer, a file or a password. Each call restarts
 * the thread's shared `m_md5`, feeds it and lets `finish` copy the result out.
 */
#include "game/tools/encryption/My_Md5.h"

#include "game/tools/encryption/MD5.h"

#include <algorithm>

namespace tools::encryption {

// One per thread, so that simultaneous calls on different threads do not mix their input.
thread_local MD5 My_Md5::m_md5;

std::string TMD5::toString(bool upperCase) const
{
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += {digits[byte >> 4], digits[byte & 0xF]};
    return text;
}

TMD5 My_Md5::CalculateMD5(const void* data, int length)
{
    m_md5.init();
    // A negative length counts as 0 and gives the digest of empty input.
    m_md5.update(data, static_cast<std::size_t>(std::max(length, 0)));
    return finish();
}

TMD5 My_Md5::CalculateMD5FromFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return {};
    m_md5.init();
    // This also closes the file.
    m_md5.update(file);
    return finish();
}

TMD5 My_Md5::finish()
{
    m_md5.finalize();
    TMD5 digest;
    std::copy_n(m_md5.raw_digest(), digest.bytes.size(), digest.bytes.begin());
    return digest;
}

std::string passwordDigest(std::string_view password)
{
    return My_Md5::CalculateMD5(password.data(), static_cast<int>(password.size())).toString(true);
}

} // namespace tools::encryption
