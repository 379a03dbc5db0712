// The lobby's friends and chat module: one object for the process, started by the lobby's model, whose session it
// uses.
#pragma once

#include "game/hall/model/friends/Friends_DataCenter.h"

namespace hall {

class IFriends_UIHandler;

class Hall_FriendsManage {
public:
    static Hall_FriendsManage* GetInstance();

    bool Init();
    // SEAM(issue 10): answer the module's UI handler
    IFriends_UIHandler* GetUIHandler() { return nullptr; }

    Friends_DataCenter m_dataCenter;
};

} // namespace hall
