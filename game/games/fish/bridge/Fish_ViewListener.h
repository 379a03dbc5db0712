// Turns each command notification of the table's views into a call of the model, or of the friends, chat or shop
// module. A member of the bridge; it listens from `Init` until it is destroyed.
#pragma once

#include "game/games/fish/bridge/IFish_UIHandler.h"

namespace fish {

class Fish_ViewListener {
public:
    void Init();

private:
    static IFish_UIHandler& ui();

    // Shooting and items
    static void ShotBullot(const ShotBulletInfo& shot);
    static void ShotLight(float angle) { ui().shotLight(angle); }
    static void FishBulletCrash(const CrashInfo& crash) { ui().FishBulletCrash(crash); }
    static void FishLightCrash(const Crash_Light_Fish& crash) { ui().FishLightCrash(crash); }
    static void BulletItemCrash(const Crash_Bullet_Item& crash) { ui().ItemBulletCrash(crash); }
    static void ChangeBulletPower(int bulletRate) { ui().ChangeBulletPower(bulletRate); }
    static void UseTool(const UseToolInfo& use) { ui().UseTool(use.target, use.type); }
    static void ClickAutoFire() { ui().clickAutoFire(); }

    // Coming and going
    static void Click_BeginGame() { ui().clickBeginGame(); }
    static void EnterGame_Successed() { ui().EnterGame_Successed(); }
    static void LeavingGameRoom() { ui().LeavingGameRoom(); }
    static void ReleaseFishData();

    // Menus
    static void OpenSetView() { ui().OpenSetView(); }
    static void OpenVoice() { ui().OpenVoice(); }
    static void CloseVoice() {} ///< the lobby hears it too, and silences the game for both
    static void ClickChangeUser() { ui().OpenLoginDialog(); }
    static void Click_OpenHelp() { ui().Click_OpenHelp(); }
    static void Click_OpenTaskDialog() { ui().OpenTaskDialog(); }
    static void click_TakeTaskAward() { ui().click_TakeTaskAward(); }

    // Friends
    static void OpenFriendView();
    static void ClickShowUserInfoView(enCannonBack_ID cannonBackID);
    static void Click_OpenUser(const std::string& userName);
    static void Click_GetUserBaseInfo(const std::string& userName);
    static void Click_AddFriend(const std::string& userName);
    static void Click_AddFriendRsp(const S_OtherAddFriendRsp& answer);
    static void Click_DelFriend(const std::string& userName);
    static void Click_DonateGold(const std::string& userName);

    // Chat
    static void Click_OpenMessage();
    static void Click_SendPrivateMessage(const S_PrivateMsgInfo& line);
    static void Click_SendRoomMessage(const S_TableMsgInfo& line);
    static void Click_SendWorldMessage(S_WorldMsgInfo& line);

    // Shop and free coins
    static void OpenShopMallView();
    static void Fish_ExchangePhoneCard(const PhoneCardExchangeForm& form);
    static void Fish_ExchangeRealItem(const GoodsExchangeForm& form);
    static void Fish_Click_OpenFreeGet() { ui().Fish_Click_OpenFreeGet(); }
    static void ClickFreeGet() { ui().getFreeCoin(); }
    static void ClickOpenShopmall_freeGet() { ui().ClickOpenShopmall_freeGet(); }

    // Feedback and customer service
    static void openFanKuiView() { ui().OpenFanKuiView(); }
    static void ClickSendCommitFanKui(const FanKuiPostInfo& post) { ui().CommitFanKui(post.number, post.text); }
    static void AppendFanKui(const FanKuiPostInfo& post) { ui().AppendFanKui(post.number, post.text); }
    static void openServiceDialog() { ui().openServiceDialog(); }
    static void Click_OpenOnlineService() { ui().ClickOpenOnlineService(); }

    engine::Observers m_observers;
};

} // namespace fish
