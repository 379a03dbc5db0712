// The lobby's model: one object for the process, which holds the lobby's data, its command and message handlers, and
// the session with the login server. That session stays open while a table game runs. Main thread only.
#pragma once

#include "game/hall/IHall_ModelObserver.h"
#include "game/hall/model/Hall_DataCenter.h"
#include "game/hall/model/Hall_MsgHandler.h"
#include "game/hall/model/Hall_Session.h"
#include "game/hall/model/Hall_UIHandler_lmp.h"

namespace tools::net {
class UdpConnect;
}

namespace hall {

/// How this build of the game names its platform to the servers.
inline constexpr int kPlatformType = 2;
/// How long a box that closes itself stays.
inline constexpr float kHintSeconds = 2;

class Hall_ModelManage {
public:
    static Hall_ModelManage* GetInstance();

    /// Reads the lobby's files, registers the message handlers and asks the directory for the login servers.
    bool Init();

    IHall_UIHandler* GetUIHandler() { return &m_uiHandler; }
    Hall_DataCenter& GetDataCenter() { return m_dataCenter; }
    IHall_ModelObserver* GetModelObserver() const { return m_observer; }
    void SetModelObserver(IHall_ModelObserver* observer) { m_observer = observer; }

    /// The current lobby session, or null.
    const std::shared_ptr<Hall_Session>& GetSession() const { return m_session; }
    /// The session that is replaced ends, also when it was held for a change of user.
    void SetSession(std::shared_ptr<Hall_Session> session);
    bool hasValidSession() const { return m_session && m_session->IsValid(); }
    /// False, and logs "session", when there is none.
    bool requireSession(tools::Site site = tools::Site::here()) const;
    /// Closes the current session's connection, if there is one, without troubling the player.
    void shutDownSession();

    /// Send on the current session. Without one they log "session" and answer false.
    bool send(std::uint16_t msgId, const google::protobuf::MessageLite& request,
              tools::Site site = tools::Site::here());
    bool send(std::uint16_t msgId, tools::Site site = tools::Site::here());

    /// The game that the rooms belong to. Null, and logged, when none is registered under the configured id.
    app::IGameStarter* gameStarter(tools::Site site = tools::Site::here()) const;

    /// Shows the text of a server's error code.
    void PopupErrorBox(int errorCode, IHall_ModelObserver::Callback onOk = {});
    void ExitGame();
    void updateDownAppProgress(int progress, int total);

    int GetEnteringGameIndex() const { return m_enteringGameIndex; }
    void SetEnteringGameIndex(int index) { m_enteringGameIndex = index; }

private:
    Hall_ModelManage();
    ~Hall_ModelManage();

    bool _GetLoginServerList();
    void onLoginServerList(const void* data, int length);

    Hall_UIHandler_lmp m_uiHandler;
    IHall_ModelObserver* m_observer = nullptr;
    Hall_MsgHandler m_msgHandler;
    Hall_DataCenter m_dataCenter;
    std::shared_ptr<Hall_Session> m_session;
    tools::Owned<tools::net::UdpConnect> m_directoryQuery;
    int m_enteringGameIndex = 0;
};

// Short names for the handlers, which all work on the one model.

inline Hall_ModelManage& model()
{
    return *Hall_ModelManage::GetInstance();
}

/// The screens. They are there once Hall::init has succeeded, which is before any command or message can come.
inline IHall_ModelObserver& observer()
{
    return *model().GetModelObserver();
}

inline const S_Hall_String_Info& texts()
{
    return model().GetDataCenter().m_strings;
}

} // namespace hall
