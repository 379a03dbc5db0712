// The main screen and the room list, and the hand-over to a game and back.
#include "engine/audio/Audio.h"
#include "game/app/App.h"
#include "game/app/NativeEntries.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/view/FishHallLayer.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/LoginLayer.h"
#include "game/hall/view/RoomHallLayer.h"
#include "protoc/LOGINSRV_GET_HALL.pb.h"
#include "protoc/PERSON_PROPERTY_NOTIFY.pb.h"
#include "tests/e2e/harness/GameTest.h"

namespace e2e {
namespace {

namespace notify = hall::notify;
using testing::ElementsAre;

/// Takes the place of the table game, and only notes what the lobby asks of it.
class FakeGame : public app::IGameStarter {
public:
    // The lobby picks the game by this number. useFakeGame sets the same one in the model, and
    // without that the rooms would not be handed to this class.
    static constexpr int kId = 7;
    FakeGame() : IGameStarter(kId) {}

    void unload_game() override { ++unloads; }
    // A player thrown out leaves by the same notification as one who goes by choice, with only the
    // reason being different.
    void kickOutGame(enBackSeason reason) override { engine::post(notify::kGameBackToHall, reason); }

    std::vector<int> roomsEntered;
    int unloads = 0;

private:
    void _run() override {}
    bool _init(const std::string&, int, int roomId, const std::string&) override
    {
        // Room ids are kept in the order of entry, so a test can check both which rooms were
        // chosen and that no others were.
        roomsEntered.push_back(roomId);
        // Reporting success lets the lobby treat the table as running.
        return true;
    }
};

class LobbyTest : public GameTest {
protected:
    /// Lets the lobby hand its rooms to `game`.
    void useFakeGame() { hall::model().GetDataCenter().m_gameInfo.id = FakeGame::kId; }

    void leaveTable(enBackSeason reason)
    {
        // No table really runs here, so the flag is raised by hand. The tests can then see that
        // the return to the lobby clears it.
        app::globalData().m_inGame = true;
        engine::post(notify::kGameBackToHall, reason);
        settle();
    }

    FakeGame game;
};

TEST_F(LobbyTest, TheRoomListShowsTheServersRoomsAndLeadsBack)
{
    openRoomList();
    screenshot("rooms");
    EXPECT_FALSE(shown<hall::FishHallLayer>());
    EXPECT_THAT(shownTexts(named("room1Btn")), testing::IsSupersetOf({"10", "1k-100k"}));
    // The last room has no upper limit to show, so its range ends in dots.
    EXPECT_THAT(shownTexts(named("room4Btn")), testing::IsSupersetOf({"1000", "500k-..."}));
    // Rooms are counted from 0 here, so index 2 is the third card.
    EXPECT_EQ(app::jniGetRoomName(2), "200");
    EXPECT_EQ(engine::audio().currentMusic(), "sounds/RoomBackMusic.mp3");

    tap("backBtn");
    EXPECT_TRUE(shown<hall::FishHallLayer>());
    EXPECT_FALSE(shown<hall::RoomHallLayer>());
    EXPECT_EQ(engine::audio().currentMusic(), "sounds/HallBackMusic.mp3");
}

TEST_F(LobbyTest, ARoomNeedsToExistAndTheGoldForIt)
{
    rules.rooms.resize(3);
    // The gold equals the second room's minimum, enough for that room but not for the third. With
    // three rooms left, the fourth card has nothing to show.
    rules.startGold = rules.rooms[1].minGold;
    openRoomList();
    useFakeGame();
    EXPECT_THAT(shownTexts(named("room4Btn")), testing::IsEmpty());

    tap("room4Btn");
    EXPECT_EQ(boxText(), "no open this room!!!");
    // The message has no button to tap, so it gets time to go away before the next card is tried.
    runFor(2.5f);

    tapText("20k-500k"); // exactly the minimum, and on the card's info panel
    EXPECT_THAT(game.roomsEntered, ElementsAre(102));
    // The game reports its failure after the room was entered. The player reads the game's own
    // text and no longer counts as being at a table.
    game.init_failed("The table is full");
    EXPECT_EQ(boxText(), "The table is full");
    EXPECT_FALSE(app::globalData().m_inGame);
    settle();
    tapOk();

    tap("room3Btn");
    EXPECT_EQ(boxText(), hall::texts().noCoins);
    // Only the request matters here, so the shop's data is not delivered.
    ignore(lobby_msg::MallConfigReq);
    tapOk();
    EXPECT_EQ(requestCount(lobby_msg::MallConfigReq), 1);
    // The refused third room never reached the game; the one entry is still the second room from
    // before.
    EXPECT_EQ(game.roomsEntered.size(), 1u);
}

TEST_F(LobbyTest, RoomsOfOtherGamesAreLeftOut)
{
    logIn();
    com_protocol::ClientGetHallRsp answer;
    answer.set_result(0);
    answer.mutable_hall_info()->set_id(1);
    // The room of the other type comes first. If it were merely hidden and still counted, index 0
    // would give 502 instead of 501 and index 1 would exist.
    for (const int type : {2, 1}) {
        auto& room = *answer.mutable_hall_info()->add_rooms();
        room.set_type(type);
        room.set_id(500 + type);
        room.set_name("5");
        room.set_ip(0), room.set_port(1), room.set_rule(0), room.set_rate(5);
        room.set_current_persons(0), room.set_max_persons(4);
        room.set_limit_game_gold(0), room.set_limit_up_game_gold(9);
    }
    push(lobby_msg::RoomListRsp, answer);
    EXPECT_EQ(app::jniGetRoomID(0), 501);
    EXPECT_FALSE(app::jniHaveRoom(1));
}

TEST_F(LobbyTest, TheReasonForLeavingATableChoosesTheScreen)
{
    logIn();
    useFakeGame();
    // Logging out comes last because it ends the session that the other three cases still need.
    const std::pair<enBackSeason, hall::enLoginLayerType> cases[] = {
        {enBackSeason_quit, hall::enLoginLayerType_roomList},
        {enBackSeason_changeUser, hall::enLoginLayerType_main},
        {enBackSeason_forcedOut, hall::enLoginLayerType_roomList},
        {enBackSeason_logout, hall::enLoginLayerType_login},
    };
    for (const auto& [reason, screen] : cases) {
        leaveTable(reason);
        EXPECT_EQ(hall::observer().onGetCurLayerType(), screen) << reason;
        EXPECT_FALSE(app::globalData().m_inGame);
    }
    EXPECT_EQ(game.unloads, 4);
    // Only the logout tells the server; the other reasons keep the session.
    EXPECT_EQ(requestCount(lobby_msg::LogoutNotify), 1);
    EXPECT_FALSE(hall::model().GetSession());

    // The same reason led to the room list above. Without a session it leads to the login screen.
    leaveTable(enBackSeason_quit);
    EXPECT_TRUE(shown<hall::LoginLayer>());
    EXPECT_EQ(log.takeErrors("session=nullptr"), 1); // the advertisement notice
}

TEST_F(LobbyTest, OutgrowingARoomEntersTheFirstThatFits)
{
    logIn();
    useFakeGame();
    // Both limits are strict: 100000 is the first room's maximum, 500000 the second's and the last room's minimum.
    for (const std::int64_t amount : {100'000LL, 500'000LL, 9'000'000'000LL, 100LL}) {
        app::globalData().setPropNum(amount, enPropNumType_gold, false);
        leaveTable(enBackSeason_coinLimit);
    }
    EXPECT_THAT(game.roomsEntered, ElementsAre(102, 103, 104));
}

TEST_F(LobbyTest, BothScreensFollowThePlayersData)
{
    com_protocol::PersonPropertyNotify changes;
    // The unknown id 6 comes first, so the test also shows that rejecting it does not stop the
    // changes behind it.
    for (const auto& [id, change] : {std::pair{6, 1}, {0, -500}, {1, 3}}) {
        auto& property = *changes.add_property();
        property.set_attribute_id(id);
        property.set_change_count(change);
    }
    // Runs once on each screen. The 500 taken each time add up, so the gold reads 9500 on the main
    // screen and 9000 in the room list.
    const auto check = [&](const std::string& screen, const std::string& goldAfter) {
        SCOPED_TRACE(screen);
        push(lobby_msg::PropertyChangeNotify, changes);
        EXPECT_EQ(log.takeErrors("propId >= enPropNumType_max"), 1);
        EXPECT_TRUE(showsText(goldAfter));

        // A screen starts without either mark. In the second round this also shows that the room
        // list does not begin with those set on the main screen.
        EXPECT_FALSE(named("unreadMark") || named("freeGetBtn"));
        engine::post(notify::kHallHaveNewMsg, true);
        engine::post(notify::kShowOrHideFreeGetBtn, true);
        EXPECT_TRUE(named("unreadMark") && named("freeGetBtn"));

        engine::post(notify::kAddRaseMessage, {{{"A whale <e>1001 was caught!", engine::kWhite}}});
        EXPECT_TRUE(showsText("A whale"));

        // Changing the stored name alone is not enough; the notification makes the screen read it
        // again.
        app::globalData().setNickName("The captain of the " + screen);
        engine::post(notify::kPlayerInfoChanged);
        EXPECT_TRUE(showsText("The captain of the " + screen));
        runFor(3);
        screenshot(screen + "-busy");
    };
    logIn();
    check("main", "9500");
    openRoomList();
    check("rooms", "9000");
}

TEST_F(LobbyTest, APortraitOutsideTheListGivesNoPicture)
{
    logIn();
    // These are the nearest wrong values on either side of the list, whose valid positions run
    // from 0 to its size minus 1.
    for (const std::int64_t id : {std::int64_t{-1}, std::ssize(app::globalData().m_icons)}) {
        app::globalData().setPropNum(id, enPropNumType_portrait, false);
        EXPECT_EQ(hall::dataProxy().getUserIconPath(), "");
        EXPECT_EQ(log.takeErrors("over vecIcon.size()"), 1);
    }
    // The last bad portrait is still set, so building the room list looks it up again and logs
    // both that and the missing picture.
    openRoomList();
    EXPECT_EQ(log.takeErrors("over vecIcon.size()"), 1);
    EXPECT_EQ(log.takeErrors("No find userIcon"), 1);
}

TEST_F(LobbyTest, SilenceLastsAcrossScreensUntilTheSoundIsSwitchedOn)
{
    logIn();
    engine::post(notify::kCloseVoice);
    openRoomList();
    // Entering the room list would normally start its music. The silence set on the main screen
    // has to hold here too.
    EXPECT_EQ(engine::audio().currentMusic(), "");
    engine::post(notify::kOpenVoice);
    // Switching the sound on starts the music of the screen now shown, not that of the one where
    // it was switched off.
    EXPECT_EQ(engine::audio().currentMusic(), "sounds/RoomBackMusic.mp3");
    // The volume is given in percent, so 50 becomes 0.5.
    engine::post(notify::kChangeVoiceNum, 50);
    EXPECT_FLOAT_EQ(engine::audio().musicVolume(), 0.5f);
}

TEST_F(LobbyTest, EveryButtonPostsItsCommand)
{
    // These buttons open dialogs that ask the server for data. The answers are left out because
    // only the click is tested.
    for (const auto request : {lobby_msg::MallConfigReq, lobby_msg::SigninListReq, lobby_msg::FishRateReq})
        ignore(request);
    const auto expectPost = [this](const char* button, auto command) {
        int posts = 0;
        // The subscription lives until the end of this call, so each button is counted on its own,
        // even where two of them post the same command.
        const auto watching = engine::observe(command, [&] { ++posts; });
        // Entering the current screen again rebuilds it, so no dialog from the previous button
        // covers the next one.
        hall::observer().onEnterLoginScene(hall::observer().onGetCurLayerType()); // without the last dialog
        settle();
        tap(button);
        EXPECT_EQ(posts, 1) << button;
    };
    // These buttons exist on both screens, so the same checks run once on each.
    const auto expectSharedButtons = [&] {
        expectPost("shopmallBtn", notify::kOpenShopmall);
        expectPost("addCoinBtn", notify::kOpenShopmall);
        expectPost("signinBtn", notify::kOpenSignin);
        expectPost("setBtn", notify::kOpenSet);
        expectPost("messageBtn", notify::kOpenMessage);
        expectPost("userBtn", notify::kOpenUser);
    };
    logIn();
    expectSharedButtons();
    expectPost("friendBtn", notify::kOpenFriendList);
    expectPost("serviceBtn", notify::kOpenOnlineService);
    expectPost("helpBtn", notify::kOpenHelp);
    openRoomList();
    expectSharedButtons();
    expectPost("RankingBtn", notify::kOpenRankingList);
}

} // namespace
} // namespace e2e
