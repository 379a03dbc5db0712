// The lobby's friends and chat module: one object for the process, started by the lobby's model, whose session it
// uses. It also carries the requests about profiles and the password. It goes on receiving while a table is open.
#pragma once

#include "game/hall/model/friends/Friends_DataCenter.h"
#include "game/hall/model/friends/Friends_ModelListener_lmp.h"
#include "game/hall/model/friends/Friends_MsgHandler.h"
#include "game/hall/model/friends/Friends_UIHandler_lmp.h"
#include "game/module/friends/ModuleLinks.h"
#include "game/module/friends/Unanswered.h"

namespace hall {

class Hall_FriendsManage : public social::ModuleLinks<IFriends_ModelObserver> {
public:
    static Hall_FriendsManage* GetInstance();

    bool Init();
    /// After every login. Another player's friends and messages are dropped.
    void beginUser(const std::string& loginName);
    /// No answer will come for what was asked on a session that has been replaced.
    void forgetRequests()
    {
        m_pendingGifts.clear();
        m_pendingPasswords.clear();
    }

    IFriends_UIHandler* GetUIHandler() { return &m_uiHandler; }
    IFriends_ModelObserver* GetModelObserver() { return &m_modelListener; }
    tools::Session* GetSession();

    Friends_DataCenter m_dataCenter;
    social::Unanswered m_pendingGifts; ///< user names
    /// New passwords wait here, since their dialog may be gone by the time the server accepts them.
    social::Unanswered m_pendingPasswords;

private:
    Friends_ModelListener_lmp m_modelListener;
    Friends_UIHandler_lmp m_uiHandler;
    Friends_MsgHandler m_msgHandler;
    std::string m_loginName; ///< whose data these are
};

inline Hall_FriendsManage& friendsModule()
{
    return *Hall_FriendsManage::GetInstance();
}

inline Friends_DataCenter& friendsData()
{
    return friendsModule().m_dataCenter;
}

inline IFriends_ModelObserver& friendsObserver()
{
    return *friendsModule().GetModelObserver();
}

} // namespace hall
