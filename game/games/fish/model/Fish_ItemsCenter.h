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

private:
    struct Rule;
    /// Null for a type without a rule.
    static const Rule* ruleFor(enItemsType type);

    // Whether the item may be aimed at that seat. The player is told why not.
    static bool checkUseTrumpet(enCannonBack_ID target);
    static bool checkUseLight(enCannonBack_ID target);
    static bool checkUseFlower(enCannonBack_ID target) { return checkOtherSeat(target); }
    static bool checkUseMisfirecannon(enCannonBack_ID target) { return checkOtherSeat(target); }
    static bool checkUseSlipper(enCannonBack_ID target) { return checkOtherSeat(target); }
    static bool checkUseAutoFire(enCannonBack_ID) { return true; }
    static bool checkUseLuckBullet(enCannonBack_ID) { return true; }
    static bool checkOtherSeat(enCannonBack_ID target);

    // What a use changes, and whether its effect is to be shown. Trumpets, flowers and slippers are all show.
    static bool notifyUseTrumpet(const NotifyUserItem_Info&) { return true; }
    static bool notifyUseFlower(const NotifyUserItem_Info&) { return true; }
    static bool notifyUseSlipper(const NotifyUserItem_Info&) { return true; }
    static bool notifyUseLight(const NotifyUserItem_Info& info);
    static bool notifyUseMisfirecannon(const NotifyUserItem_Info& info);
    static bool notifyUseAutoFire(const NotifyUserItem_Info& info);
    static bool notifyUseLuckBullet(const NotifyUserItem_Info& info);
};

} // namespace fish
