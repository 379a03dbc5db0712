// The table's friends module: the friends list, profiles, friend requests and gifts, over the room session. One object
// for the process, which every table starts afresh.
#pragma once

#include "game/games/fish/module/friend/Friends_DataCenter.h"
#include "game/games/fish/module/friend/Friends_ModelListener_lmp.h"
#include "game/games/fish/module/friend/Friends_MsgHandler.h"
#include "game/games/fish/module/friend/Friends_UIHandler_lmp.h"
#include "game/module/friends/ModuleLinks.h"
#include "game/module/friends/Unanswered.h"

#include <map>

namespace fish {

/// Why a profile was asked for.
enum class ProfilePurpose { Show, KeepAsFriend };

class Fish_FriendsManage : public social::ModuleLinks<IFriends_ModelObserver> {
public:
    static Fish_FriendsManage* GetInstance();

    /// Loads the friends, and forgets what an earlier room left unanswered.
    bool Init();
    void clearData()
    {
        clearLinks();
        m_dataCenter.clearData();
    }

    IFriends_UIHandler* GetUIHandler() { return &m_uiHandler; }
    IFriends_ModelObserver* GetModelObserver() { return &m_modelListener; }
    tools::Session* GetSession();

    /// The purpose of the oldest unanswered request for that player's profile, which is answered now.
    std::optional<ProfilePurpose> profileAnswered(const std::string& userName);

    Friends_MsgHandler m_msgHandler;
    Friends_DataCenter m_dataCenter;
    social::Unanswered m_dequeDonateName;
    std::multimap<std::string, ProfilePurpose> m_pendingProfiles; ///< by user name

private:
    Friends_ModelListener_lmp m_modelListener;
    Friends_UIHandler_lmp m_uiHandler;
};

inline Fish_FriendsManage& friendsModule()
{
    return *Fish_FriendsManage::GetInstance();
}

inline Friends_DataCenter& friendsData()
{
    return friendsModule().m_dataCenter;
}

inline IFriends_ModelObserver& friendsObserver()
{
    return *friendsModule().GetModelObserver();
}

} // namespace fish
