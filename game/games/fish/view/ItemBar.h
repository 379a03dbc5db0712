// The items that a player's dialog offers for use on that player's seat. Both functions need an open table.
#pragma once

#include <string>
#include <vector>

namespace fish {

/// An entry of the configured item bar, with all that it takes to show it.
struct BarItem {
    static constexpr int kCountTag = 78; ///< of the label that shows `count`

    std::size_t index = 0; ///< in the configuration
    int type = 0;
    std::string background;
    std::string nameIcon;
    std::string icon;
    int count = 0; ///< how many the player has
};

/// An entry of an unknown item is logged and left out.
std::vector<BarItem> barItems();

/// False, and logged, when there is no such entry or the player has no seat.
bool useBarItem(std::size_t index, const std::string& userName);

} // namespace fish
