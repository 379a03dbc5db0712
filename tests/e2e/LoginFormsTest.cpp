// The change-user dialog, and the forms that no screen opens: account form, registration and start menu.
#include "engine/base/Settings.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TextField.h"
#include "game/app/App.h"
#include "game/app/Notifications.h"
#include "game/commonView/LoginDialog.h"
#include "game/game_platform/StoredAccount.h"
#include "game/hall/customer_service/CCustomerService.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/view/FishHallLayer.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/LoginLayer.h"
#include "game/hall/view/LoginScene.h"
#include "game/hall/view/RegisterLayer.h"
#include "game/tools/encryption/My_Md5.h"
#include "game/tools/ui/ViewKit.h"
#include "server/World.h"
#include "tests/e2e/harness/TableTest.h"

#include <fstream>

namespace e2e {
namespace {

using engine::EditBox;
using engine::TouchPhase;
using hall::LoginLayer;

constexpr char kSecret[] = "tr0ub4dor&3";

class LoginFormsTest : public TableTest {
protected:
    void createAnn()
    {
        // The account is created on the server's side and gets the digest, not the password
        // itself.
        server().call([](server::World& world) {
            world.createAccount("ann", "Annie", tools::encryption::passwordDigest(kSecret));
        });
    }
    /// Types into the frontmost boxes, in their order.
    void fillIn(const std::vector<std::string>& texts)
    {
        const std::vector<EditBox*> boxes = allShown<EditBox>();
        ASSERT_GE(boxes.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The front boxes are the last in the list. With five boxes shown and two texts, the
            // boxes at 3 and 4 are filled and those behind them are left alone.
            EditBox* box = boxes[boxes.size() - texts.size() + i];
            // Typing adds to what a box holds, so a name filled in earlier has to go first.
            box->setText({});
            tap(box);
            type(texts[i]);
        }
    }
    /// Ends on the login layer, to which a refused login leaves the player.
    void beRefused()
    {
        // This account does not exist on the server, so the automatic login at launch is refused
        // and the dialog for another user follows the message.
        rememberAccount("nobody", "not-the-one");
        launch();
        waitUntil([] { return !boxText().empty(); });
        EXPECT_EQ(boxText(), app::globalData().getErrorText(3018));
        tapOk();
        waitFor<LoginDialog>();
    }
    LoginLayer& loginLayerWithForm()
    {
        beRefused();
        // The dialog brings edit boxes of its own, which would otherwise lie in front of the form.
        shown<LoginDialog>()->removeFromParent();
        LoginLayer& layer = *shown<LoginLayer>();
        // The layer looks for its form by tag, so the parts are added under the tags it expects.
        // They stay hidden, since the tests call the handlers instead of tapping.
        for (const int tag : {LoginLayer::kNameBoxTag, LoginLayer::kPasswordBoxTag})
            layer.addChild(EditBox::create({200, 35}, "tools/textbox.png"), 0, tag)->setVisible(false);
        layer.addChild(engine::Node::create(), 0, LoginLayer::kFormTag)
            ->addChild(engine::CheckBox::create("ui/check_off.png", "ui/check_on.png"), 0, LoginLayer::kRememberTag)
            ->setVisible(false);
        return layer;
    }
    /// Ends game and server, and searches the log and all that either has written.
    void expectNowhereInTheClear(const std::vector<std::string>& passwords)
    {
        std::filesystem::path serverData;
        // The folder has to be asked for while the server still runs, because shutDown ends it.
        server().call([&](server::World& world) { serverData = world.settings().dataFolder; });
        // Both sides must have finished writing, or a password could reach the disk after the
        // search.
        shutDown();
        std::string written;
        for (const std::filesystem::path& folder : {data.path(), serverData}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (std::ifstream file(entry.path()); entry.is_regular_file())
                    written.append(std::istreambuf_iterator<char>(file), {});
            }
        }
        // An empty or misplaced search would find no password either. Finding a known settings key
        // proves that the written files were really read.
        EXPECT_NE(written.find("loginname"), std::string::npos) << "the search must reach the settings";
        for (const std::string& password : passwords) {
            EXPECT_EQ(written.find(password), std::string::npos) << password;
            EXPECT_EQ(log.count(password), 0) << password;
        }
    }
};

TEST_F(LoginFormsTest, AfterARefusalThePlayerLogsInAsAnotherUser)
{
    createAnn();
    beRefused();
    tapText("Forgot password?");
    EXPECT_THAT(openedUrls, testing::ElementsAre(app::globalData().m_globalConfig.findPasswordUrl));
    tapText("Support");
    waitFor<CCustomerService>();
    tap("closeChat");

    // A second wrong attempt is made on purpose: its password must not be stored in the clear
    // either, and the refusal must not pile up a second dialog.
    fillIn({"ann", "second-guess"});
    screenshot("login-dialog");
    // The password box shows something other than the typed text.
    EXPECT_FALSE(showsText("second-guess"));
    tap("loginBtn");
    EXPECT_EQ(boxText(), app::globalData().getErrorText(3018));
    tapOk();
    EXPECT_EQ(allShown<LoginDialog>().size(), 1u);

    fillIn({"ann", kSecret});
    tap("loginBtn");
    waitFor<hall::FishHallLayer>();
    EXPECT_FALSE(shown<LoginDialog>());
    EXPECT_TRUE(showsText("Annie"));
    // The client can read the password back for the next login, while the search below finds it
    // neither in the files nor in the log.
    EXPECT_EQ(stored_account::password(), kSecret);
    // Only the first part of the password is searched for, so it would also be found where the &
    // after it was written in another form.
    expectNowhereInTheClear({"tr0ub4dor", "second-guess", "not-the-one"});
}

TEST_F(LoginFormsTest, AChangeOfUserAtTheTableEndsOnTheMainScreen)
{
    createAnn();
    // The change starts from a running table, so the client has to leave the game as well as log
    // in again.
    sitDown();
    engine::post(app::notify::kClickChangeUser);
    settle();
    fillIn({"ann", kSecret});
    tap("loginBtn");
    waitFor<hall::FishHallLayer>();
    EXPECT_TRUE(showsText("Annie"));
}

TEST_F(LoginFormsTest, TheAccountFormStoresChecksAndPosts)
{
    LoginLayer& layer = loginLayerWithForm();
    // Collects what the form posts in place of a real login. The two incomplete attempts must add
    // nothing to it.
    std::vector<std::string> posted;
    const engine::Subscription watching =
        engine::observe(hall::notify::kLoginServer, [&](const hall::UI_ClickLogin& login) {
            posted.push_back(login.username + "/" + login.password);
        });
    // A tap reaches the handler as two phases, and it must still post only once.
    const auto logInAs = [&](const std::string& username, const std::string& password) {
        layer.FillInNameAndPassword(username, password);
        layer.LoginBtnHandler(TouchPhase::Began);
        layer.LoginBtnHandler(TouchPhase::Ended);
    };

    logInAs("", kSecret);
    EXPECT_EQ(boxText(), hall::texts().enterusername);
    // The setting has been written, but as an empty text: the default would read unset if it were
    // missing. The box for remembering is not ticked yet, so the password is not kept.
    EXPECT_EQ(engine::settings().getString("password", "unset"), "");
    logInAs("ann", "");
    EXPECT_EQ(boxText(), hall::texts().enterpassword);

    // From here on the form may remember the password, so the next login stores it along with the
    // choice itself.
    layer.child(LoginLayer::kFormTag)->child<engine::CheckBox>(LoginLayer::kRememberTag)->setSelected(true);
    logInAs("ann", kSecret);
    EXPECT_THAT(posted, testing::ElementsAre(std::string("ann/") + kSecret));
    EXPECT_TRUE(engine::settings().getBool("isrememberpassword"));
    EXPECT_EQ(stored_account::password(), kSecret);
    expectNowhereInTheClear({"tr0ub4dor"});
}

TEST_F(LoginFormsTest, ANewAccountIsRegisteredAndQuickBeginEntersWithIt)
{
    LoginLayer& layer = loginLayerWithForm();
    layer.RegisterBtnHandler(TouchPhase::Began);
    screenshot("register");
    // The first button closes the form without registering, so it has to be opened again.
    tap(allShown<engine::Button>().front());
    EXPECT_FALSE(shown<hall::RegisterLayer>());

    layer.RegisterBtnHandler(TouchPhase::Began);
    // The order is account name, nickname, and the password twice.
    fillIn({"bob", "Bobby", kSecret, kSecret});
    EXPECT_FALSE(showsText(kSecret));
    tap(shown<engine::Button>());
    // The server is asked directly, so the account is known to exist there and not only in the
    // client.
    EXPECT_EQ(server().account("bob").nickname, "Bobby");
    EXPECT_FALSE(shown<hall::RegisterLayer>());

    layer.child(LoginLayer::kFormTag)->child<engine::CheckBox>(LoginLayer::kRememberTag)->setSelected(true);
    layer.LoginBtnHandler(TouchPhase::Began); // remembers what the registration filled in
    // Quick begin takes no name or password; it enters with the account the form has just
    // remembered.
    LoginLayer::QuickBeginHandler(TouchPhase::Began);
    waitFor<hall::FishHallLayer>();
    EXPECT_TRUE(showsText("Bobby"));
}

TEST_F(LoginFormsTest, TheStartMenuPostsItsClick)
{
    LoginLayer& layer = loginLayerWithForm();
    // The layer's other parts are hidden first, so the menu item is the one thing left to tap.
    for (engine::Node* child : layer.children())
        child->setVisible(child->zOrder() < 0); // only the background
    layer.addChild(hall::LoginScene::create());
    int clicks = 0;
    const engine::Subscription watching = engine::observe(hall::notify::kClickBegineGame, [&] { ++clicks; });
    screenshot("start-menu");
    tap(shown<engine::MenuItem>());
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace e2e
