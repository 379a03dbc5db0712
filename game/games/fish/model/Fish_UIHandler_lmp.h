// Turns the views' commands into requests to the room, and keeps the beat of auto fire. A member of the table model.
#pragma once

#include "engine/base/Scheduler.h"
#include "game/games/fish/bridge/IFish_UIHandler.h"

namespace fish {

// Sits between the views and the room: views call the interface, and most calls end in a message
// to the room or in a call to the model observer. It keeps little of its own, only the auto fire
// timer; the auto fire flag and light id are in the data centre.
class Fish_UIHandler_lmp : public IFish_UIHandler {
public:
    // The lock fish id is used only when isLock is true.
    void shotBullet(float angle, int bulletRate, bool isLock, int lockFishId) override;
    void shotLight(float angle) override;
    void FishBulletCrash(const CrashInfo& crash) override;
    void FishLightCrash(const Crash_Light_Fish& crash) override;
    void ItemBulletCrash(const Crash_Bullet_Item& crash) override;
    void ChangeBulletPower(int bulletRate) override;
    void UseTool(enCannonBack_ID target, enItemsType type) override;
    void clickAutoFire() override;
    // Starts the beat itself, while clickAutoFire only asks for the item or offers to stop.
    void realAutoFire() override;
    void stopAutoFire() override;

    void clickBeginGame() override;
    void EnterGame_Successed() override;
    void LeavingGameRoom() override;

    void OpenSetView() override;
    void CloseVoice() override;
    void OpenVoice() override;
    void OpenLoginDialog() override;
    void Click_OpenHelp() override;
    void OpenTaskDialog() override;
    void click_TakeTaskAward() override;

    void clickOpenShopmall() override;
    void Fish_ExchangePhoneCard(int exchangeId, const std::string& phone) override;
    void Fish_ExchangeRealItem(int exchangeId, const std::string& name, const std::string& phone,
                               const std::string& address) override;
    void Fish_Click_OpenFreeGet() override;
    void getFreeCoin() override;
    void ClickOpenShopmall_freeGet() override;

    void OpenFanKuiView() override;
    void CommitFanKui(int opinionType, const std::string& text) override;
    void AppendFanKui(int problemId, const std::string& text) override;
    void openServiceDialog() override {} ///< the service chat opens through `ClickOpenOnlineService`
    void ClickOpenOnlineService() override;

private:
    // Static, so that it can be handed over as a plain callback without binding this object.
    static void _AutoFire();
    static void CannelAutoFire();

    // Holds the repeating auto fire timer, which stopAutoFire cancels by name.
    engine::Timers m_timers;
};

} // namespace fish
