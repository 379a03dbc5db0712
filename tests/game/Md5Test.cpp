/*
 * Compares the MD5 code with known digests, once for a buffer in memory and once for a file with
 * the same content. It also checks the incremental interface, where update may be called several
 * times and finalize has to come before the digest is read.
 */
#include "game/tools/encryption/MD5.h"
#include "game/tools/encryption/My_Md5.h"
#include "tests/support/Places.h"

#include <gtest/gtest.h>

namespace {

using namespace tools::encryption;

TEST(Md5, MatchesKnownDigestsOfBuffersAndFiles)
{
    // Padding adds one byte and an 8-byte length: 55 + 1 + 8 = 64 just fills a block, while 56
    // bytes already need a second one.
    const std::pair<std::string, const char*> cases[] = {
        // From RFC 1321.
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890"
         "1234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Around the ends of the padding, and more than one read of a file.
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(3000, 'a'), "6ca003d00c9bb4569a4a27d751db7a89"},
    };
    const test::TempFolder folder;
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(My_Md5::CalculateMD5(text.data(), static_cast<int>(text.size())).toString(false), digest);
        // The same file name is written anew for each case.
        EXPECT_EQ(My_Md5::CalculateMD5FromFile(folder.write("file", text)).toString(false), digest);
    }
    // A missing file gives 32 zeros, which keeps it apart from an empty file and its regular
    // digest.
    EXPECT_EQ(My_Md5::CalculateMD5FromFile(folder / "missing").toString(false), std::string(32, '0'));
    EXPECT_EQ(passwordDigest("abc"), "90DAD17FCFF9DC007EECF3757E79146E");
}

// Feeds "abc" in two parts, which must give the digest of the whole.
TEST(Md5, HasADigestOnlyOnceFinalAndKeepsIt)
{
    MD5 context;
    context.update("a", 1);
    context.update("bc", 2);
    EXPECT_EQ(context.hex_digest(), "");
    context.finalize();
    // A second finalize must not pad and hash again, or the digest would change.
    context.finalize();
    EXPECT_EQ(context.hex_digest(), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
