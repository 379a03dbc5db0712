// The rules of the items: at which seat each may be aimed, and what happens when the server says that one was used.
// Nothing changes before the server has said so. A member of the table model, without state of its own.
#pragma once

#include "game/app/GlobalData.h"
#include "game/games/fish/FishTypes.h"

namespace fish {

/// The server's notice that a seat used an item.
struct NotifyUserItem_Info {
    enCannonBack_ID srcCb = enCannonBack_ID_max;
    enCannonBack_ID dstCb = enCannonBack_ID_max;
    enItemsType etype = enItemsType_Max;
    int muteSeconds = 0;
    int lightId = 0;
    int autoFireSeconds = 0;
    int lockBulletSeconds = 0;
};

class Fish_ItemsCenter {
public:
    /// Asks the server to use an item, if the item may be aimed at that seat. A type without a rule is let be.
    bool useTool(enCannonBack_ID target, enItemsType etype);
    /// Applies a use and has its effect shown.
    bool notifyUseItem(const NotifyUserItem_Info& info);
};

} // namespace fish
