/*
 * Checks two helpers for chat text: eraseLast shortens a string in place by one listed face code
 * or one whole UTF-8 character, and withoutAddress returns a private line without its leading
 * address.
 */
#include "game/module/chat/ChatText.h"

#include <gtest/gtest.h>

namespace social {
namespace {

TEST(ChatTextTest, DeleteTakesAWholeFaceOrAWholeCharacter)
{
    // 9999 is not a listed face, so just its last digit goes.
    const tools::ui::EmojiList faces = {{1001, "a.png"}, {1002, "b.png"}};
    const std::pair<std::string, std::string> cases[] = {
        {"hi<e>1002", "hi"}, {"<e>1001x", "<e>1001"}, {"<e>9999", "<e>999"}, {"你好", "你"},
        {"café", "caf"},     {"你a", "你"},           {"a😀", "a"},           {"", ""},
    };
    for (auto [text, expected] : cases) {
        eraseLast(text, faces);
        EXPECT_EQ(text, expected);
    }
}

TEST(ChatTextTest, OnlyTheAddressIsCutFromAPrivateLine)
{
    // A known name may itself contain a colon.
    EXPECT_EQ(withoutAddress("@a:b:hello", "a:b"), "hello");
    EXPECT_EQ(withoutAddress("@somebody:at 10:30", "Bob"), "at 10:30");
    EXPECT_EQ(withoutAddress("at 10:30", "Bob"), "at 10:30");
    EXPECT_EQ(withoutAddress(":) @you", "Bob"), ":) @you");
}

} // namespace
} // namespace social
