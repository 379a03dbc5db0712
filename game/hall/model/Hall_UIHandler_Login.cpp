// From the splash to a login request; the change of user, registration and quitting.
#include "engine/base/Scheduler.h"
#include "game/app/App.h"
#include "game/game_platform/GamePlatformCenter.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/tools/encryption/My_Md5.h"
#include "protoc/BUSINESS_REGISTER_USER.pb.h"
#include "protoc/CLIENT_VERSION_MANAGER.pb.h"
#include "protoc/LOGINSRV_LOGIN.pb.h"
#include "protoc/MessageIds.h"

namespace hall {

namespace {

using tools::encryption::passwordDigest;

constexpr float kLoginWaitSeconds = 2;
constexpr float kRegisterWaitSeconds = 5;
constexpr std::size_t kLongestName = 32; // bytes

Hall_Session& currentOrNewSession()
{
    if (!model().GetSession())
        model().SetSession(std::make_shared<Hall_Session>());
    return *model().GetSession();
}

void whenConnected(const std::function<void()>& action)
{
    Hall_Session& session = currentOrNewSession();
    if (session.IsValid())
        action();
    else
        session.connectToLoginServer(action);
}

com_protocol::ClientCheckVersionReq versionRequest(const std::string& version)
{
    com_protocol::ClientCheckVersionReq request;
    request.set_cur_version(version);
    request.set_platform_type(kPlatformType);
    return request;
}

void sendVersionCheck(const com_protocol::ClientCheckVersionReq& request, tools::Site site = tools::Site::here())
{
    if (!model().requireSession(site) || !model().hasValidSession())
        return;
    LOG_INFO("******************* send version check!!");
    model().send(lobby_msg::VersionCheckReq, request);
}

com_protocol::ClientLoginReq loginRequest(const std::string& username, const std::string& password)
{
    const auto& config = app::globalData().m_globalConfig;
    com_protocol::ClientLoginReq request;
    request.set_username(username);
    request.set_passwd(passwordDigest(password));
    request.set_version(config.version);
    request.set_device(config.ClientType);
    request.set_platform_type(kPlatformType);
    return request;
}

/// The text that says what is wrong with the form, or null.
const std::string* faultIn(const UI_ClickRegister& form)
{
    if (form.username.empty() || form.nickname.empty() || form.password.empty() || form.passwordAgain.empty())
        return &texts().HaveNoFillIn;
    if (form.username.size() > kLongestName)
        return &texts().UsernameMaxLimit;
    if (form.nickname.size() > kLongestName)
        return &texts().NicknameMaxLimit;
    if (form.password != form.passwordAgain)
        return &texts().PasswordNotSame;
    return nullptr;
}

} // namespace

void Hall_UIHandler_lmp::EnterLoginView_VersionCheck()
{
    if (model().hasValidSession())
        model().shutDownSession();
    currentOrNewSession().connectToLoginServer([this] { _checkVersion(); });
}

void Hall_UIHandler_lmp::_checkVersion()
{
    const auto& config = app::globalData().m_globalConfig;
    auto request = versionRequest(config.version);
    request.set_device_type(config.ClientType);
    sendVersionCheck(request);
}

void Hall_UIHandler_lmp::versionCheckOut(const std::string& version)
{
    sendVersionCheck(versionRequest(version));
}

void Hall_UIHandler_lmp::clickLoginServer()
{
    whenConnected([] { GamePlatformCenter::getInstance()->beginLoginAccountServer(); });
}

void Hall_UIHandler_lmp::_ReqUserLoginName()
{
    whenConnected([this] { _sendReqUserLoginUserPacket(); });
}

void Hall_UIHandler_lmp::_sendReqUserLoginUserPacket()
{
    GamePlatformCenter::sendDeviceUsernameRequest();
}

void Hall_UIHandler_lmp::ValidateUser(const std::string& username, const std::string& password)
{
    observer().onOpenWaitView(kLoginWaitSeconds, [] {
        model().shutDownSession();
        observer().onPopupPromptBox(texts().loginValidFailed, {});
    });
    app::globalData().setPassword(password);
    model().send(lobby_msg::LoginReq, loginRequest(username, password));
}

void Hall_UIHandler_lmp::ChangeUserLogin(const std::string& username, const std::string& password)
{
    if (username == app::globalData().getLoginName() && model().hasValidSession()) {
        _changeUserLogin(model().GetSession(), username, password);
        return;
    }
    model().SetSession(nullptr);
    // The slot holds the new session from the start, so that it has an owner while it connects.
    const auto session = std::make_shared<Hall_Session>();
    model().GetDataCenter().setChangeUserLoginSession(session);
    session->connectToLoginServer([this, self = std::weak_ptr(session), username, password] {
        _changeUserLogin(self.lock(), username, password);
    });
}

void Hall_UIHandler_lmp::_changeUserLogin(std::shared_ptr<Hall_Session> session, const std::string& username,
                                          const std::string& password)
{
    Hall_DataCenter& data = model().GetDataCenter();
    data.m_changingUser = true;
    data.setChangeUserLoginSession(session);
    observer().onOpenWaitView(kLoginWaitSeconds, [&data] {
        data.setChangeUserLoginSession(nullptr);
        data.m_changingUser = false;
    });
    app::globalData().setPassword(password);
    session->send(lobby_msg::LoginReq, loginRequest(username, password));
}

void Hall_UIHandler_lmp::ClickChangeUser()
{
    if (app::globalData().m_inGame)
        return;
    observer().onOpenLoginDialog();
    engine::scheduler().post([] { observer().onCloseSetDialog(); });
}

void Hall_UIHandler_lmp::clickRegister(const UI_ClickRegister& form)
{
    IHall_ModelObserver* pObserver = model().GetModelObserver();
    CHECK_PTR(pObserver);
    if (const std::string* fault = faultIn(form)) {
        pObserver->onPopupAutoPromptBox(*fault, kHintSeconds);
        return;
    }
    app::globalData().setLoginName(form.username);
    app::globalData().setPassword(form.password);
    if (model().hasValidSession())
        model().shutDownSession();
    model().SetSession(std::make_shared<Hall_Session>());
    model().GetSession()->connectToLoginServer([this, form] { _Register(form); });
}

void Hall_UIHandler_lmp::_Register(const UI_ClickRegister& form)
{
    observer().onOpenWaitView(kRegisterWaitSeconds, [] { observer().onPopupPromptBox("Not Recv Register Data", {}); });
    com_protocol::RegisterUserReq request;
    request.set_username(form.username);
    request.set_passwd(passwordDigest(form.password));
    request.set_nickname(form.nickname);
    model().send(lobby_msg::RegisterReq, request);
}

void Hall_UIHandler_lmp::WillQuitGame()
{
    if (model().hasValidSession())
        model().send(lobby_msg::LogoutNotify);
    engine::scheduler().post([] { model().ExitGame(); });
}

} // namespace hall
