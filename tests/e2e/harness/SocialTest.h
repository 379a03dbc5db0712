// The fixture for friends and chat: the game's player among scripted ones, with hands for the chat box and the friends
// list, be they the lobby's or the table's.
#pragma once

#include "game/module/chat/ChatBox.h"
#include "game/module/friends/FriendListView.h"
#include "protoc/CLIENT_CHAT.pb.h"
#include "protoc/CLIENT_FRIEND_MANAGER.pb.h"
#include "tests/e2e/harness/TableTest.h"
#include "tests/server/Player.h"

namespace e2e {

class SocialTest : public TableTest {
protected:
    /// Another player logs in. After `logIn`, so that the game's own account is the first.
    server::Player meet(const std::string& nickname, std::uint32_t portrait = 1);
    /// In the server's books only. An account that is missing is made.
    void befriend(const std::string& username, const std::string& nickname = {});
    void whisper(const server::Player& speaker, const std::string& text);

    /// A child of the open chat box's dialog.
    static engine::Node* chatPart(social::ChatBox::Tag tag);
    static std::string chatInput();
    /// The texts of the message list in one string, with a "*" for each face.
    static std::string chatLines();
    /// Types at the end of the input line.
    void write(const std::string& text);

    /// The part of that name in the friends list's row at that position.
    static engine::Node* inRow(int position, std::string_view name);
    /// Whether the frontmost dialog of the running scene is the shop.
    static bool isShopInFront();
    /// The user names in the local friends table.
    static std::vector<std::string> storedFriends();
};

} // namespace e2e
