// Passes what the lobby's model asks for on to the view manager. A member of Hall_Bridge.
#pragma once

#include "game/hall/IHall_ModelObserver.h"
#include "game/hall/view/Hall_ViewManage.h"

namespace hall {

// Lets the model drive the screens through an interface, so that it needs to know neither the view
// manager nor a window class. The short requests are forwarded in place, and those that first have
// to find their target are in the source file. It holds no state of its own: what is open is read
// from the scene. Hall::init() gives the model a pointer to this object, which stays good because
// the bridge that contains it is a static.
class Hall_ModelListener_lmp : public IHall_ModelObserver {
public:
    void onEnterLoginScene(enLoginLayerType type) override;
    void onLogin_ChangeLayer(enLoginLayerType type) override;
    enLoginLayerType onGetCurLayerType() override;
    void quitRegisterLayer() override;

    void onPopupPromptBox(const std::string& text, Callback onOk) override { views().PopupPromptBox(text, onOk); }
    void onPopupAutoPromptBox(const std::string& text, float seconds) override
    {
        views().PopupAutoPromptBox(text, seconds);
    }
    void onPopupConfirmBox(const std::string& text, Callback onOk, Callback onCancel) override
    {
        views().PopupConfirmBox(text, onOk, onCancel);
    }
    void closeAllPopupPromptBox() override { views().closeAllPopupPromptBox(); }
    void onOpenWaitView(float seconds, Callback onTimeOut) override { views().OpenWaitView(seconds, onTimeOut); }
    void onCancelWaitView() override { views().CancelWaitView(); }
    /// The lobby shows no progress: the device does.
    void onUpdateDownAppProgress(int, int) override {}

    void onOpenSigninLayer(const std::vector<RewardItem>& days, int today) override { views().OpenSignin(days, today); }
    void onSigninResult(int result) override { views().Signin(result); }
    void clickOpenShopmall(const shopmallDynamicConfig& config) override { views().OpenShopmall(config); }
    void clickOpenHelper() override { views().OpenHelper(); }
    void onOpenLoginDialog() override { views().OpenLoginDialog(); }
    // Closing goes by scene tag, so nobody has to keep a pointer to the dialog that
    // onOpenLoginDialog() opened. The settings dialog is closed in the same way.
    void onCloseLoginDialog() override { views().RemoveChildFromCurScene(scene_tag::kLoginDialog); }
    void onOpenSetDialog(int volume, bool musicOn) override { views().OpenSet(volume, musicOn); }
    void onCloseSetDialog() override { views().RemoveChildFromCurScene(scene_tag::kSettings); }
    void OpenFreeGet(int amount, int times, int gold, int seconds) override
    {
        views().OpenFreeGet(amount, times, gold, seconds);
    }
    void OpenOnlineService() override { views().OpenOnlineService(); }
    void openRankingList() override { views().openRankingList(); }
    // Opening the rankings passes no rows. They come with this call and the next, which need the
    // window to be in the running scene already.
    void updateCoinsRanking(const S_CoinsRanking& ranking) override;
    void updatePhoneCardRanking(const S_PhoneCardRanking& ranking) override;
};

} // namespace hall
