// Carries out the lobby's commands: each becomes a request on the lobby session, a change of screen, or the start or
// end of a table game. A member of Hall_ModelManage, which holds all the state.
#pragma once

#include "game/hall/IHall_UIHandler.h"

#include <memory>

namespace hall {

class Hall_Session;

class Hall_UIHandler_lmp : public IHall_UIHandler {
public:
    void EnterLoginView_VersionCheck() override;
    void versionCheckOut(const std::string& version) override;
    void clickLoginServer() override;
    void ValidateUser(const std::string& username, const std::string& password) override;
    void ChangeUserLogin(const std::string& username, const std::string& password) override;
    void ClickChangeUser() override;
    void clickRegister(const UI_ClickRegister& form) override;
    void WillQuitGame() override;

    void EnterRoomSelect() override;
    void clickEnterRoom(int index) override;
    void gameBackToHall(enBackSeason reason) override;
    void clickFishHallSelected(const std::string&) override {}
    void gameHall_ClickPlayGame(int) override {}

    void clickOpenSignin() override;
    void clickSignin(int day) override;
    void Click_OpenFreeGet() override;
    void getFreeCoin() override;
    void clickOpenShopmall() override;
    void ClickOpenShopmall_freeGet() override;
    void Hall_ExchangePhoneCard(int exchangeId, const std::string& phoneNumber) override;
    void Hall_ExchangeRealItem(int exchangeId, const std::string& recipient, const std::string& phoneNumber,
                               const std::string& address) override;
    void Click_OpenRankingList() override;
    void click_updateCoinsRanking() override;
    void click_updatePhoneCardRanking() override;

    void Click_BindMail(const std::string& mail, const std::string& mailAgain) override;
    void clickOpenHelper() override;
    void Click_OpenOnlineService() override;
    void OpenSetView() override;
    void ChangeVoiceNum(int volume) override;
    void CloseVoice() override;
    void OpenVoice() override {}

    /// Asks for the device's user name, connecting first if need be.
    void _ReqUserLoginName();

private:
    void _checkVersion();
    void _changeUserLogin(std::shared_ptr<Hall_Session> session, const std::string& username,
                          const std::string& password);
    void _Register(const UI_ClickRegister& form);
    void _sendReqUserLoginUserPacket();
};

} // namespace hall
