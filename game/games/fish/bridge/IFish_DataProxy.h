// What the table's views may read of the model and of the application. The bridge owns the one implementation; views
// reach it as `dataProxy()`.
#pragma once

#include "game/app/App.h"
#include "game/games/fish/FishTexts.h"
#include "game/games/fish/FishTypes.h"

namespace fish {

class IFish_DataProxy {
public:
    virtual ~IFish_DataProxy() = default;

    // The table.
    /// Null for no seat.
    virtual Seat_Player_Info* getSeatPlayerInfo(enCannonBack_ID seat) = 0;
    virtual std::uint64_t getFishMoney(enCannonBack_ID seat) = 0;
    /// The amount is read as a signed number.
    virtual void addFishMoney(enCannonBack_ID seat, std::uint64_t amount) = 0;
    /// Empty for a name without a seat, or a portrait that is not configured.
    virtual std::string getPlayerIconPath(const std::string& userName) = 0;
    /// At least 1.
    virtual int getRoomRate() = 0;
    virtual enGameMapType getCurGameMapType() = 0;
    virtual enGameMapType getNextGameMapType() = 0;

    // The player.
    virtual std::string getUserName() = 0;
    virtual std::int64_t getPropNum(enPropNumType type) = 0;
    virtual int getItemNum(int itemId) = 0;
    virtual bool getIsAutoFire() = 0;
    virtual bool isAutoFire() = 0;
    virtual int getMisfireRemainTime() = 0;
    virtual void addMisfireRemainTime(int seconds) = 0;
    virtual bool isOpenMusic() = 0;
    virtual FanKuiRecords getFanKuiRecordData() = 0;

    // Configuration. The pointers are null for what is not configured.
    virtual const app::S_Global_Config_Info& getConfigInfo() = 0;
    virtual const S_Fish_String_Info& getFishStringInfo() = 0;
    virtual const std::vector<S_ItemBar_Info>& getFishConfig() = 0;
    virtual const std::vector<std::string>& getTipsConfig() = 0;
    /// What stands before each tip.
    virtual const std::string& getTipText() = 0;
    virtual const app::S_Items_Info* getItemInfo(int itemType) = 0;
    virtual const app::Title_info* getTitleInfo(int level) = 0;
    virtual const S_TaskConfig* getTaskConfig(int taskId) = 0;
    virtual app::enAdaptScreen getAdaptScreen() = 0;
    virtual float getAdaptScreenScaleFactor() = 0;
};

} // namespace fish
