// The lobby's data: its configuration and texts, the rooms and login servers that it has been told of, and the state
// of a change of user. A member of Hall_ModelManage.
#pragma once

#include "game/hall/model/HallConfig.h"
#include "game/tools/RoomInfo.h"

#include <memory>
#include <vector>

struct _LoginServer_Info {
    std::string ip;
    int port = 0;
    int currentPersons = 0;
    int serviceId = 0; ///< what the lobby session writes into its frames
};

using S_NetGet_LoginServerList_Info = std::vector<_LoginServer_Info>;

namespace hall {

class Hall_Session;

class Hall_DataCenter {
public:
    /// Always true: the lobby starts with whatever could be read.
    bool init();

    const S_GetRoomList_Info& getRoomsInfo() const { return m_rooms; }
    void setRoomsList(const S_GetRoomList_Info& rooms);

    const S_NetGet_LoginServerList_Info& getNetLoginServerList() const { return m_loginServers; }
    void setNetLoginServerList(const S_NetGet_LoginServerList_Info& servers) { m_loginServers = servers; }

    /// The session of a change of user, until the login answer adopts it. It may be the current lobby session too,
    /// and ends when it is neither.
    const std::shared_ptr<Hall_Session>& getChangeUserLoginSession() const { return m_changeUserSession; }
    void setChangeUserLoginSession(std::shared_ptr<Hall_Session> session) { m_changeUserSession = std::move(session); }

    S_Game_Info m_gameInfo;
    S_Hall_String_Info m_strings;
    /// The player asked for the sign-in dialog, so it opens even with nothing to take.
    bool m_signinRequested = false;
    /// The login request that is under way changes the user.
    bool m_changingUser = false;

private:
    bool _ReadConfigInfo();
    bool _ReadStringInfo();

    S_GetRoomList_Info m_rooms;
    S_NetGet_LoginServerList_Info m_loginServers;
    std::shared_ptr<Hall_Session> m_changeUserSession;
};

} // namespace hall
