// MD5 digests of buffers and files. The login server expects a password as the upper-case hexadecimal MD5 of its
// text; nothing else should rely on MD5 for secrecy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tools::encryption {

class MD5;

struct TMD5 {
    std::array<std::uint8_t, 16> bytes{};

    /// 32 hexadecimal digits.
    std::string toString(bool upperCase) const;
};

class My_Md5 {
public:
    static TMD5 CalculateMD5(const void* data, int length);
    /// All zeros when the file cannot be opened.
    static TMD5 CalculateMD5FromFile(const std::string& path);

private:
    static TMD5 finish();

    static thread_local MD5 m_md5;
};

/// A password in the form that the login server expects.
std::string passwordDigest(std::string_view password);

} // namespace tools::encryption
