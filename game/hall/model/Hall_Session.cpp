#include "game/hall/model/Hall_Session.h"

#include "game/app/App.h"
#include "game/hall/model/Hall_ModelManage.h"

namespace hall {

namespace {

_LoginServer_Info connectTarget()
{
    const auto& listed = model().GetDataCenter().getNetLoginServerList();
    if (!listed.empty())
        return listed.front();
    const auto& config = app::globalData().m_globalConfig;
    return {.ip = config.ip.empty() ? "" : config.ip.front(),
            .port = config.loginPort,
            .serviceId = config.defaultServerId};
}

} // namespace

Hall_Session::Hall_Session()
    : Session(tools::enServiceType_lobby, app::globalData().m_globalConfig.pingDataTime,
              app::globalData().m_globalConfig.timeOutTime)
{}

void Hall_Session::connectToLoginServer(std::function<void()> onConnected)
{
    m_loggedIn = false;
    const _LoginServer_Info server = connectTarget();
    if (server.ip.empty()) {
        LOG_ERROR("no login server is configured");
        connect_clear_view_show();
        connect_failed_handle();
        return;
    }
    Connect(server.ip, static_cast<std::uint16_t>(server.port), server.serviceId,
            [onConnected](auto*) { onConnected(); });
}

void Hall_Session::connect_lock_view_show()
{
    observer().onOpenWaitView(0, {});
}

void Hall_Session::connect_clear_view_show()
{
    observer().onCancelWaitView();
    observer().closeAllPopupPromptBox();
}

void Hall_Session::connect_failed_handle()
{
    observer().onPopupPromptBox(texts().LoginFail, [] { model().shutDownSession(); });

    // Last, because this may be the end of the session.
    Hall_DataCenter& data = model().GetDataCenter();
    if (data.getChangeUserLoginSession().get() == this)
        data.setChangeUserLoginSession(nullptr);
}

void Hall_Session::connect_close_handle(bool local)
{
    if (local || app::globalData().m_inGame)
        return;
    connect_clear_view_show();
    observer().onPopupPromptBox(texts().connecterror, [] { model().ExitGame(); });
}

} // namespace hall
