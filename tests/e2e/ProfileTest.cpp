// The profile dialog of the lobby and the table, and the cards and forms that no screen opens.

#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextField.h"
#include "game/commonView/SceneViewManage.h"
#include "game/commonView/UIUserInfoDialog.h"
#include "game/games/fish/view/ItemBar.h"
#include "game/games/fish/view/PersnalInfo.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/view/profile/AccountForms.h"
#include "game/hall/view/profile/FriendCards.h"
#include "game/hall/view/profile/PersnalInfo.h"
#include "server/books/Secrets.h"
#include "tests/e2e/harness/TableTest.h"

namespace e2e {
namespace {

using Dialog = UIUserInfoDialog;
using Editor = hall::PersnalInfo;

// Opens the profile dialogs, cards and forms, works them by taps and typing, and compares the
// result with the server's account, the request counts and the posted notifications. Dialogs with
// a way in are reached by tapping the lobby or a seat; the rest are created from a record and put
// on the scene by open(). Profile edits are gathered in the dialog and sent when it closes, so
// tests count requests on both sides of the closing tap. The constant is a city id used as the
// home of several records.
constexpr int kSydney = 10001;

class ProfileTest : public TableTest {
protected:
    /// The widget with that tag in the open profile dialog.
    template <class T = engine::Node>
    T* widget(int tag)
    {
        // Waits for the dialog but not for the widget: a tag that is not there gives null, which
        // some tests rely on.
        return waitFor<Dialog>().child(Dialog::kRoot)->child<T>(tag);
    }

    std::string textOf(int tag) { return widget<engine::Label>(tag)->text(); }

    // A failed ASSERT leaves only this helper, and the calling test carries on. A factory that
    // refuses its record returns null, so tests of refusals check the factory directly instead of
    // coming here.
    void open(const engine::Ref<engine::Node>& dialog)
    {
        ASSERT_TRUE(SceneViewManage::addDialog(dialog, "dialog", profile::kDialogZ));
        runFor(0.5f);
    }

    void openOwnProfile()
    {
        tap("userBtn");
        runFor(0.5f);
    }

    /// By a tap on the portrait at the seat.
    void openSeat(const fish::Seat_Player_Info& seat)
    {
        // Goes from the nickname's label to its parent and from there to the portrait by tag, so
        // the nickname has to be on screen.
        tap(findText(seat.nickName)->parent()->child(217));
        runFor(0.5f);
    }

    // The limits must be set before sitting down. The robot's number is not known beforehand, so
    // robot1 to robot12 are tried until one has a seat. The result refers to the data centre's own
    // record, not to a copy, and is good only as long as that record exists.
    const fish::Seat_Player_Info& sitDownWithARobot()
    {
        rules.minRobots = rules.maxRobots = 1;
        sitDown();
        const fish::Seat_Player_Info* robot = nullptr;
        waitUntil([&] {
            for (int i = 1; i <= 12 && !robot; ++i)
                robot = fish::dataCenter().getSeatPlayerInfo("robot" + std::to_string(i));
            return robot != nullptr;
        });
        return *robot;
    }

    // Clears the field directly but enters the text as typed input, so that the field's limit on
    // typed characters applies. An empty text just leaves the field empty.
    void retype(engine::TextField* field, std::string_view text)
    {
        field->setText({});
        tap(field);
        type(text);
    }

    // The gold of 5,000,000,000 does not fit in 32 bits, so a card that narrows it would show a
    // wrong number. City 0 stands for no home.
    static hall::S_UserInfo card(int cityId = 0)
    {
        return {{kPlayer, "Marina", 3, 1, cityId, 5'000'000'000, 12, 34, 7}, {}};
    }

    /// Collects the user names that are posted under that notification.
    std::vector<std::string>& record(engine::Notification<const std::string> notification)
    {
        // The callback writes to the fixture's one list, so names recorded under several
        // notifications would end up mixed together.
        m_observers.add(notification, [this](const std::string& name) { m_posted.push_back(name); });
        return m_posted;
    }

private:
    std::vector<std::string> m_posted;
    // Declared after the list, so it is destroyed before the list that its callbacks write to.
    engine::Observers m_observers;
};

TEST_F(ProfileTest, AnEditReachesTheLobbyAndTheServerOnClosing)
{
    logIn();
    openOwnProfile();
    EXPECT_EQ(textOf(Dialog::kUserName), kPlayer);
    EXPECT_EQ(textOf(Dialog::kGold), "10000");
    EXPECT_FALSE(widget(Dialog::kItemsPanel)->isShown());
    screenshot("profile-own");

    // Eighteen characters, the most that can be typed, are 54 bytes here.
    const std::string nickname = "捕鱼达人捕鱼达人捕鱼达人捕鱼达人捕鱼";
    // The exclamation mark would be the nineteenth character and must be dropped.
    retype(widget<engine::TextField>(Dialog::kNickName), nickname + "!");
    tap(widget(Dialog::kFemaleButton));
    EXPECT_TRUE(widget(Dialog::kFemaleMark)->isShown());
    EXPECT_FALSE(widget(Dialog::kMaleMark)->isShown());
    tap(widget(Dialog::kUserButton));
    // A second tap does not close the portrait box: the button tapped next is still in it.
    tap(widget(Dialog::kUserButton));
    screenshot("profile-portraits");
    // Buttons count from one and portraits from zero, so iconBtn008 selects portrait 7.
    tap("iconBtn008");
    EXPECT_EQ(widget(profile::kIconBoxTag), nullptr);
    // The name, the gender and the portrait have all been changed by now, but nothing is sent
    // before the dialog closes.
    EXPECT_EQ(requestCount(lobby_msg::ModifyUserInfoReq), 0);

    tap(widget(Dialog::kCloseButton));
    EXPECT_FALSE(shown<Dialog>());
    EXPECT_TRUE(showsText(nickname));
    EXPECT_EQ(app::globalData().getPropNum(enPropNumType_portrait), 7);
    const server::Account account = server().account(kPlayer);
    EXPECT_EQ(std::tie(account.nickname, account.portrait, account.sex), std::tuple(nickname, 7u, 1));

    // An emptied nickname is no change.
    openOwnProfile();
    EXPECT_EQ(widget<engine::TextField>(Dialog::kNickName)->text(), nickname);
    retype(widget<engine::TextField>(Dialog::kNickName), "");
    tap(widget(Dialog::kCloseButton));
    // Still the one request from the first edit.
    EXPECT_EQ(requestCount(lobby_msg::ModifyUserInfoReq), 1);
}

TEST_F(ProfileTest, ThePlusAsksForTheShopAndLeavesTheProfileOpen)
{
    logIn();
    openOwnProfile();
    // Without an answer the shop has nothing to open with, which leaves the request and the open
    // profile to be checked.
    ignore(lobby_msg::MallConfigReq);
    tap(widget(Dialog::kAddCoinButton));
    EXPECT_EQ(requestCount(lobby_msg::MallConfigReq), 1);
    EXPECT_TRUE(shown<Dialog>());
}

TEST_F(ProfileTest, OddRecordsAreShownOrRefused)
{
    logIn();
    // Portrait 99 has no picture, and the experience needed for the next level is left at zero.
    // The bar has to show 0 percent for 5 / 0 rather than divide by zero.
    UI_UserInfo info{.m_userName = "ann", .m_portraitId = 99, .m_curLevelExp = 5, .m_level = 1};
    open(Dialog::createWithInfo(info, enOpenReason_HallSelf));
    EXPECT_EQ(log.takeErrors("No find userIcon"), 1);
    EXPECT_EQ(widget<engine::LoadingBar>(Dialog::kExpBar)->percent(), 0);
    EXPECT_EQ(textOf(Dialog::kExpText), "5 / 0");
    tap(widget(Dialog::kUserButton));
    tap("iconBtn001");
    EXPECT_EQ(log.takeErrors("iconImg"), 1);

    info.m_portraitId = 0;
    info.m_level = -1;
    hall::S_UserInfo untitled = card();
    // No title exists for level -1, so each of the three factories below returns null and logs one
    // error.
    untitled.level = -1;
    EXPECT_FALSE(Dialog::createWithInfo(info, enOpenReason_HallFriend));
    EXPECT_FALSE(hall::DelFriend::createWithInfo(untitled));
    EXPECT_FALSE(Editor::createWithInfo(untitled));
    EXPECT_EQ(log.takeErrors("titleConfig"), 3);

    // The ids used here read as province times 10000 plus city: 10001 is city 1 of province 1, and
    // a bare 2 is a province without a city. Unknown, zero and negative ids give an empty text but
    // keep their number.
    const std::pair<int, std::string> homes[] = {
        {kSydney, "Australia Sydney"}, {2, "Brazil"}, {71, "The High Seas"}, {19999, ""}, {0, ""}, {-kSydney, ""}};
    for (const auto& [cityId, text] : homes) {
        EXPECT_EQ(profile::Location::of(cityId).text(), text);
        EXPECT_EQ(profile::Location::of(cityId).cityId(), cityId);
    }
}

TEST_F(ProfileTest, ARobotsProfileIsReadOnlyAndOffersItemsAndFriendship)
{
    const fish::Seat_Player_Info& robot = sitDownWithARobot();
    // Read before any item is used, as the base for the count shown in the panel and for the
    // decrease by one.
    const int flowers = app::globalData().getItemNum(enItemsType_flower);
    openSeat(robot);
    EXPECT_EQ(widget<engine::TextField>(Dialog::kNickName)->text(), robot.nickName);
    EXPECT_FALSE(widget(Dialog::kUserName)->isShown());
    EXPECT_FALSE(widget(Dialog::kDelFriendButton)->isShown());
    screenshot("profile-robot");
    // On another player's profile none of these may react: no portrait box, no focus in the name
    // field and, after closing, no request.
    for (const int tag : {Dialog::kUserButton, Dialog::kMaleButton, Dialog::kFemaleButton, Dialog::kNickName})
        tap(widget(tag));
    EXPECT_FALSE(widget(profile::kIconBoxTag));
    EXPECT_FALSE(widget<engine::TextField>(Dialog::kNickName)->isFocused());
    // A tap on the dialog away from its controls must not pass through to the table and fire a
    // shot.
    tap(engine::Vec2(60, 300));
    tap(widget(Dialog::kCloseButton));
    EXPECT_EQ(requestCount(lobby_msg::ModifyUserInfoReq), 0);
    EXPECT_EQ(requestCount(room_msg::ShootBulletReq), 0);

    openSeat(robot);
    // The flower is the third entry of the panel.
    const engine::Node* flower = widget(Dialog::kItemsPanel)->children().at(2).get();
    EXPECT_EQ(flower->child<engine::Label>(fish::BarItem::kCountTag)->text(), "x" + std::to_string(flowers));
    tap(flower);
    EXPECT_FALSE(shown<Dialog>());
    EXPECT_EQ(app::globalData().getItemNum(enItemsType_flower), flowers - 1);

    openSeat(robot);
    tap(widget(Dialog::kAddFriendButton));
    EXPECT_FALSE(shown<Dialog>());
    EXPECT_EQ(requestCount(room_msg::AddFriendReq), 1);

    // One's own profile at the table offers neither items nor friendship.
    openSeat(*fish::dataCenter().getMySeat());
    for (const int tag : {Dialog::kItemsPanel, Dialog::kAddFriendButton, Dialog::kDelFriendButton})
        EXPECT_FALSE(widget(tag)->isShown()) << tag;
}

TEST_F(ProfileTest, AFriendWhoLeftTheTableTakesNoItemButCanBeRemoved)
{
    sitDown();
    const auto& removed = record(app::notify::kClickDelFriend);
    // Gold and the number after it are the largest their types hold, to try the layout. Experience
    // 30 of 120 makes the 25 percent checked below.
    open(Dialog::createWithInfo({"robot1", "Finn", 2, 0, kSydney, INT64_MAX, INT32_MAX, 3, 30, 120, "", 52},
                                enOpenReason_GameFriend));
    EXPECT_EQ(widget<engine::LoadingBar>(Dialog::kExpBar)->percent(), 25);
    screenshot("profile-friend");
    tap(widget(Dialog::kItemsPanel)->children().back().get());
    // The item finds no seat for robot1, so it ends in a logged error.
    EXPECT_EQ(log.takeErrors("seat_player_info"), 1);

    ignore(lobby_msg::RemoveFriendReq);
    ignore(room_msg::RemoveFriendReq);
    tap(widget(Dialog::kDelFriendButton));
    EXPECT_EQ(removed, std::vector<std::string>{"robot1"});
    EXPECT_FALSE(shown<Dialog>());
}

TEST_F(ProfileTest, TheEditorsPickersMakeTheChange)
{
    logIn();
    open(Editor::createWithInfo(card(2)));
    tap("closeButton");
    EXPECT_EQ(requestCount(lobby_msg::ModifyUserInfoReq), 0);

    // A bare province has its cities on offer.
    open(Editor::createWithInfo(card(2)));
    // Belongs to the open editor, so it may be used only until the close button is tapped.
    const engine::Node* root = shown<Editor>()->child(Editor::kRoot);
    tap("selectProvinceButton");
    screenshot("editor-provinces");
    tap("selectCityButton");
    // Opening the city picker closes the province picker.
    EXPECT_FALSE(root->child(Editor::kProvincePicker));
    tapText("Salvador");
    tap("selectCityButton");
    // Unlike the portrait box of the other dialog, a picker is closed by a second tap on its
    // button.
    tap("selectCityButton");
    EXPECT_FALSE(root->child(Editor::kCityPicker));

    tap("iconButton");
    screenshot("editor-portraits");
    // A tap outside the portrait box closes it without choosing anything.
    tap(engine::Vec2(20, 20));
    EXPECT_FALSE(root->child(profile::kIconBoxTag));
    tap("iconButton");
    tap("iconBtn010");
    tap("genderButton_0");
    screenshot("editor");
    tap("closeButton");
    const server::Account account = server().account(kPlayer);
    // Portrait 9 comes from iconBtn010, and city 20002 is Salvador, the second city of province 2.
    EXPECT_EQ(std::tie(account.nickname, account.portrait, account.sex, account.city),
              std::tuple("Marina", 9u, 0, 20002u));

    // A province brings its first city.
    open(Editor::createWithInfo(card()));
    tap("selectProvinceButton");
    tapText("Australia");
    tap("closeButton");
    // The factor 1u makes the constant unsigned, like the account's city, so that the comparison
    // does not mix signs.
    EXPECT_EQ(server().account(kPlayer).city, 1u * kSydney);
}

TEST_F(ProfileTest, ThePasswordCanBeChangedAndChangedAgain)
{
    logIn();
    open(Editor::createWithInfo(card()));
    tap("changePasswordButton");
    EXPECT_FALSE(shown<Editor>());
    // The form stays open through both changes, so the pointer remains good until its close button
    // is tapped.
    auto* box = waitFor<hall::ChangePassword>().child<engine::TextField>(hall::ChangePassword::kPasswordTag);
    // An empty password is not sent.
    tap("confirmButton");
    EXPECT_EQ(requestCount(lobby_msg::ModifyPasswordReq), 0);

    for (const std::string password : {"coral", "cannon"}) {
        retype(box, password);
        screenshot("form-password");
        tap("confirmButton");
        EXPECT_EQ(box->text(), "");
        EXPECT_TRUE(server::matchesHash(server::passwordDigest(password), server().account(kPlayer).passwordHash));
        EXPECT_EQ(boxText(), hall::texts().modifyPWDTips);
        // The tip goes away by itself. Waiting for that keeps it from being in the way of the next
        // round.
        waitUntil([] { return boxText().empty(); });
    }
    tap("closeButton");
    EXPECT_FALSE(shown<hall::ChangePassword>());

    waitFor<Editor>().bindingPhoneItemCallBack();
    screenshot("form-phone");
    tap("confirmButton");
    // Confirming does not bring the editor back; only the close button does.
    EXPECT_FALSE(shown<Editor>());
    tap("closeButton");
    EXPECT_FALSE(shown<hall::BindCellPhone>());
    EXPECT_TRUE(shown<Editor>());
}

TEST_F(ProfileTest, TheMailFormStaysUntilTheAddressIsSaved)
{
    using hall::BindMail;
    logIn();
    open(Editor::createWithInfo(card()));
    tap("bindMailBtn");
    const engine::Node* form = waitFor<BindMail>().child(BindMail::kRoot);
    retype(form->child<engine::TextField>(BindMail::kMail), "ann@example.org");
    retype(form->child<engine::TextField>(BindMail::kMailAgain), "ann@example");
    screenshot("form-mail");
    tap(form->child(BindMail::kFinishButton));
    EXPECT_EQ(boxText(), hall::texts().mailNoSame);
    tapOk();

    // Only the second field is typed again, so the form must have kept the first address after the
    // mismatch.
    retype(form->child<engine::TextField>(BindMail::kMailAgain), "ann@example.org");
    tap(form->child(BindMail::kFinishButton));
    EXPECT_FALSE(shown<BindMail>());
    EXPECT_EQ(server().account(kPlayer).email, "ann@example.org");
    tapOk();

    hall::S_UserInfo bound = card(kSydney);
    bound.mail = "ann@example.org";
    open(Editor::createWithInfo(bound));
    screenshot("editor-mail-saved");
    tap("bindMailBtn");
    // Once an address is saved, the button no longer opens the form.
    EXPECT_FALSE(shown<BindMail>());
}

TEST_F(ProfileTest, TheLobbysCardsPostTheirCommandOnce)
{
    logIn();
    ignore(lobby_msg::RemoveFriendReq);
    // A reference to the growing list, so it can be compared after the taps further down.
    const auto& added = record(app::notify::kClickAddFriend);

    open(hall::AddFriend::createWithInfo(card()));
    EXPECT_TRUE(showsText("5000000000"));
    EXPECT_FALSE(showsText("Lv.7"));
    // The mark has to sit on the symbol for gender 1, the value in the card.
    EXPECT_EQ(shown<hall::AddFriend>()->child(profile::kGenderMarkTag)->worldPosition(),
              named("genderImg_1")->worldPosition());
    screenshot("card-add");
    tap(shown<engine::Button>());
    EXPECT_FALSE(shown<hall::AddFriend>());

    open(hall::DelFriend::createWithInfo(card()));
    EXPECT_TRUE(showsText("Lv.7"));
    screenshot("card-delete");
    tap(shown<engine::Button>());
    EXPECT_FALSE(shown<hall::DelFriend>());
    // Comparing the whole list catches a command posted twice as well as one that is missing.
    EXPECT_EQ(added, std::vector<std::string>{kPlayer});
    EXPECT_EQ(requestCount(lobby_msg::RemoveFriendReq), 1);
}

TEST_F(ProfileTest, TheTablesCardOffersItemsOnlyForAnotherSeatedPlayer)
{
    hall::S_UserInfo robot = card(kSydney);
    robot.userName = sitDownWithARobot().userName;
    hall::S_UserInfo absent = card();
    absent.userName = "nobody";
    // The first child of the list's first row. It is looked up anew on each call, because every
    // opened card has its own list.
    const auto firstItem = [] { return shown<engine::ListView>()->children().at(0)->children().at(0).get(); };

    // Neither oneself nor a player without a seat can be given an item. The tap sends nothing and
    // leaves the card open, which is why it is then closed by its button.
    for (const auto& [info, type] : {std::pair(card(), eInfoUIType_self), std::pair(absent, eInfoUIType_delFriend)}) {
        open(PersnalInfo::createWithInfo(info, type));
        screenshot("card-table-unusable");
        tap(firstItem());
        tap("closeButton");
    }
    EXPECT_EQ(requestCount(room_msg::UsePropReq), 0);

    open(PersnalInfo::createWithInfo(robot, eInfoUIType_addFriend));
    EXPECT_TRUE(showsText("Australia Sydney"));
    screenshot("card-table");
    // The picture, then the name above it, both inside their background.
    const auto& parts = firstItem()->children();
    // The y axis points up, so the name's lower edge has to be at or above the picture's top.
    EXPECT_GE(parts.at(1)->bounds().y, parts.at(0)->bounds().top());
    EXPECT_LE(parts.at(1)->bounds().top(), firstItem()->size().height);
    tap(firstItem());
    // A usable item closes the card and sends exactly one request, unlike the two cases above.
    EXPECT_FALSE(shown<PersnalInfo>());
    EXPECT_EQ(requestCount(room_msg::UsePropReq), 1);

    open(PersnalInfo::createWithInfo(robot, eInfoUIType_addFriend));
    tap(shown<engine::Button>());
    EXPECT_FALSE(shown<PersnalInfo>());
    EXPECT_EQ(requestCount(room_msg::AddFriendReq), 1);
}

} // namespace
} // namespace e2e
