// The look of one offer in the shop's grid, from its entry in config/shopmall.xml and the server's terms. Each is
// null, and logged, when the cell's pictures are missing.
#pragma once

#include "engine/ui/Button.h"
#include "game/app/ConfigRecords.h"
#include "game/module/shopmall/ShopmallDynamicConfig.h"

namespace offer_cells {

/// An offer's `flag`. The three values after these choose a corner badge.
enum Flag : unsigned { kPlain = 0, kOneTime = 1 };

engine::Ref<engine::Button> coinPack(const app::_coinConfig& entry, const ItemInfo& offer);
engine::Ref<engine::Button> itemPack(const app::_toolsConfig& entry, const ItemInfo& offer);
engine::Ref<engine::Button> phoneCard(const app::_exchangeConfig& entry, const ItemInfo& offer);
engine::Ref<engine::Button> goods(const app::_exchangeReadItemConfig& entry, const ItemInfo& offer);

} // namespace offer_cells
