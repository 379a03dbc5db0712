/*
 * Turns notifications and the player's choices into platform calls, requests to the lobby server
 * and confirm boxes. The handlers are subscribed in the constructor; a login, for example, calls
 * the platform twice and then asks the server about an advertisement. Requests are sent without
 * waiting, so no method here gives back an answer.
 */
#include "game/game_platform/GamePlatformCenter.h"

#include "game/app/App.h"
#include "game/app/Device.h"
#include "game/app/Notifications.h"
#include "game/game_platform/StoredAccount.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "protoc/BUSINESS_OVERSEAS_NOTIFY.pb.h"
#include "protoc/BUSINESS_REGISTER_USER.pb.h"
#include "protoc/MessageIds.h"

GamePlatformCenter* GamePlatformCenter::getInstance()
{
    static GamePlatformCenter instance;
    return &instance;
}

GamePlatformCenter::GamePlatformCenter()
{
    // The callbacks capture `this`, which stays valid because the instance is a function-local
    // static of `getInstance`.
    m_observers.add(app::notify::kLoginSuccess, [this] { _loginSuccess(); });
    m_observers.add(app::notify::kGameBackHallSuccess, [this] { _gameBackHallSuccess(); });
    m_observers.add(app::notify::kOpenUser, [this] { _openUserInfo(); });
    m_observers.add(app::notify::kOpenSet, [this] { _openSet(); });
    m_observers.add(app::notify::kWillEnterGame, [this] { _willEnterGame(); });
    m_observers.add(app::notify::kNoCoin, [this] { _noCoin(); });
}

void GamePlatformCenter::exePlatformHandles(enPlatformHandle handle)
{
    app::device().exePlatformHandles(handle);
}

void GamePlatformCenter::IsPopAd(enClickPoint clickPoint)
{
    com_protocol::GetOverseasNotifyReq request;
    // Relies on the order of the enum: login, back to hall and exit (1 to 3) ask for a screen
    // notice, settings to talk (4 to 7) for a dialog one. A new moment must be numbered on its
    // proper side.
    request.set_type(clickPoint <= enClickPoint_exit ? enAdNoticeType_screen : enAdNoticeType_dialog);
    request.set_click_point(clickPoint);
    hall::model().send(lobby_msg::AdNoticeReq, request);
}

void GamePlatformCenter::beginQuickLogin()
{
    hall::model().GetUIHandler()->clickLoginServer();
}

void GamePlatformCenter::beginLoginAccountServer()
{
    const std::string name = stored_account::loginName();
    // An empty name means that nothing is stored: the device request goes out and this call
    // validates no one.
    if (name.empty()) {
        _ReqUserLoginName();
        return;
    }
    std::string password = stored_account::password();
    if (password.empty())
        password = app::globalData().m_globalConfig.defaultPassword;
    hall::model().GetUIHandler()->ValidateUser(name, password);
}

void GamePlatformCenter::_ReqUserLoginName()
{
    const auto& session = hall::model().GetSession();
    // Unlike a direct call of `sendDeviceUsernameRequest`, this way in sends nothing unless the
    // session exists and is valid.
    CHECK_PTR(session);
    CHECK_TRUE(session->IsValid());
    sendDeviceUsernameRequest();
}

void GamePlatformCenter::sendDeviceUsernameRequest()
{
    const std::string machineCode = app::device().getMachineCode();
    LOG_INFO("********** machine code:%s len:%d", machineCode.c_str(), static_cast<int>(machineCode.size()));
    com_protocol::GetUsernameByIMEIReq request;
    request.set_imei(machineCode);
    request.set_os_type(app::globalData().m_globalConfig.ClientType);
    hall::model().send(lobby_msg::DeviceUsernameReq, request);
}

void GamePlatformCenter::upDateVersion(bool forced, const std::string& url)
{
    // The url is captured by value, since the box may be answered after this call has returned and
    // its reference has gone.
    const auto download = [this, url] { _btnConfirmCallback(url); };
    const auto decline = [this, forced] { _btnCancelCallback(forced); };
    const S_Hall_String_Info& texts = hall::texts();
    hall::observer().onPopupConfirmBox(forced ? texts.versionUpdateTips2 : texts.versionUpdateTips1, download, decline);
}

void GamePlatformCenter::_btnConfirmCallback(const std::string& url)
{
    app::device().downloadNewApk(url);
}

void GamePlatformCenter::_btnCancelCallback(bool forced)
{
    // A forced update may not be skipped, so declining it leaves the game; an optional one must
    // not hold up the login.
    if (forced)
        hall::model().ExitGame();
    else
        beginQuickLogin();
}

void GamePlatformCenter::exitGame()
{
    hall::observer().onPopupConfirmBox(hall::texts().isquitgame, [this] { confirmExit(); }, {});
    // The advertisement is asked about along with the question, whatever the player then answers.
    IsPopAd(enClickPoint_exit);
}

void GamePlatformCenter::confirmExit()
{
    hall::model().GetUIHandler()->WillQuitGame();
}

void GamePlatformCenter::_loginSuccess()
{
    exePlatformHandles(enPlatformHandle_loggedIn);
    exePlatformHandles(enPlatformHandle_hallShown);
    IsPopAd(enClickPoint_login);
}

void GamePlatformCenter::_willEnterGame()
{
    LOG_INFO("will enter game");
    exePlatformHandles(enPlatformHandle_enterGame);
}
