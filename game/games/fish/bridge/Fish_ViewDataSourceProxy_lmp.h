// Answers the views' questions from the table model and the application's global data. A member of the bridge, without
// state.
#pragma once

#include "game/games/fish/bridge/IFish_DataProxy.h"
#include "game/games/fish/model/Fish_ModelManage.h"

namespace fish {

// Forwards the views' questions to the table's data, the table model, the global data or the `App`
// instance at the moment of the call. Nothing is cached, so an answer is as current as its source.
// Two methods write instead of read: `addFishMoney` and `addMisfireRemainTime` change the table's
// data directly.
class Fish_ViewDataSourceProxy_lmp : public IFish_DataProxy {
public:
    // The record is not const, so a view that writes through this pointer changes what other
    // callers see.
    Seat_Player_Info* getSeatPlayerInfo(enCannonBack_ID seat) override { return dataCenter().getSeatPlayerInfo(seat); }
    std::uint64_t getFishMoney(enCannonBack_ID seat) override { return dataCenter().getFishMoney(seat); }
    // To take money away, a view passes a negative number converted to unsigned: -50 arrives as
    // 18446744073709551566 and is read as -50 again.
    void addFishMoney(enCannonBack_ID seat, std::uint64_t amount) override { dataCenter().AddFishMoney(seat, amount); }
    std::string getPlayerIconPath(const std::string& userName) override;
    int getRoomRate() override { return dataCenter().getRoomRate(); }
    enGameMapType getCurGameMapType() override { return tableModel().GetCurGameMapType(); }
    enGameMapType getNextGameMapType() override { return tableModel().GetNextGameMapType(); }

    std::string getUserName() override { return app::globalData().getLoginName(); }
    std::int64_t getPropNum(enPropNumType type) override { return app::globalData().getPropNum(type); }
    int getItemNum(int itemId) override { return app::globalData().getItemNum(itemId); }
    // Goes through `isAutoFire()`, so the two names cannot give different answers; a change
    // belongs in that one.
    bool getIsAutoFire() override { return isAutoFire(); }
    bool isAutoFire() override { return dataCenter().m_isAutoFire; }
    int getMisfireRemainTime() override { return dataCenter().m_misfireTime; }
    void addMisfireRemainTime(int seconds) override;
    bool isOpenMusic() override { return app::globalData().isAudible(); }
    FanKuiRecords getFanKuiRecordData() override { return dataCenter().getFanKuiRecordData(); }

    // Returns a reference to the member itself, without a copy, so a view that keeps it also sees
    // later changes of the configuration.
    const app::S_Global_Config_Info& getConfigInfo() override { return app::globalData().m_globalConfig; }
    const S_Fish_String_Info& getFishStringInfo() override { return dataCenter().GetStringInfo(); }
    const std::vector<S_ItemBar_Info>& getFishConfig() override { return dataCenter().getItemBar(); }
    const std::vector<std::string>& getTipsConfig() override { return dataCenter().getTips(); }
    const std::string& getTipText() override { return dataCenter().getTipText(); }
    const app::S_Items_Info* getItemInfo(int itemType) override { return app::globalData().getItemInfo(itemType); }
    const app::Title_info* getTitleInfo(int level) override { return app::globalData().getTitleInfo(level); }
    const S_TaskConfig* getTaskConfig(int taskId) override { return dataCenter().getTaskConfig(taskId); }
    // Screen adaptation is kept by the `App` instance, not by the global data, so that instance
    // must exist before a view asks.
    app::enAdaptScreen getAdaptScreen() override { return app::App::getInstance()->m_adaptScreen; }
    float getAdaptScreenScaleFactor() override { return app::App::getInstance()->m_adaptScaleFactor; }
};

} // namespace fish
