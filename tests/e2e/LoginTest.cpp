// From launch to the main screen, and the ways in which that goes wrong.
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "game/app/App.h"
#include "game/game_platform/StoredAccount.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/view/FishHallLayer.h"
#include "game/hall/view/LoginLayer.h"
#include "game/tools/db/DBUtil.h"
#include "game/tools/encryption/My_Md5.h"
#include "game/tools/ui/WaitNetLayer.h"
#include "protoc/BUSINESS_OVERSEAS_NOTIFY.pb.h"
#include "protoc/CLIENT_GET_LOGIN_LIST.pb.h"
#include "protoc/CLIENT_VERSION_MANAGER.pb.h"
#include "protoc/LOGINSRV_LOGIN.pb.h"
#include "server/World.h"
#include "server/net/Frame.h"
#include "server/net/Network.h"
#include "tests/e2e/harness/GameTest.h"

namespace e2e {
namespace {

using hall::texts;
using testing::ElementsAre;

// Plays the client against a test server from launch to the main screen, and through what can stop
// it on the way. A test first arranges the server, the configuration or the stored account, then
// launches, because the login starts without any further input. Failures and questions surface as
// message boxes, so the tests wait for a box, compare its text and answer it with OK or Cancel.
// Request counts then show how far the client got, and the hall model shows whether a session is
// left. The constant is the key under which the client looks up the text for a refused password.
constexpr int kWrongPassword = 3018;

class LoginTest : public GameTest {
protected:
    void waitForBox()
    {
        waitUntil([] { return !boxText().empty(); });
    }

    // Takes the password in plain text and stores the digest made by the game's own function, so
    // that what the client sends for the same password can match.
    void createAccount(const std::string& username, const std::string& nickname, const std::string& password)
    {
        server().call([&](server::World& world) {
            world.createAccount(username, nickname, tools::encryption::passwordDigest(password));
        });
    }

    // Registers the answer before it launches, since the launch is what triggers the version
    // check. It therefore replaces launch() in a test, and returns with the question on screen:
    // versionUpdateTips2 when forced, versionUpdateTips1 when not.
    void offerNewVersion(bool forced)
    {
        com_protocol::ClientCheckVersionRsp answer;
        answer.set_flag(forced);
        answer.set_new_version("9.9.9");
        answer.set_new_file_url("https://example.com/new");
        answerWith(lobby_msg::VersionCheckReq, answer);
        launch();
        waitForBox();
    }

    // Posts the notification directly instead of filling in a form. It returns whether or not the
    // login succeeded, so the caller has to check the outcome.
    void changeUser(const std::string& username, const std::string& password)
    {
        engine::post(hall::notify::kChangeUserLogin, {username, password});
        settle();
    }
};

TEST_F(LoginTest, FirstLaunchShowsTheSplashAndLogsInByDevice)
{
    launch();
    runFor(1);
    screenshot("splash");
    runFor(1.3f);
    // At 1 + 1.3 = 2.3 seconds the splash still holds the login back, so the version check has not
    // gone out.
    EXPECT_EQ(requestCount(lobby_msg::VersionCheckReq), 0);

    logIn();
    EXPECT_FALSE(shown<hall::LoginLayer>());
    EXPECT_EQ(stored_account::loginName(), kPlayer);
    EXPECT_TRUE(showsText(app::globalData().getNickName()));
    EXPECT_TRUE(showsText("10000"));
    EXPECT_EQ(app::globalData().getItemNum(enItemsType_flower), 5);
    EXPECT_EQ(app::globalData().getItemNum(enItemsType_lockBullet), 5);
    // One datagram came in: the directory's answer with the login address.
    EXPECT_EQ(log.count("udp OnRecv ip:127.0.0.1"), 1);
    EXPECT_EQ(lastRequest<com_protocol::GetOverseasNotifyReq>(lobby_msg::AdNoticeReq).click_point(), 1u);
    {
        const tools::db::OpenDatabase database(app::globalData().databasePath());
        EXPECT_TRUE(tools::db::DBUtil::tableIsExist("friends_guest1001"));
    }

    runFor(30); // longer than the keep-alive's time-out
    EXPECT_EQ(boxText(), "");
    screenshot("main");
}

TEST_F(LoginTest, SecondLaunchUsesTheStoredName)
{
    // Runs in a child process. std::_Exit skips destructors and exit handlers, so the fixture is
    // not torn down there, and HasFailure() becomes the exit code: 0 if all went well, 1 if an
    // expectation failed.
    const auto firstLaunch = [this] {
        logIn();
        shutDown();
        std::_Exit(HasFailure());
    };
    // The child's memory is gone afterwards, so the login below can only know the name from what
    // the child stored outside it.
    ASSERT_EXIT(firstLaunch(), testing::ExitedWithCode(0), "");

    logIn();
    EXPECT_EQ(app::globalData().getLoginName(), kPlayer);
    EXPECT_EQ(requestCount(lobby_msg::DeviceUsernameReq), 0);
}

TEST_F(LoginTest, TheDirectorysAnswerGoesBeforeTheConfiguredAddress)
{
    startServer();
    // With no configured address left, only the directory can supply one.
    configure("ip", "");
    logIn();
}

TEST_F(LoginTest, WithoutADirectoryTheConfiguredAddressServes)
{
    startServer();
    configure("udpServerPort", std::to_string(server().ports().login)); // nobody takes datagrams there
    logIn();
    // No datagram arrived, so the login must have used the configured address.
    EXPECT_EQ(log.count("udp OnRecv"), 0);
}

TEST_F(LoginTest, AHalfReadableDirectoryAnswerIsNotFollowed)
{
    com_protocol::ClientGetLoginListRsp list;
    list.add_login_info_list()->set_ip(server::kWireAddress); // the port and the rest are missing
    // The partial variant is needed because the message lacks required fields, which the normal
    // serialisation does not accept.
    const std::string answer = server::Frame::data(directory_msg::LoginListRsp, list.SerializePartialAsString());
    server::Network directory;
    startServer();
    configure("udpServerPort", std::to_string(directory.answerDatagrams(0, [&](auto) { return answer; })));
    // Declared after the directory and the answer, so it is destroyed first: its destructor
    // requests the stop, the callback ends run(), and the thread is joined before anything it uses
    // goes away.
    const std::jthread serving([&](std::stop_token token) {
        const std::stop_callback stopping(token, [&] { directory.stop(); });
        directory.run();
    });

    logIn();
    // The answer was rejected once, and the login still succeeded through the configured address.
    EXPECT_EQ(log.takeErrors("ParseFromArray"), 1);
}

TEST_F(LoginTest, ATextThatIsMissingLeavesTheLaterOnesEmpty)
{
    std::string file = *engine::files::read(package / "hall/config/string.xml");
    // The lengths 6 and 7 are those of the two tags. If a tag were not in the file, find would
    // return npos and replace would throw.
    file.replace(file.find("<tips>"), 6, "<oops>");
    file.replace(file.find("</tips>"), 7, "</oops>");
    package.write("hall/config/string.xml", file);
    logIn();
    EXPECT_EQ(log.takeErrors("Ele=nullptr"), 1);
    EXPECT_EQ(log.takeErrors("<tips>"), 1);
    // This text is read before the missing one and keeps its value; player is read after it and
    // stays empty.
    EXPECT_NE(texts().rmbflag, "");
    EXPECT_EQ(texts().player, "");
}

TEST_F(LoginTest, AWrongPasswordIsExplainedAndTheRightOneThenWorks)
{
    createAccount("ann", "Annie", "right");
    // Has to be stored before the launch, which logs in with it unasked.
    rememberAccount("ann", "wrong");
    launch();
    waitForBox();
    EXPECT_EQ(boxText(), app::globalData().getErrorText(kWrongPassword));
    EXPECT_FALSE(hall::model().hasValidSession());
    screenshot("wrong-password");
    tapOk();

    changeUser("ann", "right");
    waitForText("Annie");
}

TEST_F(LoginTest, WithoutAServerThePlayerIsToldWhatToDoAndCanQuit)
{
    log.allow("connect");
    stopServer();
    launch();
    waitForBox();
    EXPECT_EQ(boxText(), texts().LoginFail);
    EXPECT_FALSE(shown<tools::ui::WaitNetLayer>());
    screenshot("no-server");
    tapOk();

    // The first OK only dismissed the failure notice. Back now raises the quit question, and the
    // second OK confirms it.
    pressBack();
    tapOk();
    EXPECT_TRUE(engine::director().isQuitting());
    log.takeErrors("net closed"); // the exit's advertisement notice
}

TEST_F(LoginTest, NoAddressAtAllCountsAsAFailedConnect)
{
    stopServer();
    configure("ip", "");
    launch();
    waitForBox();
    EXPECT_EQ(boxText(), texts().LoginFail);
    // The box is the same as for a refused connection; only the log tells the two apart.
    EXPECT_EQ(log.takeErrors("no login server"), 1);
}

TEST_F(LoginTest, AnUnansweredLoginTimesOut)
{
    // The request still arrives and is counted, but gets no answer.
    ignore(lobby_msg::LoginReq);
    launch();
    waitUntil([this] { return requestCount(lobby_msg::LoginReq) == 1; });
    screenshot("logging-in");
    EXPECT_TRUE(shown<tools::ui::WaitNetLayer>());
    waitForBox();
    EXPECT_EQ(boxText(), texts().loginValidFailed);
    EXPECT_FALSE(hall::model().hasValidSession());
}

TEST_F(LoginTest, AServerThatGoesAwayEndsTheGame)
{
    logIn();
    stopServer();
    waitForBox();
    EXPECT_EQ(boxText(), texts().connecterror);
    tapOk();
    EXPECT_TRUE(engine::director().isQuitting());
}

TEST_F(LoginTest, AForcedUpdateDownloads)
{
    offerNewVersion(true);
    EXPECT_EQ(boxText(), texts().versionUpdateTips2);
    screenshot("forced-update");
    tapOk();
    EXPECT_THAT(openedUrls, ElementsAre("https://example.com/new"));
    // A forced update stops the login altogether, even after the download page was opened.
    EXPECT_EQ(requestCount(lobby_msg::LoginReq), 0);
}

TEST_F(LoginTest, DecliningAForcedUpdateQuits)
{
    offerNewVersion(true);
    tapCancel();
    EXPECT_TRUE(engine::director().isQuitting());
}

TEST_F(LoginTest, DecliningAnOptionalUpdateLogsIn)
{
    offerNewVersion(false);
    EXPECT_EQ(boxText(), texts().versionUpdateTips1);
    tapCancel();
    waitFor<hall::FishHallLayer>();
}

TEST_F(LoginTest, QuittingAsksFirstAndLogsOut)
{
    logIn();
    pressBack();
    EXPECT_EQ(boxText(), texts().isquitgame);
    screenshot("quit");
    tapCancel();
    EXPECT_FALSE(engine::director().isQuitting());
    // Cancelling must leave the player logged in, so the logout is sent only after the OK below.
    EXPECT_EQ(requestCount(lobby_msg::LogoutNotify), 0);

    pressBack();
    tapOk();
    EXPECT_TRUE(engine::director().isQuitting());
    EXPECT_EQ(requestCount(lobby_msg::LogoutNotify), 1);
}

TEST_F(LoginTest, ALoginElsewhereReturnsToTheLoginLayer)
{
    logIn();
    com_protocol::ClientRepeatLoginNotify notice;
    notice.set_username(kPlayer);
    push(lobby_msg::RepeatLoginNotify, notice);
    EXPECT_EQ(boxText(), texts().ForceQuit);
    tapOk();
    runFor(5);
    EXPECT_TRUE(shown<hall::LoginLayer>());
    EXPECT_FALSE(shown<hall::FishHallLayer>());
    // The one check is from the first login. A second would mean that the login layer had started
    // logging in again by itself.
    EXPECT_EQ(requestCount(lobby_msg::VersionCheckReq), 1);
}

TEST_F(LoginTest, AChangeOfUserShowsAndRemembersTheNewAccount)
{
    logIn();
    createAccount("ann", "Annie", "top secret");
    changeUser("ann", "top secret");
    EXPECT_TRUE(showsText("Annie"));
    EXPECT_EQ(stored_account::loginName(), "ann");
    EXPECT_EQ(stored_account::password(), "top secret");
    // The stored account gives the password back in plain text, but the settings must not contain
    // it readably.
    EXPECT_THAT(engine::settings().getString("password"), Not(testing::HasSubstr("secret")));

    // Kept only to compare addresses: changing to the user who is already logged in must keep the
    // same session object.
    const auto* session = hall::model().GetSession().get();
    changeUser("ann", "top secret");
    EXPECT_EQ(hall::model().GetSession().get(), session);
    EXPECT_TRUE(hall::model().hasValidSession());
    EXPECT_FALSE(hall::model().GetDataCenter().getChangeUserLoginSession());
}

TEST_F(LoginTest, AChangeOfUserThatGetsNowhereLeavesNoSessionBehind)
{
    logIn();
    // Must be a reference to the model's slot, because the checks below follow it as it is filled
    // and emptied again.
    const auto& slot = hall::model().GetDataCenter().getChangeUserLoginSession();
    ignore(lobby_msg::LoginReq);
    changeUser("ann", "x");
    EXPECT_TRUE(slot);
    // Long enough for the unanswered attempt to be given up, which empties the slot and clears the
    // flag.
    runFor(2.5f);
    EXPECT_FALSE(slot);
    EXPECT_FALSE(hall::model().GetDataCenter().m_changingUser);

    log.allow("connect");
    stopServer();
    changeUser("ann", "x");
    EXPECT_EQ(boxText(), texts().LoginFail);
    EXPECT_FALSE(slot);
}

TEST_F(LoginTest, RegistrationChecksTheFormAndCreatesTheAccount)
{
    ignore(lobby_msg::VersionCheckReq); // keeps the login layer up
    launch();
    runFor(4);
    const std::string longest(32, 'a');
    // The limit is 32 characters for both names: 33 are refused, and the last case shows that
    // exactly 32 pass. The password comparison is case-sensitive.
    const std::pair<hall::UI_ClickRegister, std::string> cases[] = {
        {{"bob", "", "secret", "secret"}, texts().HaveNoFillIn},
        {{longest + "a", "Bob", "secret", "secret"}, texts().UsernameMaxLimit},
        {{"bob", longest + "a", "secret", "secret"}, texts().NicknameMaxLimit},
        {{"bob", "Bob", "secret", "Secret"}, texts().PasswordNotSame},
        {{longest, "Bob", "secret", "secret"}, "register success"},
    };
    for (const auto& [form, text] : cases) {
        engine::post(hall::notify::kRegisterUser, form);
        settle();
        EXPECT_EQ(boxText(), text);
    }
    // Of the five forms only the valid one reaches the server; the others are stopped in the
    // client.
    EXPECT_EQ(requestCount(lobby_msg::RegisterReq), 1);
}

} // namespace
} // namespace e2e
