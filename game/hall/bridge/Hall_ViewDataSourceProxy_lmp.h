// Answers the screens' questions from the global data and the lobby's data centre. A member of Hall_Bridge.
#pragma once

#include "game/app/App.h"
#include "game/hall/IHall_DataProxy.h"
#include "game/hall/model/Hall_ModelManage.h"

namespace hall {

// Gives the screens read access without letting them see where a value lives: the player's own
// data comes from the global data, rooms and settings from the lobby's data centre. Nothing is
// cached, so each answer is as fresh as its source.
class Hall_ViewDataSourceProxy_lmp final : public IHall_DataProxy {
public:
    std::int64_t getPropNum(enPropNumType type) const override { return app::globalData().getPropNum(type); }
    // A reference into the data centre, not a copy, so later changes by the model show through it.
    const S_Game_Info& getConfigInfo() const override { return model().GetDataCenter().m_gameInfo; }
    const S_Hall_String_Info& getStringInfo() const override { return texts(); }
    std::string getUserName() const override { return app::globalData().getLoginName(); }
    std::string getNickName() const override { return app::globalData().getNickName(); }
    const S_GetRoomList_Info& getRoomsInfo() const override { return model().GetDataCenter().getRoomsInfo(); }
    const app::Title_info* getTitleInfo(int level) const override { return app::globalData().getTitleInfo(level); }
    std::string getUserIconPath() const override;
};

} // namespace hall
