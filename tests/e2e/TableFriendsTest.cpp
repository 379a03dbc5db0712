/*
 * Drives friends, chat and gifts at a table, with the game's client on one side and other players,
 * played by the test over their own connections, on the other. A test seats everyone first, then
 * acts through the client's buttons or notifications and reads what reached the other player, or
 * sends as that player and reads what the client shows. Friendships are checked in up to three
 * places: on screen, in the client's stored list and in the server's accounts. Since messages
 * travel both ways, settle() or await() has to come between a cause and the check of its effect.
 */
#include "engine/ui/Button.h"
#include "game/app/App.h"
#include "game/app/Notifications.h"
#include "game/commonView/UIUserInfoDialog.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/module/message/Message_ViewManage.h"
#include "game/games/fish/view/UILayer.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/module/friends/FriendDialogs.h"
#include "game/module/shopmall/ShopScreen.h"
#include "tests/e2e/harness/SocialTest.h"

namespace e2e {
namespace {

using namespace com_protocol;
using fish::UIMenuLayer;
using social::ChatBox;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TableFriendsTest : public SocialTest {
protected:
    // Brings another player to the table. The scene is reported ready only after sitting down, and
    // settle() lets the client take notice before the test goes on. The returned player's
    // connections are what the test speaks through.
    server::Player seat(const std::string& nickname)
    {
        server::Player player = meet(nickname);
        player.sit();
        player.reportSceneReady();
        settle();
        return player;
    }

    static engine::Node* messageButton()
    {
        return tagged({fish::scene_tag::kMenuLayer, UIMenuLayer::kRightBar, UIMenuLayer::kMessages});
    }
    // Tells whether something new has come in; opening the chat on the system tab clears it.
    static bool isMarkedUnread() { return messageButton()->child(UIMenuLayer::kMessageMark)->isVisible(); }

    // Opens the chat from the table's side bar, waits half a second and then changes to the tab
    // whose button has the given name.
    void openChat(const char* tab)
    {
        tap(messageButton());
        runFor(0.5);
        tap(tab);
    }

    void openFriends()
    {
        // Opens the list by notification instead of a button.
        engine::post(fish::notify::kOpenFriendView);
        settle();
    }

    // Goes from the name to the seat and from the seat to its bubble. The player must be sitting
    // at the table, since the seat is read without a check.
    static engine::Node* bubbleOf(const std::string& username)
    {
        return fish::tableView().uiLayer()->getTalkPaoPao(fish::dataCenter().getSeatPlayerInfo(username)->seat_id);
    }
};

TEST_F(TableFriendsTest, TwoPlayersBecomeFriendsChatGiveGoldAndPart)
{
    sitDown();
    const server::Player bob = seat("Bob");

    engine::post(app::notify::kClickAddFriend, bob.name);
    settle();
    EXPECT_EQ(bob.room->await<ClientAddFriendRetransReq>(room_msg::AddFriendRelayReq).src_username(), kPlayer);
    // A request that the player sends is no news for the player.
    EXPECT_FALSE(isMarkedUnread());
    bob.room->send(room_msg::AddFriendRelayRsp,
                   message<ClientAddFriendRetransRsp>("src_username: 'guest1001' is_add: 1"));
    // The gift follows the acceptance on the same connection, so Bob is a friend by the time it is
    // handled.
    bob.room->send(room_msg::DonateGoldReq, message<ClientFriendDonateGoldReq>("friend_username: 'guest1001'"));
    settle();
    EXPECT_THAT(storedFriends(), ElementsAre(bob.name));
    EXPECT_EQ(gold(), rules.startGold + rules.giftGold);
    expectGoldAsOnServer();
    EXPECT_TRUE(isMarkedUnread());

    openChat("systemMassageButton");
    // Both events stand in the system tab in the order in which they came. The date is left open,
    // as it changes from day to day.
    EXPECT_THAT(chatLines(), testing::MatchesRegex("Player Bob is now your friend.On .* Bob sent you 500 gold."));
    EXPECT_FALSE(isMarkedUnread());

    tap("worldMassageButton");
    write("世界<e>1005");
    tap("sendMessageButton");
    // Sent while the world tab is open, and so must not appear among its lines; it turns up in the
    // personal tab later.
    whisper(bob, "悄悄话");
    // The code for a picture in the text is read back as a star.
    EXPECT_THAT(chatLines(), testing::MatchesRegex("[^:]*: 世界\\*"));
    // Bob is reachable in the lobby and at the table, but must get the world message only once
    // over both together.
    EXPECT_EQ(bob.room->takeCount(room_msg::WorldChatNotify) + bob.lobby->takeCount(lobby_msg::WorldChatNotify), 1u);

    tap("personalMassageButton");
    EXPECT_EQ(chatLines(), "Bob: 悄悄话");
    // Touching the name in Bob's line makes him the one who gets the reply.
    tapText("Bob: ");
    write("好");
    tap("sendMessageButton");
    EXPECT_EQ(bob.room->await<ClientPrivateChatNotify>(room_msg::PrivateChatNotify).chat_content(), "好");

    tap("roomMassageButton");
    write("Hello everyone, good luck!");
    tap("sendMessageButton");
    // A message to the table closes the chat, unlike those sent on the other tabs.
    EXPECT_FALSE(shown<ChatBox>());
    EXPECT_EQ(bob.room->await<ClientTableChatNotify>(room_msg::TableChatNotify).src_username(), kPlayer);

    openFriends();
    tap(inRow(0, "sendCoinButton"));
    screenshot("table-friends");
    EXPECT_EQ(bob.room->takeCount(room_msg::DonateGoldNotify), 1u);

    engine::post(app::notify::kClickDelFriend, bob.name);
    settle();
    EXPECT_TRUE(showsText("No friends yet"));
    // Parting removes the friendship on both sides, so Bob's account is looked at too.
    EXPECT_THAT(storedFriends(), IsEmpty());
    EXPECT_THAT(server().account(bob.name).friends, IsEmpty());
}

TEST_F(TableFriendsTest, EachRequestIsAnsweredByItsOwnButtons)
{
    sitDown();
    const server::Player ann = seat("Ann");
    const server::Player bob = seat("Bob");
    // One after the other, so that Ann's request comes first in the list.
    for (const server::Player* asker : {&ann, &bob}) {
        asker->room->send(room_msg::AddFriendReq, message<ClientAddFriendReq>("dst_username: 'guest1001'"));
        settle();
    }

    openChat("systemMassageButton");
    screenshot("table-friend-requests");
    chatLines();
    // The first button found belongs to the first request, Ann's. Bob must get nothing from it.
    tap(chatPart(ChatBox::kMessageList)->find("FriendsChat/btn_agree.png"));
    EXPECT_EQ(ann.room->await<ClientAddFriendRsp>(room_msg::AddFriendRsp).result(), 0);

    // An answer closes the chat, so it has to be opened again for the second one.
    openChat("systemMassageButton");
    EXPECT_THAT(chatLines(), HasSubstr("Ann: you accepted"));
    // Only Bob's request still has buttons, so the name alone is enough to find the right one.
    tap("FriendsChat/btn_refuse.png");
    EXPECT_NE(bob.room->await<ClientAddFriendRsp>(room_msg::AddFriendRsp).result(), 0);
    EXPECT_THAT(storedFriends(), ElementsAre(ann.name));
}

/// By the order in which seats are given out: the game's player at the bottom, and at the top.
class BubblesTest : public TableFriendsTest, public testing::WithParamInterface<decltype(server::Rules::seatOrder)> {};
// Seats are taken from the front of the list: in the first order the player gets seat 0, Ann 3 and
// Bob 1, in the second the player gets 1, Ann 2 and Bob 0.
INSTANTIATE_TEST_SUITE_P(FromEitherSide, BubblesTest,
                         testing::Values(BubblesTest::ParamType{0, 3, 1, 2}, BubblesTest::ParamType{1, 2, 0, 3}));

TEST_P(BubblesTest, StandUprightForTwoSeconds)
{
    // Must come before anybody sits down, as it decides who gets which seat.
    rules.seatOrder = GetParam();
    sitDown();
    const server::Player beside = seat("Ann");
    const server::Player across = seat("Bob");
    beside.room->send(room_msg::TableChatReq, message<ClientTableChatReq>("chat_content: '好运 <e>1001 Good luck!'"));
    across.room->send(room_msg::TableChatReq,
                      message<ClientTableChatReq>("chat_content: 'I have to go. See you soon!'"));
    screenshot("table-bubbles-" + std::to_string(mySeat()));

    for (const std::string& speaker : {beside.name, across.name}) {
        const engine::Node* text = bubbleOf(speaker)->child(fish::Message_ViewManage::kBubbleTextTag);
        ASSERT_TRUE(text && text->isShown());
        // A point higher up in the text must also be higher on the screen; a bubble turned upside
        // down with its seat would fail.
        EXPECT_GT(text->localToWorld({0, 1}).y, text->localToWorld({0, 0}).y);
    }
    runFor(1.6f);
    EXPECT_FALSE(bubbleOf(across.name)->isVisible());

    openChat("roomMassageButton");
    // What was said in the bubble can still be read in the chat after the bubble has gone.
    EXPECT_THAT(chatLines(), HasSubstr("Ann: 好运 * Good luck!"));
    screenshot("table-chat");
}

TEST_F(TableFriendsTest, WithoutATrumpetTheShopIsOfferedAndTheNextTableStartsAfresh)
{
    // No items at all means no trumpet, which a message to the world needs.
    rules.startItems = {};
    sitDown();
    openChat("worldMassageButton");
    write("Ahoy");
    tap("sendMessageButton");
    EXPECT_EQ(boxText(), tableTexts().sonaShortageTips);
    runFor(0.5);
    tapCancel();

    // The table ends under the open box.
    push(room_msg::SystemMessageNotify, message<ClientSystemMessageNotify>("content: 'Old news' mode: 1 type: 0"));
    leaveTable();
    sitDown();
    // A sender who is not known and a date that cannot exist: the gold still counts, and the line
    // simply leaves both out.
    push(room_msg::DonateGoldNotify,
         message<ClientFriendDonateGoldNotify>("donateList { username: 'x' month: 4294967295 day: 0 gold: 7 }"));
    EXPECT_EQ(gold(), rules.startGold + 7);
    openChat("systemMassageButton");
    // The pattern has to match the whole text, so a trace of the old table's news would fail it.
    EXPECT_THAT(chatLines(), testing::MatchesRegex("On +sent you 7 gold."));
}

TEST_F(TableFriendsTest, TheShopOpensInFrontOfTheDialogsThatLeadToIt)
{
    rules.startItems = {};
    sitDown();
    const server::Player bob = seat("Bob");
    befriend(bob.name);
    openFriends();
    tap(inRow(0, "chatButton"));
    runFor(0.5);
    tap("worldMassageButton");
    write("Ahoy");
    tap("sendMessageButton");
    runFor(0.5);
    // Agreeing to the offer closes the chat and opens the shop, which has to lie over the list of
    // friends that is still open.
    tapOk();
    EXPECT_FALSE(shown<ChatBox>());
    screenshot("table-shop-over-friends");
    ASSERT_TRUE(isShopInFront());
    // Takes only the shop away, so the list beneath it can serve for the second way, through a
    // friend's profile.
    shown<ShopScreen>()->removeFromParent();

    tap(inRow(0, "iconButton"));
    screenshot("table-friend-profile");
    tap(tagged({social::kFriendProfileTag, UIUserInfoDialog::kRoot, UIUserInfoDialog::kAddCoinButton}));
    screenshot("table-shop-over-profile");
    EXPECT_TRUE(isShopInFront());
}

TEST_F(TableFriendsTest, WithoutTheDatabaseANewFriendIsKnownAllTheSame)
{
    sitDown();
    const server::Player bob = seat("Bob");
    const std::string database = app::globalData().databasePath();
    std::filesystem::remove(database);
    // A directory in place of the database file cannot be opened as a database, so each attempt to
    // store the friend fails.
    std::filesystem::create_directory(database);
    log.allow("open DB error");

    bob.room->send(room_msg::AddFriendReq, message<ClientAddFriendReq>("dst_username: 'guest1001'"));
    settle();
    openChat("systemMassageButton");
    chatLines();
    tap("FriendsChat/btn_agree.png");
    // The client shows whispers by friend, so this one proves that Bob is known in memory although
    // nothing could be stored.
    whisper(bob, "hello");
    openChat("personalMassageButton");
    EXPECT_EQ(chatLines(), "Bob: hello");
    // Makes sure that the database really did fail and the test did not pass by the ordinary way.
    EXPECT_GT(log.takeErrors("(tools::db::DBUtil::openDB(dbpath.c_str()))=false!!"), 0);
}

TEST_F(TableFriendsTest, LookingAtStrangersQuicklyBefriendsNone)
{
    sitDown();
    for (const std::string robot : {"robot1", "robot2"})
        engine::post(fish::notify::kClickOpenUser, robot);
    settle();
    EXPECT_TRUE(tagged({social::kStrangerProfileTag}));
    EXPECT_THAT(storedFriends(), IsEmpty());
}

TEST_F(TableFriendsTest, ARefusedGiftGreysNobodyLaterAndTheLobbyLeavesTheListAlone)
{
    sitDown();
    befriend("robot1");
    befriend("robot2");
    openFriends();
    // Removed on the server only: the client still lists robot1, so its gift is sent and then
    // refused.
    server().call([](server::World& world) { world.books().find(kPlayer)->friends.erase("robot1"); });

    tap(inRow(0, "sendCoinButton"));
    EXPECT_THAT(boxText(), HasSubstr("not your friend"));
    runFor(0.5);
    tapOk();
    tap(inRow(1, "sendCoinButton"));
    const auto isGrey = [](int row) { return dynamic_cast<engine::Button&>(*inRow(row, "sendCoinButton")).isGrey(); };
    // The accepted gift to robot2 greys that row alone; the refused one before it must leave
    // nothing behind that greys row 0.
    EXPECT_FALSE(isGrey(0));
    EXPECT_TRUE(isGrey(1));

    // The lobby's answer about a removal must not touch the list open at the table, so the row is
    // still there.
    push(lobby_msg::RemoveFriendRsp, message<ClientRemoveFriendRsp>("result: 0 dst_username: 'robot2'"));
    EXPECT_TRUE(inRow(1, "sendCoinButton"));
}

} // namespace
} // namespace e2e
