// The commands that the table model takes. The view listener calls them for the views' notifications; the model owns
// the one implementation.
#pragma once

#include "game/games/fish/FishNotifications.h"

namespace fish {

class IFish_UIHandler {
public:
    virtual ~IFish_UIHandler() = default;

    // Shooting and items.
    virtual void shotBullet(float angle, int bulletRate, bool isLock, int lockFishId) = 0;
    virtual void shotLight(float angle) = 0;
    virtual void FishBulletCrash(const CrashInfo& crash) = 0;
    virtual void FishLightCrash(const Crash_Light_Fish& crash) = 0;
    virtual void ItemBulletCrash(const Crash_Bullet_Item& crash) = 0;
    virtual void ChangeBulletPower(int bulletRate) = 0;
    virtual void UseTool(enCannonBack_ID target, enItemsType type) = 0;
    /// Asks for auto fire, or offers to stop it.
    virtual void clickAutoFire() = 0;
    /// Starts the shots once the server has granted them.
    virtual void realAutoFire() = 0;
    virtual void stopAutoFire() = 0;

    // Coming and going.
    virtual void clickBeginGame() = 0;
    virtual void EnterGame_Successed() = 0;
    virtual void LeavingGameRoom() = 0;

    // Menus.
    virtual void OpenSetView() = 0;
    virtual void CloseVoice() = 0;
    virtual void OpenVoice() = 0;
    virtual void OpenLoginDialog() = 0;
    virtual void Click_OpenHelp() = 0;
    virtual void OpenTaskDialog() = 0;
    virtual void click_TakeTaskAward() = 0;

    // Shop and free coins.
    virtual void clickOpenShopmall() = 0;
    virtual void Fish_ExchangePhoneCard(int exchangeId, const std::string& phone) = 0;
    virtual void Fish_ExchangeRealItem(int exchangeId, const std::string& name, const std::string& phone,
                                       const std::string& address) = 0;
    virtual void Fish_Click_OpenFreeGet() = 0;
    virtual void getFreeCoin() = 0;
    virtual void ClickOpenShopmall_freeGet() = 0;

    // Feedback and customer service.
    virtual void OpenFanKuiView() = 0;
    virtual void CommitFanKui(int opinionType, const std::string& text) = 0;
    virtual void AppendFanKui(int problemId, const std::string& text) = 0;
    virtual void openServiceDialog() = 0;
    virtual void ClickOpenOnlineService() = 0;
};

} // namespace fish
