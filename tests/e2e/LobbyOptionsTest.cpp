// What the lobby offers to other builds and layouts, and this package does not use.
#include "engine/app/Director.h"
#include "engine/scene/Layer.h"
#include "game/app/App.h"
#include "game/game_platform/Platform_MsgHandler.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/view/FishHallLayer.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/LoginLayer.h"
#include "game/hall/view/RoomHallLayer.h"
#include "protoc/CLIENT_VERSION_MANAGER.pb.h"
#include "protoc/LOGINSRV_LOGIN.pb.h"
#include "tests/e2e/harness/GameTest.h"

namespace e2e {
namespace {

using hall::S_PacketVersionRsp;
using hall::views;

// The tests call the code behind these options directly, or add the nodes it looks for, and then
// check what the player would see or the server would receive.
class LobbyOptionsTest : public GameTest {
protected:
    /// Gives the screen's layout a folded menu with these tags, and opens and closes it.
    void expectDropDownToFold(hall::HallScreen& screen, int menuTag, int arrowTag)
    {
        // The handler finds the menu and the arrow by their tags below the node with tag 10, so
        // plain empty nodes are enough to drive it.
        engine::Node& layout = *screen.child(10);
        engine::Node& menu = *layout.addChild(engine::makeRef<engine::Node>(), 0, menuTag);
        engine::Node& arrow = *layout.addChild(engine::makeRef<engine::Node>(), 0, arrowTag);
        // The menu starts folded, hidden and with no height, so the first click opens it and the
        // second closes it.
        menu.setVisible(false);
        menu.setScaleY(0);
        for (const bool open : {true, false}) {
            screen.click_moreBtn();
            // The menu is visible right after either click. It is shown before it unfolds, and
            // when folding it is hidden only once the movement has ended, within 0.3 seconds.
            EXPECT_TRUE(menu.isVisible());
            runFor(0.3f);
            EXPECT_EQ(menu.isVisible(), open);
            EXPECT_EQ(menu.scale().y, open ? 1 : 0);
            EXPECT_EQ(arrow.rotation(), open ? 0 : 180);
        }
    }
};

TEST_F(LobbyOptionsTest, APlatformsPictureComesBeforeTheSplash)
{
    launch();
    settle();
    engine::Scene& scene = *engine::director().scene();
    // The login layer is replaced under the same scene tag, so whatever looks it up by that tag
    // finds the one with the picture.
    scene.removeChild(hall::scene_tag::kLoginLayer);
    auto* layer = scene.addChild(hall::LoginLayer::create("hall/scene/logo.png"), 0, hall::scene_tag::kLoginLayer);
    // The reference keeps the node alive after the layer drops it, so its parent can still be
    // asked for below.
    const engine::Ref<engine::Node> picture = layer->children().front();

    runFor(5.5f);
    EXPECT_FALSE(picture->parent());
    // After 5.5 seconds the picture is gone but the version check has not been sent; the usual
    // start only follows then.
    EXPECT_EQ(requestCount(lobby_msg::VersionCheckReq), 0);
    waitFor<hall::FishHallLayer>(1);
}

TEST_F(LobbyOptionsTest, ADropDownMenuFoldsOnBothScreens)
{
    logIn();
    expectDropDownToFold(*shown<hall::FishHallLayer>(), 43, 40);
    openRoomList();
    expectDropDownToFold(*shown<hall::RoomHallLayer>(), 115, 113);
}

TEST_F(LobbyOptionsTest, TheScreensCanCheckTheVersionThemselves)
{
    logIn();
    // The server's own answer is held back, so the boxes below come from the offers made by hand.
    ignore(lobby_msg::VersionCheckReq);
    views().CheckVersion();
    settle();
    const auto request = lastRequest<com_protocol::ClientCheckVersionReq>(lobby_msg::VersionCheckReq);
    EXPECT_EQ(request.cur_version(), app::globalData().m_globalConfig.version);
    EXPECT_FALSE(request.has_device_type());

    const auto offer = [this](int kind) {
        // The offer is handed straight to the views, as if the version check had just been
        // answered.
        views().VersionCheckOut({kind, "9.9.9", "https://example.com/new"});
        runFor(0.5f);
        return boxText();
    };
    EXPECT_EQ(offer(2), "");
    EXPECT_EQ(offer(S_PacketVersionRsp::kOptional), hall::texts().versionUpdateTips1);
    // Declining an optional update goes on with a login, the second after the one at the start of
    // the test.
    tapCancel();
    EXPECT_EQ(requestCount(lobby_msg::LoginReq), 2);
    EXPECT_EQ(offer(S_PacketVersionRsp::kForced), hall::texts().versionUpdateTips2);
    tapOk();
    EXPECT_THAT(openedUrls, testing::ElementsAre("https://example.com/new"));
    offer(S_PacketVersionRsp::kForced);
    // A forced update leaves two ways out: OK opens the download address and Cancel ends the
    // program.
    tapCancel();
    EXPECT_TRUE(engine::director().isQuitting());
}

TEST_F(LobbyOptionsTest, TheModelCanLogInByDeviceAndRefreshTheRooms)
{
    launch();
    settle();
    // This starts the login without a name or password from the player, and the account is known
    // afterwards.
    static_cast<hall::Hall_UIHandler_lmp*>(hall::model().GetUIHandler())->_ReqUserLoginName();
    waitFor<hall::FishHallLayer>(1);
    EXPECT_EQ(app::globalData().getLoginName(), kPlayer);

    // The list is emptied first, so four rooms can only come from the answer to the refresh.
    hall::model().GetDataCenter().setRoomsList({});
    hall::Hall_MsgHandler()._update_room_info();
    settle();
    EXPECT_EQ(hall::dataProxy().getRoomsInfo().rooms.size(), 4u);
}

TEST_F(LobbyOptionsTest, APlatformsOwnLoginLeavesTheItemsAndAnnouncesNothing)
{
    logIn();
    // Both numbers are noted after the normal login, so the checks at the end show what the
    // platform's login adds to them.
    const int flowers = app::globalData().getItemNum(enItemsType_flower);
    const int notices = requestCount(lobby_msg::AdNoticeReq);

    com_protocol::ClientLoginRsp answer;
    answer.set_result(0);
    answer.set_session_key("from the platform");
    // The handler takes the serialized bytes of a login answer, so the message is packed first and
    // passed with its length.
    const std::string body = answer.SerializeAsString();
    Platform_MsgHandler::getInstance()->Handler_Login(body.data(), static_cast<int>(body.size()));
    settle();

    EXPECT_EQ(app::globalData().getSessionKey(), "from the platform");
    EXPECT_EQ(app::globalData().getItemNum(enItemsType_flower), flowers);
    EXPECT_EQ(requestCount(lobby_msg::AdNoticeReq), notices);
}

} // namespace
} // namespace e2e
