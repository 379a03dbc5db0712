/*
 * Gives the process its one friends module, resets it for a new table, and matches profile answers
 * to the requests behind them.
 */
#include "game/games/fish/module/friend/Fish_FriendsManage.h"

#include "engine/base/Immortal.h"
#include "game/games/fish/model/Fish_ModelManage.h"

namespace fish {

Fish_FriendsManage* Fish_FriendsManage::GetInstance()
{
    return &engine::immortal<Fish_FriendsManage>();
}

tools::Session* Fish_FriendsManage::GetSession()
{
    // Fetched anew on each call, so m_session follows the current table's session.
    return m_session = tableModel().GetRoomSession();
}

bool Fish_FriendsManage::Init()
{
    m_dequeDonateName.clear();
    m_pendingProfiles.clear();
    m_dataCenter.clearData();
    return m_dataCenter.init();
}

std::optional<ProfilePurpose> Fish_FriendsManage::profileAnswered(const std::string& userName)
{
    // Equal keys keep their insertion order in a multimap, so the first of the range is the oldest
    // request. Taking it out leaves the next one for the next answer.
    const auto [oldest, end] = m_pendingProfiles.equal_range(userName);
    if (oldest == end)
        return {};
    return m_pendingProfiles.extract(oldest).mapped();
}

} // namespace fish
