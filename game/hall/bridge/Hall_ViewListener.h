// Turns each command that a screen or a shared dialog posts into one call of the lobby's model, its friends module or
// the platform centre. The base of Hall_Bridge; it keeps listening while a table game runs.
#pragma once

#include "game/game_platform/GamePlatformCenter.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/IHall_UIHandler.h"
#include "game/hall/model/friends/IFriends_UIHandler.h"
#include "game/tools/Check.h"

namespace hall {

// Keeps the screens free of any knowledge of the model: they post a notification, and the handler
// registered for it unpacks the record and passes plain arguments on. Init() must run once the
// model exists and before the first screen posts. The handlers are static and use no member, so
// the object's one piece of state is the set of registrations. Most commands go to ui(), those
// about friends, profiles and chat to friends(), and quick login and quitting to the platform
// centre.
class Hall_ViewListener {
public:
    // Fills m_observers. Hall_Bridge::Init() calls it explicitly, so constructing the bridge alone
    // does not start the listening.
    void Init();

private:
    static IHall_UIHandler& ui();
    static IFriends_UIHandler& friends();

    // Registers the commands that friends() answers; called at the end of Init().
    void observeFriendCommands();

    // Logging in and out.
    static void Enter_LoginView() { ui().EnterLoginView_VersionCheck(); }
    static void VersoinCheckOut(const std::string& version) { ui().versionCheckOut(version); }
    // Goes to the platform centre, not to ui(), because the centre starts the login and itself
    // gives commands to the model.
    static void ClickQuickLogin() { GamePlatformCenter::getInstance()->beginQuickLogin(); }
    // The account record is taken apart here, so the model's interface does not depend on the
    // notification's type.
    static void ChangeUserLogin(const S_LoginAccount& as) { ui().ChangeUserLogin(as.userName, as.password); }
    static void ClickChangeUser() { ui().ClickChangeUser(); }
    static void ClickRegister(const UI_ClickRegister& form) { ui().clickRegister(form); }
    // The model's interface has a WillQuitGame() too, but this command does not call it: quitting
    // starts at the platform centre.
    static void WillQuitGame() { GamePlatformCenter::getInstance()->exitGame(); }

    // To a table and back.
    static void EnterRoomSelect() { ui().EnterRoomSelect(); }
    static void ClickEnterRoom(int index) { ui().clickEnterRoom(index); }
    static void GameBackToHall(enBackSeason reason) { ui().gameBackToHall(reason); }
    static void ClickFishHallSelected(const std::string& text) { ui().clickFishHallSelected(text); }
    static void GameHall_ClickPlayGame(int value) { ui().gameHall_ClickPlayGame(value); }

    // Rewards, the shop and the rankings.
    static void Click_OpenSignin() { ui().clickOpenSignin(); }
    static void Click_Signin(int day) { ui().clickSignin(day); }
    static void Click_OpenFreeGet() { ui().Click_OpenFreeGet(); }
    // Collects the free coins, whereas Click_OpenFreeGet() above asks for the window that offers
    // them.
    static void ClickFreeGet() { ui().getFreeCoin(); }
    static void Click_OpenShopmall() { ui().clickOpenShopmall(); }
    static void ClickOpenShopmall_freeGet() { ui().ClickOpenShopmall_freeGet(); }
    static void Click_OpenDiamondRecharge() { LOG_INFO("***** Click_OpenDiamondRecharge"); }
    static void Click_OpenCoinRecharge() { LOG_INFO("***** Click_OpenCoinRecharge"); }
    static void Hall_ExchangePhoneCard(const PhoneCardExchangeForm& form)
    {
        ui().Hall_ExchangePhoneCard(form.exchangeId, form.phoneNumber);
    }
    static void Hall_ExchangeRealItem(const GoodsExchangeForm& form)
    {
        // The model takes three strings in a row after the id, so the compiler would not notice a
        // swap: the order is recipient, phone number, address.
        ui().Hall_ExchangeRealItem(form.exchangeId, form.recipient, form.phoneNumber, form.address);
    }
    static void Click_OpenRankingList() { ui().Click_OpenRankingList(); }
    static void click_updateCoinsRanking() { ui().click_updateCoinsRanking(); }
    static void click_updatePhoneCardRanking() { ui().click_updatePhoneCardRanking(); }

    // Account, help and settings.
    static void Click_BindMail(const MailBindForm& form) { ui().Click_BindMail(form.mail, form.mailAgain); }
    static void Click_OpenHelp() { ui().clickOpenHelper(); }
    static void Click_OpenOnlineService() { ui().Click_OpenOnlineService(); }
    static void Click_OpenSet() { ui().OpenSetView(); }
    static void ChangeVoiceNum(int volume) { ui().ChangeVoiceNum(volume); }
    static void CloseVoice() { ui().CloseVoice(); }
    static void OpenVoice() { ui().OpenVoice(); }

    // Friends and chat.
    static void GetFriendsStaticInfo() { friends().GetFriendsStaticInfo(); }
    static void GetFriendsStaticInfoByID(const std::vector<std::string>& ids)
    {
        friends().GetFriendsStaticInfoByID(ids);
    }
    static void Click_OpenUser(const std::string& username) { friends().clickOpenUserInfo(username); }
    static void Click_ModifyUser(const S_ModifyUserInfo& info) { friends().clickModifyUserInfo(info); }
    // Handled by the friends module together with the profile changes, although the notification
    // is listed with the account.
    static void Click_ModifyPassWord(const S_ModifyPassWord& change) { friends().clickModifyPassWord(change); }
    static void Click_OpenFriendsList() { friends().clickOpenFriendsList(); }
    static void Click_DonateGold(const std::string& username) { friends().clickDonateGold(username); }
    static void Click_DelFriend(const std::string& username) { friends().clickDelFriend(username); }
    static void Click_OpenMessage() { friends().clickOpenChatBox(); }
    // Takes the record by non-const reference, since the handler marks it as handled for the
    // observers that come after.
    static void Click_SendPrivateMessage(S_PrivateMsgInfo& message);
    static void Click_SendWorldMessage(S_WorldMsgInfo& message);

    // Holds the registrations made by Init(). It lives as long as the bridge, which is why
    // commands are still heard when no lobby screen is showing.
    engine::Observers m_observers;
};

} // namespace hall
