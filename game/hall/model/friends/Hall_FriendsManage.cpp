#include "game/hall/model/friends/Hall_FriendsManage.h"

#include "game/tools/Check.h"

namespace hall {

Hall_FriendsManage* Hall_FriendsManage::GetInstance()
{
    static Hall_FriendsManage instance;
    return &instance;
}

bool Hall_FriendsManage::Init()
{
    CHECK_TRUE(m_dataCenter.init(), false);
    return m_msgHandler.Init();
}

} // namespace hall
