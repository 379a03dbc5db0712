#include "game/hall/model/Hall_ModelManage.h"

#include "engine/app/Director.h"
#include "game/app/App.h"
#include "game/game_platform/Platform_MsgHandler.h"
#include "game/hall/model/friends/Hall_FriendsManage.h"
#include "game/tools/Numbers.h"
#include "game/tools/net/Frames.h"
#include "game/tools/net/Socket.h"
#include "game/tools/net/UdpConnect.h"
#include "protoc/CLIENT_GET_LOGIN_LIST.pb.h"
#include "protoc/MessageIds.h"

namespace hall {

namespace {
constexpr unsigned kDirectoryTimeOutMs = 2000;
}

Hall_ModelManage::Hall_ModelManage() = default;
Hall_ModelManage::~Hall_ModelManage() = default;

Hall_ModelManage* Hall_ModelManage::GetInstance()
{
    static Hall_ModelManage instance;
    return &instance;
}

bool Hall_ModelManage::Init()
{
    CHECK_TRUE(m_dataCenter.init(), false);
    CHECK_TRUE_AS("Hall_FriendsManage::GetInstance().Init()", Hall_FriendsManage::GetInstance()->Init(), false);
    CHECK_TRUE(m_msgHandler.init(), false);
    Platform_MsgHandler::getInstance()->registerMsg();
    _GetLoginServerList();
    return true;
}

void Hall_ModelManage::SetSession(std::shared_ptr<Hall_Session> session)
{
    if (session == m_session)
        return;
    friendsModule().forgetRequests();
    if (m_dataCenter.getChangeUserLoginSession() == m_session)
        m_dataCenter.setChangeUserLoginSession(nullptr);
    m_session = std::move(session);
}

void Hall_ModelManage::shutDownSession()
{
    if (m_session)
        m_session->Shutdown(true);
}

bool Hall_ModelManage::send(std::uint16_t msgId, const google::protobuf::MessageLite& request, tools::Site site)
{
    return requireSession(site) && m_session->send(msgId, request);
}

bool Hall_ModelManage::send(std::uint16_t msgId, tools::Site site)
{
    return requireSession(site) && m_session->send(msgId);
}

bool Hall_ModelManage::requireSession(tools::Site site) const
{
    if (!m_session)
        tools::logNull("session", site);
    return m_session != nullptr;
}

app::IGameStarter* Hall_ModelManage::gameStarter(tools::Site site) const
{
    app::IGameStarter* starter = app::App::getInstance()->getGameStarter(m_dataCenter.m_gameInfo.id);
    if (!starter)
        tools::logNull("gameStarter", site);
    return starter;
}

void Hall_ModelManage::PopupErrorBox(int errorCode, IHall_ModelObserver::Callback onOk)
{
    std::string text = app::globalData().getErrorText(errorCode);
    if (text.empty())
        text = "no found errcode:" + std::to_string(errorCode);
    m_observer->onPopupPromptBox(text, std::move(onOk));
}

void Hall_ModelManage::ExitGame()
{
    engine::director().quit();
}

void Hall_ModelManage::updateDownAppProgress(int progress, int total)
{
    CHECK_PTR(m_observer);
    m_observer->onUpdateDownAppProgress(progress, total);
}

bool Hall_ModelManage::_GetLoginServerList()
{
    m_directoryQuery.reset(new tools::net::UdpConnect);
    tools::net::UdpConnect* pCon = m_directoryQuery.get();
    CHECK_TRUE(pCon->ReCreateSocket(), false);
    pCon->SetRecvTimeOut(kDirectoryTimeOutMs);
    pCon->setOnCloseFunc([] { LOG_INFO("*************udp OnClose"); });
    pCon->setOnErrorFunc([](int) { LOG_INFO("*************udp OnError"); });
    pCon->setOnRecvFunc([this](auto, const void* data, int length, auto&&...) { onLoginServerList(data, length); });

    const auto& config = app::globalData().m_globalConfig;
    const std::string request = tools::net::dataFrame(0, directory_msg::LoginListReq);
    pCon->SendData(request.data(), static_cast<int>(request.size()), config.udpServerIp,
                   static_cast<std::uint16_t>(config.udpServerPort));
    pCon->StartRecvData();
    return true;
}

void Hall_ModelManage::onLoginServerList(const void* data, int length)
{
    com_protocol::ClientGetLoginListRsp rsp;
    if (!tools::parseBody(rsp, data, length))
        rsp.Clear(); // a half-read entry must not become the address to connect to

    S_NetGet_LoginServerList_Info servers;
    for (const auto& listed : rsp.login_info_list()) {
        const _LoginServer_Info server{tools::net::intToIp(listed.ip()), static_cast<int>(listed.port()),
                                       tools::clampToInt(listed.current_persons()),
                                       static_cast<int>(listed.service_id())};
        LOG_INFO("*************udp OnRecv ip:%s port:%d current_persons:%d", server.ip.c_str(), server.port,
                 server.currentPersons);
        servers.push_back(server);
    }
    m_dataCenter.setNetLoginServerList(servers);
    LOG_INFO("*************udp OnRecv");
}

} // namespace hall
