// All that the lobby's screens may read of its model. The bridge implements it.
#pragma once

#include "game/app/GlobalData.h"
#include "game/hall/model/HallConfig.h"
#include "game/tools/RoomInfo.h"

namespace hall {

class IHall_DataProxy {
public:
    virtual std::int64_t getPropNum(enPropNumType type) const = 0;
    virtual const S_Game_Info& getConfigInfo() const = 0;
    virtual const S_Hall_String_Info& getStringInfo() const = 0;
    virtual std::string getUserName() const = 0;
    virtual std::string getNickName() const = 0;
    virtual const S_GetRoomList_Info& getRoomsInfo() const = 0;
    /// The player's portrait; empty when there is none of that id.
    virtual std::string getUserIconPath() const = 0;
    virtual const app::Title_info* getTitleInfo(int level) const = 0;

protected:
    ~IHall_DataProxy() = default;
};

} // namespace hall
