// The table model's only way to the views. The bridge owns the one implementation. An operation whose layer is absent,
// as while the scene loads, does nothing.
#pragma once

#include "engine/base/Geometry.h"
#include "game/app/GlobalData.h"
#include "game/app/IGameStarter.h"
#include "game/games/fish/FishTypes.h"
#include "game/games/fish/paths/FishTrace.h"

#include <functional>

namespace fish {

// Lets the model drive the views without knowing a view class. The operations returning void are
// commands or reports; the others are questions, whose answer the model gets before it goes on. As
// they are pure virtual, a new operation must also be added to the implementing class, or that
// class becomes abstract and can no longer be created.
class IFish_ModelObserver {
public:
    using Callback = std::function<void()>;

    // Virtual, so that deleting an implementation through a pointer to this interface runs the
    // right destructor; otherwise that would be undefined behaviour.
    virtual ~IFish_ModelObserver() = default;

    // The scene.
    virtual void onEnterGameScene(enGameMapType map) = 0;
    virtual void onLoadResource() = 0;
    virtual void onRunGameView() = 0;
    virtual void onChangeGameMap(enGameMapType next, int seconds) = 0;
    /// The fish parade is over.
    virtual void onYueBinOVer() = 0;
    virtual void onBackToHall(enBackSeason season) = 0;

    // Fish.
    virtual void onCreateFishTrace(std::vector<tagServerFishTrace>& traces) = 0;
    // The list is passed by non-const reference, as in `onCreateFishTrace`, so the callee may
    // alter it; a caller should not count on its contents afterwards.
    virtual void onCreateItemTrace(std::vector<tagServerPropTrace>& traces) = 0;
    virtual void onCaptureFish(int fishId, int coins, int itemType, enCannonBack_ID seat, bool withSound) = 0;
    virtual void onCaptureItem(int propId, int itemType, enCannonBack_ID seat) = 0;
    virtual void showDyingFishEffect(int fishId) = 0;
    virtual int getFishesNum() = 0;
    virtual int getFishIdByMaxFishType() = 0;
    /// Both give (0, 0) for no fish.
    virtual engine::Vec2 getFishWorldPos(int fishId) = 0;
    // A fish exactly at the origin gives the same value as no fish, so (0, 0) alone does not prove
    // that there is none.
    virtual engine::Vec2 RandomGetFishPos() = 0;

    // Seats and cannons.
    virtual void onAddPlayer(enCannonBack_ID seat) = 0;
    virtual void onRemovePlayer(enCannonBack_ID seat) = 0;
    virtual void onUpdateViewFromPlayerInfo() = 0;
    virtual void onUpdateUILayerCoin(enCannonBack_ID seat) = 0;
    virtual enCannonBack_ID getMyCannonBackID() = 0;
    virtual int getCannonPower(enCannonBack_ID seat) = 0;
    virtual void addCannonPower(enCannonBack_ID seat, int steps) = 0;
    virtual int onGetCannonStatus(enCannonBack_ID seat) = 0;

    // Shots.
    virtual void onShootBullet(float angle, int bulletRate, int bulletId, enCannonBack_ID seat, bool isLock,
                               int lockFishId) = 0;
    virtual void onShootBulletFailedWithGoldShortage() = 0;
    virtual bool IsNoneBullet() = 0;
    virtual void autoFire_ShootBullet() = 0;
    virtual void setIsCheckCoinsShotBullet(bool check) = 0;
    virtual void robotShotBullet(engine::Vec2 target, enCannonBack_ID seat) = 0;
    virtual float randGetRobotShootDu(engine::Vec2 target, enCannonBack_ID seat) = 0;

    // Items.
    virtual void onUseItemEffect(enItemsType type, enCannonBack_ID source, enCannonBack_ID target) = 0;
    virtual void onUseItemFailedWithItemShortage() = 0;
    virtual void updateMenuLayerItemsNum(enItemsType type) = 0;
    virtual void onOpenLightCannon(enCannonBack_ID seat) = 0;
    virtual void onShootLight(float angle, int lightId, enCannonBack_ID seat) = 0;
    virtual void setLightBtnIsNormal(bool normal) = 0;
    virtual void onUIChangeAutoFireState(bool on) = 0;
    virtual void updateAutoFireStatus(bool on) = 0;
    virtual void updateAutoFireRemainTimes(int seconds) = 0;
    virtual void beginLockBullet(int seconds) = 0;
    virtual void endLockBullet() = 0;
    virtual void useLockBulletFailed() = 0;

    // Levels and tasks.
    virtual void upLevelEffect(int level, int coins, int lights, int flowers, int slippers, int misfires, int trumpets,
                               int bulletRate) = 0;
    // The rewards come as a list here, in place of the fixed counts of the other overload. Mind
    // that `bulletRate` is second here and last there.
    virtual void upLevelEffect(int level, int bulletRate, const std::vector<S_GetItemInfo>& rewards) = 0;
    virtual void popTaskProgress(const S_TasksProgress& progress, const S_ShowTaskAwardData& award, int mode) = 0;
    virtual void popTaskLuckyDraw(int mode) = 0;
    // The result is passed by value, so the implementation has its own object and may keep or
    // change it after the caller's is gone.
    virtual void getTaskAwardNotify(S_GetTaskAwardData result) = 0;

    // Boxes.
    virtual void onPopupPromptBox(const std::string& text, const Callback& onOk) = 0;
    // Has no callback, so the model does not learn through this call when the box has gone.
    virtual void onPopupAutoPromptBox(const std::string& text, float seconds) = 0;
    // The callbacks are references to the caller's objects, which may be gone when the player
    // answers, so a box that stays open has to store copies. Calling an empty `std::function`
    // throws `std::bad_function_call`; test a callback before use if it may be empty.
    virtual void onPopupConfirmBox(const std::string& text, const Callback& onOk, const Callback& onCancel) = 0;
    virtual void closeAllPopupPromptBox() = 0;
    virtual void onOpenWaitView(float seconds, const Callback& onTimeOut) = 0;
    virtual void onCancelWaitView() = 0;
    virtual void onVersionCheckOut(int kind, const std::string& text, const std::string& url) = 0;

    // Dialogs.
    virtual void onOpenShopmall() = 0;
    virtual void onOpenSetView(int musicVolume, bool musicOn) = 0;
    virtual void onCloseSetView() = 0;
    virtual void onOpenFanKuiDialog() = 0;
    // Of the dialogs in this group, just this one and the set view have a closing operation for
    // the model to call.
    virtual void onCloseFanKuiDialog() = 0;
    virtual void onOpenLoginDialog() = 0;
    virtual void OpenFreeGet(int amount, int times, int gold, int seconds) = 0;
    virtual void OpenOnlineService() = 0;
    virtual void openHelpDialog() = 0;
};

} // namespace fish
