// The ways into a room and out of it, other than the ordinary one.
#include "engine/audio/Audio.h"
#include "game/app/Notifications.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/view/UILuckyDraw.h"
#include "game/hall/view/RoomHallLayer.h"
#include "protoc/CLIENT_BUYU_QUIT.pb.h"
#include "protoc/CLIENT_ENTER_ROOM_VERIFY.pb.h"
#include "protoc/CLIENT_VERSION_MANAGER.pb.h"
#include "server/World.h"
#include "tests/e2e/harness/TableTest.h"

namespace e2e {
namespace {

using namespace com_protocol;
using namespace fish;

class TableSession : public TableTest {
protected:
    /// Waits for a box with that text, and confirms it.
    void acknowledge(const std::string& text)
    {
        waitUntil([text] { return boxText() == text; });
        runFor(0.5);
        tapOk();
    }
};

TEST_F(TableSession, OutgrowingTheRoomMovesThePlayerToTheNext)
{
    // One coin below the ceiling, so that the first good catch goes beyond it.
    rules.startGold = rules.rooms[0].maxGold - 1;
    sitDown();
    catchFish(spawn(9));
    acknowledge(tableTexts().beyongRoomCoinUpTip);
    // The second request comes from the confirmed box itself, without another choice in the room
    // list.
    waitUntil([this] { return requestCount(room_msg::EnterTableReq) == 2; });
    settle();
    waitForTable();
    EXPECT_EQ(dataCenter().getRoomRate(), static_cast<int>(rules.rooms[1].rate));
    catchFish(spawn(9));
    expectGoldAsOnServer();
}

TEST_F(TableSession, AfterARefusalTheTableStaysOutOfTheLobbysBusiness)
{
    constexpr int kSessionExpired = 3005;
    openRoomList();
    answerWith(room_msg::VerifyReq, message<ClientEnterRoomVerifyRsp>("result: 3005"));
    chooseRoom();
    acknowledge(app::globalData().getErrorText(kSessionExpired));
    // The game's model outlives the refusal, so late calls can still reach its handler.
    ASSERT_TRUE(g_fish.getModelMgr());

    const std::string lobbyMusic = engine::audio().currentMusic();
    const std::size_t onScreen = engine::director().scene()->children().size();
    IFish_UIHandler& table = *tableModel().GetUIHandler();
    table.OpenVoice();
    table.ClickOpenOnlineService();
    table.OpenLoginDialog();
    // None of the three calls may change the lobby's music or add anything to its scene, as no
    // table is on the screen.
    EXPECT_EQ(engine::audio().currentMusic(), lobbyMusic);
    EXPECT_EQ(engine::director().scene()->children().size(), onScreen);
}

TEST_F(TableSession, ARoomThatDoesNotVerifyEndsTheGame)
{
    openRoomList();
    // With no answer to the verification, the client has to give up by itself and quit once the
    // box is confirmed.
    ignore(room_msg::VerifyReq);
    chooseRoom();
    acknowledge(tableTexts().loginValidFailed);
    EXPECT_TRUE(engine::director().isQuitting());
}

TEST_F(TableSession, ARoomThatGivesNoSeatCanBeTriedAgain)
{
    openRoomList();
    ignore(room_msg::EnterTableReq);
    // The second round shows that a failed attempt leaves nothing behind that blocks the next.
    // Each attempt sends exactly one request and returns to the room list.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        chooseRoom();
        acknowledge(tableTexts().LoginFail);
        EXPECT_EQ(requestCount(room_msg::EnterTableReq), attempt);
        EXPECT_FALSE(tableModel().GetRoomSession()->IsValid());
        EXPECT_TRUE(shown<hall::RoomHallLayer>());
    }
}

TEST_F(TableSession, ASeatAskedForFromTheSceneMustComeInTime)
{
    sitDown();
    ignore(room_msg::EnterTableReq);
    // Asks for a seat while already at a table. The first of the two requests counted below is the
    // one from sitDown().
    engine::post(notify::kClickBeginGame);
    runFor(1.5);
    EXPECT_EQ(requestCount(room_msg::EnterTableReq), 2);
    waitUntil([] { return engine::director().isQuitting(); }, 1);
}

TEST_F(TableSession, OnlyTheCurrentVersionGoesOnToTheVerification)
{
    sitDown();
    ignore(room_msg::VerifyReq);
    const std::string version = app::globalData().m_globalConfig.version;
    // Prepares the server's reply and starts the version check by hand, so each case can run at
    // the same table.
    const auto check = [this](int kind, const std::string& newest) {
        answerWith(room_msg::VersionCheckReq,
                   message<ClientCheckVersionRsp>("flag: " + std::to_string(kind) + " new_version: '" + newest +
                                                  "' new_file_url: 'https://example.org/new'"));
        tableModel()._VersionCheck();
        runFor(0.5);
    };
    // Flag 1 with a newer version offers an update that may be declined: cancelling neither quits
    // nor verifies. The count of 1 below comes from sitDown().
    check(1, "99");
    EXPECT_EQ(lastRequest<ClientCheckVersionReq>(room_msg::VersionCheckReq).cur_version(), version);
    EXPECT_EQ(boxText(), tableTexts().versionUpdateTips2);
    tapCancel();
    EXPECT_EQ(requestCount(room_msg::VerifyReq), 1);

    // The versions are equal, so the check goes straight on to a second verification.
    check(0, version);
    EXPECT_EQ(requestCount(room_msg::VerifyReq), 2);

    // Flag 0 with a newer version makes the update a condition, so cancelling it quits the game.
    check(0, "99");
    EXPECT_EQ(boxText(), tableTexts().versionUpdateTips1);
    EXPECT_FALSE(engine::director().isQuitting());
    tapCancel();
    EXPECT_TRUE(engine::director().isQuitting());
}

TEST_F(TableSession, LeavingInTheMiddleOfALuckyDrawBringsTheLobbysMusicBack)
{
    openRoomList();
    const std::string lobbyMusic = engine::audio().currentMusic();
    // Without this, silence before and after would pass as the right music.
    ASSERT_NE(lobbyMusic, "");
    sitDown();
    // Opens the draw directly, with no task finished, and it is still open when the player leaves.
    modelObserver().popTaskLuckyDraw(enTaskMode_open);
    ASSERT_TRUE(shown<UILuckyDraw>());
    leaveTable();
    EXPECT_EQ(engine::audio().currentMusic(), lobbyMusic);
}

TEST_F(TableSession, LeavingNeedsNoAnswer)
{
    sitDown();
    // The table must be taken down even if the server never confirms that the player has left.
    ignore(room_msg::QuitReq);
    leaveTable();
    EXPECT_FALSE(g_fish.getViewMgr());
}

TEST_F(TableSession, APlayerWhoIsPutOutReadsWhyBeforeTheLobbyReturns)
{
    rules.minRobots = rules.maxRobots = 1; // which must fall silent meanwhile
    sitDown();
    push(room_msg::ForceQuitNotify, message<ClientPlayerQuitNotify>(R"(info: "Idle for too long")"));
    // Three seconds without a tap must not bring the lobby back. Only the confirmation does.
    runFor(3);
    EXPECT_FALSE(shown<hall::RoomHallLayer>());
    acknowledge("Idle for too long");
    waitFor<hall::RoomHallLayer>();
}

TEST_F(TableSession, ALostConnectionEndsTheGameOnOk)
{
    sitDown();
    stopServer();
    waitUntil([] { return !boxText().empty(); });
    // Losing the connection does not quit by itself, so the player has time to read the box.
    EXPECT_FALSE(engine::director().isQuitting());
    runFor(0.5);
    tapOk();
    EXPECT_TRUE(engine::director().isQuitting());
}

} // namespace
} // namespace e2e
