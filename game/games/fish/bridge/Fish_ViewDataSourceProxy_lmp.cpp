/*
 * Resolves a user name to a portrait path in two lookups, the seat record by name and then the
 * icon by that record's portrait id, and adds to the misfire time in the table's data.
 */
#include "game/games/fish/bridge/Fish_ViewDataSourceProxy_lmp.h"

#include "game/tools/Numbers.h"

namespace fish {

std::string Fish_ViewDataSourceProxy_lmp::getPlayerIconPath(const std::string& userName)
{
    const Seat_Player_Info* player = dataCenter().getSeatPlayerInfo(userName);
    if (!player) {
        LOG_ERROR("can't find playerinfo name:%s", userName.c_str());
        return {};
    }
    const app::GlobalData& global = app::globalData();
    if (const app::S_Icon_Info* icon = global.getIconInfo(player->portraitId))
        return icon->icon_path;
    LOG_ERROR("icon id(%d) over iconInfo.size():%zu", player->portraitId, global.m_icons.size());
    return {};
}

void Fish_ViewDataSourceProxy_lmp::addMisfireRemainTime(int seconds)
{
    // Writes the same field that `getMisfireRemainTime()` reads, so views see the new time at
    // once.
    dataCenter().m_misfireTime = tools::saturatingAdd(dataCenter().m_misfireTime, seconds);
}

} // namespace fish
