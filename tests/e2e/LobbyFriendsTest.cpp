/*
 * Plays the friend list and the chat box through the real interface against a test server, with
 * other players who have connections of their own. A test usually makes friends first, then taps
 * its way to a list or a chat tab, and compares what the player sees with what the other
 * connections received or what the client stored. Friends are told apart by account name while the
 * screens show nicknames, and several tests depend on that difference. The chat box gets half a
 * second to open before its parts are tapped.
 */
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "game/app/App.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/friends/CUIFriend.h"
#include "game/tools/encryption/My_Md5.h"
#include "tests/e2e/harness/SocialTest.h"

namespace e2e {
namespace {

using namespace com_protocol;
using social::ChatBox;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

using LobbyFriendsTest = SocialTest;

// The rows follow the order in which the friends were added: the offline one is row 0, Bob row 1
// and the mermaid row 2.
TEST_F(LobbyFriendsTest, TheListShowsWhereFriendsAreAndGivesGold)
{
    // Both kinds of quotes, a semicolon and a double dash would end a string or begin a comment in
    // SQL if the name were pasted into a statement. It serves as account name and nickname alike.
    const std::string hostile = "a\"b'; --";
    logIn();
    tap("friendBtn");
    EXPECT_TRUE(showsText("No friends yet"));
    screenshot("friends-none");
    tap("closeButton");

    const server::Player bob = meet("Bob");
    server::Player mei = meet("小美人鱼", 3);
    // A seated player is listed as fishing instead of being in the lobby.
    mei.sit();
    const server::Player odd = meet("A very long nickname indeed", 9999);
    // This friend is never met, so no connection exists for the account and the row reads Offline.
    befriend(hostile, hostile);
    for (const std::string& name : {bob.name, mei.name, odd.name})
        befriend(name);
    tap("friendBtn");
    EXPECT_THAT(shownTexts(named("friendsListView")),
                testing::IsSupersetOf({hostile.c_str(), "Offline", "Bob", "In the lobby", "小美人鱼", "Fishing"}));
    EXPECT_FALSE(showsText("No friends yet"));
    // An offline friend cannot be chatted with, so the row has no visible chat button.
    EXPECT_FALSE(inRow(0, "chatButton")->isVisible());

    screenshot("friends-list");
    tap(inRow(1, "sendCoinButton"));
    EXPECT_EQ(bob.lobby->takeCount(lobby_msg::DonateGoldNotify), 1u);
    // A second tap on the same row sends nothing: the request count stays at 1.
    tap(inRow(1, "sendCoinButton"));
    EXPECT_EQ(requestCount(lobby_msg::DonateGoldReq), 1);

    // The friends are known by now, so the chat box can offer those who are online.
    tap(inRow(2, "chatButton"));
    EXPECT_EQ(chatInput(), "@小美人鱼:");
    runFor(0.5);
    // The picker leaves out the offline friend, so three of the four names appear.
    tap(chatPart(ChatBox::kPickerButton));
    EXPECT_THAT(shownTexts(chatPart(ChatBox::kFriendPicker)),
                ElementsAre("Bob", "小美人鱼", "A very long nickname indeed"));
    screenshot("chat-friend-picker");

    // The friend is deleted by account name. The other three must survive in the client's store,
    // which shows that the quotes in the name did not reach beyond its own entry.
    engine::post(hall::notify::kClickDelFriend, hostile);
    settle();
    EXPECT_THAT(storedFriends(), ElementsAre(bob.name, mei.name, odd.name));
    EXPECT_FALSE(showsText(hostile));
}

// Here the difficult name is the player's own, and the stored friends of that account must still
// be written and read back.
TEST_F(LobbyFriendsTest, AnyLoginNameGetsATableOfItsOwn)
{
    const std::string hostile = "a\"b'; --";
    startServer();
    server().call([&](server::World& world) {
        // The account has to exist on the server, with its friend, before the login that follows
        // uses the remembered name and password.
        world.createAccount(hostile, "Me", tools::encryption::passwordDigest("secret")).friends = {"robot1"};
    });
    rememberAccount(hostile, "secret");
    logIn();
    EXPECT_THAT(storedFriends(), ElementsAre("robot1"));
}

TEST_F(LobbyFriendsTest, TheLastRowOfALongListIsItsOwnFriend)
{
    logIn();
    // Numbers from 100 to 299 make 200 friends with rows 0 to 199. All have three digits, so
    // sorting by name or by number gives the same order, and user299 is last either way.
    for (int i = 100; i < 300; ++i)
        befriend("user" + std::to_string(i), "Friend");
    tap("friendBtn");
    shown<engine::ListView>()->jumpToEnd();
    tap(inRow(199, "sendCoinButton"));
    // All the nicknames are equal, so only the account name in the request can tell which row was
    // meant.
    EXPECT_EQ(lastRequest<ClientFriendDonateGoldReq>(lobby_msg::DonateGoldReq).friend_username(), "user299");
}

TEST_F(LobbyFriendsTest, APrivateLineGoesToTheFriendWhoWasPickedNotToANamesake)
{
    logIn();
    // Two accounts share one nickname. Whatever is addressed by the visible name alone could reach
    // either of them.
    const server::Player first = meet("Sam");
    const server::Player second = meet("Sam");
    befriend(first.name);
    befriend(second.name);
    tap("messageBtn");
    runFor(0.5);
    tap("personalMassageButton");

    // The code <e>1003 is replaced by a face, which chatLines gives as an asterisk.
    whisper(first, "你好 <e>1003 how is the fishing today, my friend?");
    EXPECT_EQ(chatLines(), "Sam: 你好 * how is the fishing today, my friend?");
    // Tapping the sender's name in a line picks that player as the receiver of the reply.
    tapText("Sam: ");
    write("很好");
    tap(chatPart(ChatBox::kFaceButton));
    auto& pages = *shown<engine::PageView>();
    tap(pages.children()[1].get()); // the second page's mark
    runFor(0.5);
    // Three faces are tapped on the second page, yet the line that arrives carries only <e>1021
    // after the text.
    for (const char* button : {"Button1001", "Button1002", "Button1021"})
        tap(pages.page(1)->find(button));
    screenshot("chat-faces");
    tap("sendMessageButton");
    // Sending clears the text but keeps the receiver, so the next line would go to the same
    // friend.
    EXPECT_EQ(chatInput(), "@Sam:");
    EXPECT_THAT(chatLines(), HasSubstr("@Sam: 很好*"));

    tap(chatPart(ChatBox::kPickerButton));
    // The first row of the picker is the friend who was added first, so the phrase below must go
    // to the same Sam as the typed line.
    tap(chatPart(ChatBox::kFriendPicker)->find("ListView")->child(ChatBox::kFirstPickerRowTag));
    tap("commLanguageBtn");
    screenshot("chat-phrases");
    tapText("What a catch!");
    screenshot("chat-private");

    // The first Sam receives both lines, with the face as its code and without the @Sam: prefix,
    // and the second Sam receives none.
    const auto lines = first.lobby->takeAll<ClientPrivateChatNotify>(lobby_msg::PrivateChatNotify);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].chat_content(), "很好<e>1021");
    EXPECT_EQ(lines[1].chat_content(), "What a catch!");
    EXPECT_EQ(second.lobby->takeCount(lobby_msg::PrivateChatNotify), 0u);
}

TEST_F(LobbyFriendsTest, MessagesForOtherTabsAreMarkedUntilRead)
{
    logIn();
    const server::Player bob = meet("Bob");
    befriend(bob.name);
    const std::int64_t before = gold();
    // The gift is sent over Bob's connection to the player's account. It raises the gold and
    // leaves an unread message while the chat box is still closed.
    bob.lobby->send(lobby_msg::DonateGoldReq, message<ClientFriendDonateGoldReq>("friend_username: 'guest1001'"));
    settle();
    EXPECT_EQ(gold(), before + rules.giftGold);
    EXPECT_TRUE(named("unreadMark"));

    tap("messageBtn");
    // 1040 is a known face and turns into an asterisk; 9999 is not, and its code stays in the line
    // as plain text.
    bob.lobby->send(lobby_msg::WorldChatReq, message<ClientWorldChatReq>("chat_content: 'Ahoy <e>1040 <e>9999'"));
    whisper(bob, "psst");
    // The two notices differ in their mode, and only the one with mode 1 turns up among the system
    // lines.
    for (const char* notice : {"content: 'Whales ahead!' mode: 1 type: 0", "content: 'Bar only' mode: 2 type: 0"})
        push(lobby_msg::SystemMessageNotify, message<ClientSystemMessageNotify>(notice));
    EXPECT_EQ(chatLines(), "Bob: Ahoy * <e>9999");
    screenshot("chat-world");
    EXPECT_TRUE(named("havePersonaMsg") && named("haveSystemMsg"));

    tap("systemMassageButton");
    // The gift comes first because it arrived before the chat box was opened. The expression has
    // to match the whole text, so the notice with mode 2 cannot hide in it.
    EXPECT_THAT(chatLines(), MatchesRegex("On [A-Za-z]+ [0-9]+.. Bob sent you 500 gold.Whales ahead!"));
    screenshot("chat-system");
    // The lobby's mark stays as long as one tab is unread. Reading the system lines is not enough,
    // because the whisper still waits in the personal tab.
    EXPECT_TRUE(named("unreadMark"));
    tap("personalMassageButton");
    EXPECT_FALSE(named("unreadMark"));

    // Read as it arrives.
    whisper(bob, "again");
    tap("closeButton");
    EXPECT_FALSE(named("unreadMark"));
}

TEST_F(LobbyFriendsTest, AWorldLineCostsATrumpetAndWithoutOneTheShopIsOffered)
{
    // One trumpet pays for exactly one world line. The rule is set before the login, which hands
    // out the starting items.
    rules.startItems = {{server::goods::Trumpet, 1}};
    logIn();
    const server::Player bob = meet("Bob");
    befriend(bob.name);
    tap("friendBtn");
    tap(inRow(0, "chatButton"));
    runFor(0.5);
    tap("worldMassageButton");

    write("大家好");
    pressKey(engine::Key::Enter);
    EXPECT_THAT(chatLines(), HasSubstr(": 大家好"));
    // Bob gets the line over his own connection, and the sender's last trumpet is gone.
    EXPECT_EQ(bob.lobby->takeCount(lobby_msg::WorldChatNotify), 1u);
    EXPECT_EQ(app::globalData().getItemNum(enItemsType_trumpet), 0);

    write("more");
    tap("sendMessageButton");
    runFor(0.5);
    // Without a trumpet the line brings up a question. Agreeing closes the chat box and opens the
    // shop in front of the friend list.
    tapOk();
    EXPECT_FALSE(shown<ChatBox>());
    screenshot("shop-over-friends");
    EXPECT_TRUE(isShopInFront());
}

TEST_F(LobbyFriendsTest, TheNextUserSeesNothingOfTheLastOnesFriendsAndMessages)
{
    logIn();
    const server::Player bob = meet("Bob");
    const server::Player mei = meet("Mei");
    befriend(bob.name);
    // The next user's only friend is Mei, whom the first user met but did not befriend. A picker
    // with Mei alone therefore shows that the list was replaced and not merged.
    server().call([&](server::World& world) {
        world.createAccount("ann", "Annie", tools::encryption::passwordDigest("secret")).friends = {mei.name};
    });
    // Opening the list makes the client load the first user's friends, so there is something to
    // leave behind.
    tap("friendBtn");
    tap("closeButton");
    whisper(bob, "for your eyes only");
    ASSERT_TRUE(named("unreadMark"));

    // The user changes while the client keeps running, so whatever it holds in memory has to be
    // cleared at this point.
    engine::post(hall::notify::kChangeUserLogin, {"ann", "secret"});
    waitForText("Annie");
    settle();
    EXPECT_FALSE(named("unreadMark"));
    tap("messageBtn");
    runFor(0.5);
    tap("personalMassageButton");
    EXPECT_EQ(chatLines(), "");
    tap(chatPart(ChatBox::kPickerButton));
    EXPECT_THAT(shownTexts(chatPart(ChatBox::kFriendPicker)), ElementsAre("Mei"));
}

TEST_F(LobbyFriendsTest, APromptIsNotHiddenByAChatBoxOpenedFromTheList)
{
    logIn();
    const server::Player bob = meet("Bob");
    befriend(bob.name);
    tap("friendBtn");
    tap(inRow(0, "chatButton"));
    // The refusal arrives right after the tap, before the chat box has had its time to open. The
    // OK button must still be within reach afterwards, and tapping it must leave no prompt.
    push(lobby_msg::DonateGoldRsp, message<ClientFriendDonateGoldRsp>("result: 3030"));
    runFor(0.5);
    tapOk();
    EXPECT_EQ(boxText(), "");
}

TEST_F(LobbyFriendsTest, TheUnfinishedWindowShowsItsSampleRows)
{
    logIn();
    // The window is opened by a direct call. It shows five rows although the player has made no
    // friends here.
    hall::CFriendDataMgr().ClickOpenFriends();
    screenshot("friends-unfinished");
    EXPECT_EQ(shown<engine::ListView>()->children().size(), 5u);
    tap(shown<hall::CUIFriend>()->child(1)->child(9));
    EXPECT_FALSE(shown<hall::CUIFriend>());
}

} // namespace
} // namespace e2e
