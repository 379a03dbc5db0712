#include "game/hall/model/friends/Hall_FriendsManage.h"

#include "game/hall/model/Hall_ModelManage.h"
#include "game/tools/Check.h"

#include <utility>

namespace hall {

Hall_FriendsManage* Hall_FriendsManage::GetInstance()
{
    static Hall_FriendsManage instance;
    return &instance;
}

tools::Session* Hall_FriendsManage::GetSession()
{
    return m_session = model().GetSession().get();
}

bool Hall_FriendsManage::Init()
{
    CHECK_TRUE(m_dataCenter.init(), false);
    return m_msgHandler.Init();
}

void Hall_FriendsManage::beginUser(const std::string& loginName)
{
    const std::string before = std::exchange(m_loginName, loginName);
    if (before.empty() || before == loginName)
        return;
    m_dataCenter.forgetFriends();
    m_dataCenter.clearMessages();
    engine::post(notify::kHallHaveNewMsg, false);
}

} // namespace hall
