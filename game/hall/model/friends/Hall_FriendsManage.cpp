#include "game/hall/model/friends/Hall_FriendsManage.h"

#include "game/hall/model/Hall_ModelManage.h"
#include "game/tools/Check.h"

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

} // namespace hall
