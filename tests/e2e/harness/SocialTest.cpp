/*
 * Sets other players beside the game's own and reads back what the game makes of them. Their
 * accounts are changed inside server().call, their chat lines go out over their own lobby
 * sessions, and the results are read from the shown chat box, the friends list or the game's local
 * database.
 */
#include "tests/e2e/harness/SocialTest.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/TextField.h"
#include "game/app/App.h"
#include "game/module/friends/FriendsTable.h"
#include "game/module/shopmall/ShopScreen.h"
#include "game/tools/db/DBUtil.h"
#include "game/tools/encryption/My_Md5.h"
#include "game/tools/ui/RichTextUI.h"

namespace e2e {

using social::ChatBox;

server::Player SocialTest::meet(const std::string& nickname, std::uint32_t portrait)
{
    // Counts up over the whole process, so each player arrives from a device name of its own:
    // device1, device2 and so on.
    static int devices = 0;
    const std::string digest = tools::encryption::passwordDigest(app::globalData().m_globalConfig.defaultPassword);
    server::Player player = server::arrive(server(), "device" + std::to_string(++devices), digest);
    server().call([&](server::World& world) {
        server::Account& account = *world.books().find(player.name);
        account.nickname = nickname;
        account.portrait = portrait;
    });
    return player;
}

void SocialTest::befriend(const std::string& username, const std::string& nickname)
{
    // Friendship is entered on both accounts. The nickname matters only if the other account has
    // to be made, while the player's own must exist already, since the result of find is used
    // unchecked.
    server().call([&](server::World& world) {
        server::Account* other = world.books().find(username);
        (other ? *other : world.createAccount(username, nickname, "")).friends.insert(kPlayer);
        world.books().find(kPlayer)->friends.insert(username);
    });
}

void SocialTest::whisper(const server::Player& speaker, const std::string& text)
{
    com_protocol::ClientPrivateChatReq line;
    line.set_dst_username(kPlayer);
    line.set_chat_content(text);
    speaker.lobby->send(lobby_msg::PrivateChatReq, line);
    settle();
}

engine::Node* SocialTest::chatPart(ChatBox::Tag tag)
{
    const ChatBox* box = shown<ChatBox>();
    if (!box)
        throw std::runtime_error("no chat box is open");
    // The box's first child is the dialog, and the tagged parts are its direct children.
    return box->children().front()->child(tag);
}

std::string SocialTest::chatInput()
{
    return dynamic_cast<engine::TextField&>(*chatPart(ChatBox::kInput)).text();
}

std::string SocialTest::chatLines()
{
    auto& list = dynamic_cast<RichTextUI&>(*chatPart(ChatBox::kMessageList));
    // Lays out the pieces first, because the loop reads them as the list's children.
    list.formatText();
    std::string lines;
    for (const engine::Ref<engine::Node>& piece : list.children()) {
        if (const auto* label = dynamic_cast<engine::Label*>(piece.get()))
            lines += label->text();
        else if (dynamic_cast<engine::Sprite*>(piece.get()))
            lines += '*';
    }
    return lines;
}

void SocialTest::write(const std::string& text)
{
    // The tap gives the field the keyboard, without which type gives up.
    tap(chatPart(ChatBox::kInput));
    type(text);
}

engine::Node* SocialTest::inRow(int position, std::string_view name)
{
    const engine::Node* list = named("friendsListView");
    // Rows are tagged upwards from kFirstRowTag, so position 0 is the first. A missing list, row
    // or part gives null.
    const engine::Node* row = list ? list->child(social::FriendListView::kFirstRowTag + position) : nullptr;
    return row ? row->find(name) : nullptr;
}

bool SocialTest::isShopInFront()
{
    // Climbs from the frontmost node through its parents, since that node is usually some part
    // deep inside a dialog. At least one node must be shown.
    const engine::Node* front = shownNodes().back();
    while (front && !dynamic_cast<const ShopScreen*>(front))
        front = front->parent();
    return front != nullptr;
}

std::vector<std::string> SocialTest::storedFriends()
{
    // Has to stay open while the query below runs, although the query does not mention it.
    const tools::db::OpenDatabase database(app::globalData().databasePath());
    std::vector<std::string> names;
    tools::db::DBUtil::getDataInfo("select username from " + tools::db::quoteName(friends_table::name()), names);
    return names;
}

} // namespace e2e
