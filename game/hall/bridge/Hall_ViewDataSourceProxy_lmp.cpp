/*
 * Finds the picture path for the player's portrait number, and logs a number that has no entry.
 */
#include "game/hall/bridge/Hall_ViewDataSourceProxy_lmp.h"

#include "game/tools/Numbers.h"

namespace hall {

std::string Hall_ViewDataSourceProxy_lmp::getUserIconPath() const
{
    const std::int64_t id = getPropNum(enPropNumType_portrait);
    if (const app::S_Icon_Info* icon = app::globalData().getIconInfo(id))
        return icon->icon_path;
    // The id has 64 bits but %d takes an int, so it is clamped for the log.
    LOG_ERROR("id(%d) over vecIcon.size():%d", tools::clampToInt(id),
              static_cast<int>(app::globalData().m_icons.size()));
    return {};
}

} // namespace hall
