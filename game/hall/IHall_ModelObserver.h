// All that the lobby's model may ask of its screens. The bridge implements it.
#pragma once

#include "game/hall/HallRecords.h"

#include <functional>

struct shopmallDynamicConfig;

namespace hall {

class IHall_ModelObserver {
public:
    using Callback = std::function<void()>;

    virtual ~IHall_ModelObserver() = default;

    /// Replaces the running scene by a new lobby scene that shows this screen.
    virtual void onEnterLoginScene(enLoginLayerType type) = 0;
    /// Changes the screen within the running scene.
    virtual void onLogin_ChangeLayer(enLoginLayerType type) = 0;
    virtual enLoginLayerType onGetCurLayerType() = 0;
    virtual void quitRegisterLayer() = 0;

    virtual void onPopupPromptBox(const std::string& text, Callback onOk) = 0;
    virtual void onPopupAutoPromptBox(const std::string& text, float seconds) = 0;
    virtual void onPopupConfirmBox(const std::string& text, Callback onOk, Callback onCancel) = 0;
    virtual void closeAllPopupPromptBox() = 0;
    virtual void onOpenWaitView(float seconds, Callback onTimeOut) = 0;
    virtual void onCancelWaitView() = 0;
    virtual void onUpdateDownAppProgress(int progress, int total) = 0;

    virtual void onOpenSigninLayer(const std::vector<RewardItem>& days, int today) = 0;
    virtual void onSigninResult(int result) = 0;
    virtual void clickOpenShopmall(const shopmallDynamicConfig& config) = 0;
    virtual void clickOpenHelper() = 0;
    virtual void onOpenLoginDialog() = 0;
    virtual void onCloseLoginDialog() = 0;
    virtual void onOpenSetDialog(int volume, bool musicOn) = 0;
    virtual void onCloseSetDialog() = 0;
    virtual void OpenFreeGet(int amount, int times, int gold, int seconds) = 0;
    virtual void OpenOnlineService() = 0;
    virtual void openRankingList() = 0;
    virtual void updateCoinsRanking(const S_CoinsRanking& ranking) = 0;
    virtual void updatePhoneCardRanking(const S_PhoneCardRanking& ranking) = 0;
};

} // namespace hall
