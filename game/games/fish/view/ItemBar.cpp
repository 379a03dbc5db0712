/*
 * Joins the configured item bar with each item's icon and the player's count, and uses a chosen
 * entry on a seat. A dialog shows the list from barItems() and passes an entry's index to
 * useBarItem(), which reads the type from the configuration again.
 */
#include "game/games/fish/view/ItemBar.h"

#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/UILayer.h"

namespace fish {

std::vector<BarItem> barItems()
{
    std::vector<BarItem> items;
    const std::vector<S_ItemBar_Info>& itemBar = dataProxy().getFishConfig();
    for (std::size_t index = 0; index < itemBar.size(); ++index) {
        const auto& [type, background, nameIcon] = itemBar[index];
        // The index kept is the configuration's, not the place in the result: if entry 1 is
        // unknown, entry 2 comes second but still carries index 2.
        if (const app::S_Items_Info* itemConfig = dataProxy().getItemInfo(type))
            items.push_back({index, type, background, nameIcon, itemConfig->icon, dataProxy().getItemNum(type)});
        else
            LOG_ERROR("not find itemConfig itemType:%d", type);
    }
    return items;
}

bool useBarItem(std::size_t index, const std::string& userName)
{
    // A dialog lingers until the scene is swapped, a moment after its table has ended.
    CHECK_PTR_AS("layer", g_fish.getViewMgr(), false);
    const std::vector<S_ItemBar_Info>& itemBar = dataProxy().getFishConfig();
    CHECK_TRUE_AS("index < config.m_vecItemsBar.size()", index < itemBar.size(), false);
    UILayer* layer = tableView().uiLayer();
    CHECK_PTR(layer, false);
    const Seat_Player_Info* seat_player_info = dataCenter().getSeatPlayerInfo(userName);
    CHECK_PTR(seat_player_info, false);
    layer->useItem(seat_player_info->seat_id, static_cast<enItemsType>(itemBar[index].itemType));
    return true;
}

} // namespace fish
