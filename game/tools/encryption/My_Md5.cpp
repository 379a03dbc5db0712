#include "game/tools/encryption/My_Md5.h"

#include "game/tools/encryption/MD5.h"

#include <algorithm>

namespace tools::encryption {

namespace {

TMD5 finish(MD5& context)
{
    context.finalize();
    TMD5 digest;
    std::copy_n(context.raw_digest(), digest.bytes.size(), digest.bytes.begin());
    return digest;
}

} // namespace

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
    MD5 context;
    context.update(data, static_cast<std::size_t>(std::max(length, 0)));
    return finish(context);
}

TMD5 My_Md5::CalculateMD5FromFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return {};
    MD5 context(file);
    return finish(context);
}

std::string passwordDigest(std::string_view password)
{
    return My_Md5::CalculateMD5(password.data(), static_cast<int>(password.size())).toString(true);
}

} // namespace tools::encryption
