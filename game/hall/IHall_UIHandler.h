// The commands that the lobby's model takes. They come from the screens by way of the bridge, and from the platform
// centre.
#pragma once

#include "game/app/IGameStarter.h"

#include <string>

namespace hall {

struct UI_ClickRegister;

class IHall_UIHandler {
public:
    virtual ~IHall_UIHandler() = default;

    // Logging in and out.
    virtual void EnterLoginView_VersionCheck() = 0;
    virtual void versionCheckOut(const std::string& version) = 0;
    virtual void clickLoginServer() = 0;
    virtual void ValidateUser(const std::string& username, const std::string& password) = 0;
    virtual void ChangeUserLogin(const std::string& username, const std::string& password) = 0;
    virtual void ClickChangeUser() = 0;
    virtual void clickRegister(const UI_ClickRegister& form) = 0;
    virtual void WillQuitGame() = 0;

    // To a table and back.
    virtual void EnterRoomSelect() = 0;
    virtual void clickEnterRoom(int index) = 0;
    virtual void gameBackToHall(enBackSeason reason) = 0;
    virtual void clickFishHallSelected(const std::string& text) = 0;
    virtual void gameHall_ClickPlayGame(int value) = 0;

    // Rewards, the shop and the rankings.
    virtual void clickOpenSignin() = 0;
    virtual void clickSignin(int day) = 0;
    virtual void Click_OpenFreeGet() = 0;
    virtual void getFreeCoin() = 0;
    virtual void clickOpenShopmall() = 0;
    virtual void ClickOpenShopmall_freeGet() = 0;
    virtual void Hall_ExchangePhoneCard(int exchangeId, const std::string& phoneNumber) = 0;
    virtual void Hall_ExchangeRealItem(int exchangeId, const std::string& recipient, const std::string& phoneNumber,
                                       const std::string& address) = 0;
    virtual void Click_OpenRankingList() = 0;
    virtual void click_updateCoinsRanking() = 0;
    virtual void click_updatePhoneCardRanking() = 0;

    // Account, help and settings.
    virtual void Click_BindMail(const std::string& mail, const std::string& mailAgain) = 0;
    virtual void clickOpenHelper() = 0;
    virtual void Click_OpenOnlineService() = 0;
    virtual void OpenSetView() = 0;
    virtual void ChangeVoiceNum(int volume) = 0;
    virtual void CloseVoice() = 0;
    virtual void OpenVoice() = 0;
};

} // namespace hall
