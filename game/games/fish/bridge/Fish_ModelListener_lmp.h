// Hands what the model tells its observer to the view that it concerns. A member of the bridge, without state: it finds
// the view anew at each call.
#pragma once

#include "game/games/fish/bridge/IFish_ModelObserver.h"

namespace fish {

// Adapts the model's observer interface to the views: the model calls an operation through
// `IFish_ModelObserver`, and the override passes it on. Scene, box and dialog calls go to the view
// manager, which `tableView()` returns. Overrides that return a value carry an answer back to the
// model within the same call. With no fields there is nothing to set up before the first call, and
// no stored view pointer that could outlive its view.
class Fish_ModelListener_lmp : public IFish_ModelObserver {
public:
    // The definition leaves `map` unnamed and calls `EnterScene()` without it; a view that needs
    // the map can ask the data proxy through `getCurGameMapType()`.
    void onEnterGameScene(enGameMapType map) override;
    void onLoadResource() override;
    void onRunGameView() override;
    void onChangeGameMap(enGameMapType next, int seconds) override;
    void onYueBinOVer() override;
    void onBackToHall(enBackSeason season) override;

    void onCreateFishTrace(std::vector<tagServerFishTrace>& traces) override;
    void onCreateItemTrace(std::vector<tagServerPropTrace>& traces) override;
    void onCaptureFish(int fishId, int coins, int itemType, enCannonBack_ID seat, bool withSound) override;
    void onCaptureItem(int propId, int itemType, enCannonBack_ID seat) override;
    void showDyingFishEffect(int fishId) override;
    int getFishesNum() override;
    int getFishIdByMaxFishType() override;
    engine::Vec2 getFishWorldPos(int fishId) override;
    engine::Vec2 RandomGetFishPos() override;

    void onAddPlayer(enCannonBack_ID seat) override;
    void onRemovePlayer(enCannonBack_ID seat) override;
    void onUpdateViewFromPlayerInfo() override;
    void onUpdateUILayerCoin(enCannonBack_ID seat) override;
    enCannonBack_ID getMyCannonBackID() override;
    int getCannonPower(enCannonBack_ID seat) override;
    void addCannonPower(enCannonBack_ID seat, int steps) override;
    int onGetCannonStatus(enCannonBack_ID seat) override;

    // The request that comes from the view, `shotBullet()`, carries angle, rate and lock, but
    // neither a bullet id nor a seat. Those two come in here, from the model, so a view learns the
    // id of a bullet by this call.
    void onShootBullet(float angle, int bulletRate, int bulletId, enCannonBack_ID seat, bool isLock,
                       int lockFishId) override;
    void onShootBulletFailedWithGoldShortage() override;
    bool IsNoneBullet() override;
    void autoFire_ShootBullet() override;
    void setIsCheckCoinsShotBullet(bool check) override;
    void robotShotBullet(engine::Vec2 target, enCannonBack_ID seat) override;
    float randGetRobotShootDu(engine::Vec2 target, enCannonBack_ID seat) override;

    void onUseItemEffect(enItemsType type, enCannonBack_ID source, enCannonBack_ID target) override;
    void onUseItemFailedWithItemShortage() override;
    void updateMenuLayerItemsNum(enItemsType type) override;
    void onOpenLightCannon(enCannonBack_ID seat) override;
    void onShootLight(float angle, int lightId, enCannonBack_ID seat) override;
    void setLightBtnIsNormal(bool normal) override;
    void onUIChangeAutoFireState(bool on) override;
    void updateAutoFireStatus(bool on) override;
    void updateAutoFireRemainTimes(int seconds) override;
    void beginLockBullet(int seconds) override;
    void endLockBullet() override;
    void useLockBulletFailed() override;

    // The eight arguments are all `int`, so two swapped ones still compile; keep to the order of
    // the interface at each call.
    void upLevelEffect(int level, int coins, int lights, int flowers, int slippers, int misfires, int trumpets,
                       int bulletRate) override;
    // Both overloads are overridden together, since overriding just one would hide the other from
    // calls made on this class's own type.
    void upLevelEffect(int level, int bulletRate, const std::vector<S_GetItemInfo>& rewards) override;
    void popTaskProgress(const S_TasksProgress& progress, const S_ShowTaskAwardData& award, int mode) override;
    void popTaskLuckyDraw(int mode) override;
    // `result` is taken by value because the interface declares it so; with a reference here the
    // signature would differ and `override` would reject it.
    void getTaskAwardNotify(S_GetTaskAwardData result) override;

    void onPopupPromptBox(const std::string& text, const Callback& onOk) override;
    void onPopupAutoPromptBox(const std::string& text, float seconds) override;
    void onPopupConfirmBox(const std::string& text, const Callback& onOk, const Callback& onCancel) override;
    void closeAllPopupPromptBox() override;
    void onOpenWaitView(float seconds, const Callback& onTimeOut) override;
    void onCancelWaitView() override;
    void onVersionCheckOut(int kind, const std::string& text, const std::string& url) override;

    void onOpenShopmall() override;
    void onOpenSetView(int musicVolume, bool musicOn) override;
    void onCloseSetView() override;
    void onOpenFanKuiDialog() override;
    void onCloseFanKuiDialog() override;
    void onOpenLoginDialog() override;
    void OpenFreeGet(int amount, int times, int gold, int seconds) override;
    void OpenOnlineService() override;
    void openHelpDialog() override;
};

} // namespace fish
