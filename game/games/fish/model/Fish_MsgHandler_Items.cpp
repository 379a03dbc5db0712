// Items used and gained, new levels, and tasks with their rewards.
#include "game/games/fish/model/Fish_MsgHandler.h"

#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/tools/Numbers.h"
#include "game/tools/ui/ConfirmBox.h"
#include "protoc/CLIENT_BUYU_LEVEL.pb.h"
#include "protoc/CLIENT_BUYU_PROP.pb.h"
#include "protoc/CLIENT_BUYU_TASK.pb.h"
#include "protoc/CLIENT_NOTIFY.pb.h"

namespace fish {

using namespace com_protocol;
using tools::clampToInt;

namespace {

template <class Notice>
int taskModeOf(const Notice& notice)
{
    // An unset field would read as its default value, so its presence is tested first. A notice
    // without the flag counts as open.
    return notice.has_flag() ? notice.flag() : enTaskMode_open;
}

} // namespace

// Only the two messages about item use may be dropped in the background. The others change counts,
// balances or tasks: a missed change of +100 gold would leave the balance 100 short.
void Fish_MsgHandler::registerItemHandlers()
{
    on(room_msg::UsePropRsp, Handler_UseItem, kDrop);
    on(room_msg::UsePropNotify, Handler_UseItemNotify, kDrop);
    on(room_msg::ItemChangeNotify, handler_ItemChange);
    on(room_msg::PropertyChangeNotify, Handler_ChangePropNum);
    on(room_msg::LevelUpNotify, Handler_UpLevel);
    on(room_msg::TaskProgressNotify, Handler_noticeTaskProgress);
    on(room_msg::TaskRewardNotify, Handler_takeAwardNotify);
    on(room_msg::TakeTaskRewardRsp, handler_GetTaskAwardNotify);
}

void Fish_MsgHandler::Handler_UseItem(const ClientBuyuUsePropRsp& rsp)
{
    // Success changes nothing here. What an item does at the table is applied by
    // Handler_UseItemNotify.
    if (rsp.result() == 0) {
        LOG_INFO("Use Item Ok");
        return;
    }
    LOG_INFO("Use Item Failed");
    const int type = clampToInt(rsp.prop_type());
    const app::S_Items_Info* item = app::globalData().getItemInfo(type);
    // An unknown type has no entry and so no name. The text is then the shortage tip alone.
    const std::string text = (item ? item->name : std::string()) + dataCenter().GetStringInfo().itemShortageTips;
    const auto openShop = [] { modelObserver().onUseItemFailedWithItemShortage(); };
    // The shop opens only if the player confirms. When the box cannot be added, the views below
    // are not reset either.
    if (!SceneViewManage::addDialog(tools::ui::ConfirmBox::create(text, openShop, {}), "pBox", scene_z::kBox))
        return;

    // Only these two kinds have something in the views to put back after a failure.
    if (type == enItemsType_lightCannon)
        modelObserver().setLightBtnIsNormal(true);
    else if (type == enItemsType_lockBullet)
        modelObserver().useLockBulletFailed();
}

void Fish_MsgHandler::Handler_UseItemNotify(const ClientBuyuUsePropNotify& notice)
{
    const Seat_Player_Info* srcPlayer = dataCenter().getSeatPlayerInfo(notice.src_username());
    // Without the user's seat there is nowhere to show the effect. A missing target is allowed, as
    // not every notice names one.
    CHECK_PTR(srcPlayer);
    const Seat_Player_Info* dstPlayer =
        notice.has_dst_username() ? dataCenter().getSeatPlayerInfo(notice.dst_username()) : nullptr;
    // `enCannonBack_ID_max` stands for no target, both when the notice names none and when the
    // named player has no seat.
    tableModel().GetItemsCenter()->notifyUseItem({.srcCb = srcPlayer->seat_id,
                                                  .dstCb = dstPlayer ? dstPlayer->seat_id : enCannonBack_ID_max,
                                                  .etype = static_cast<enItemsType>(notice.prop_type()),
                                                  .muteSeconds = clampToInt(notice.mute_remain_time()),
                                                  .lightId = static_cast<int>(notice.light_id()),
                                                  .autoFireSeconds = clampToInt(notice.auto_bullet_secs()),
                                                  .lockBulletSeconds = clampToInt(notice.lock_bullet_secs())});
}

void Fish_MsgHandler::handler_ItemChange(const ClientPropItemChangeNotify& notice)
{
    for (const PropItem& item : notice.prop_items()) {
        const auto type = static_cast<enItemsType>(clampToInt(item.type()));
        // The notice carries totals, so the count is replaced: a player with 3 who is told 5 has
        // 5, not 8. Handler_ChangePropNum, in contrast, receives differences and adds them.
        app::globalData().setItemNum(type, clampToInt(item.count()));
        modelObserver().updateMenuLayerItemsNum(type);
    }
}

void Fish_MsgHandler::Handler_ChangePropNum(const ClientAttributeChangeNotify& notice)
{
    const auto& changeValue = notice.change_count();
    const auto& propId = notice.attribute_id();
    // The two lists are read in pairs, entry i of one with entry i of the other, so they must be
    // equally long.
    CHECK_TRUE(changeValue.size() == propId.size());
    const bool isMe = notice.username() == app::globalData().getLoginName();
    const Seat_Player_Info* info = dataCenter().getSeatPlayerInfo(notice.username());
    // A missing seat is acceptable only for the player's own name, since the counters can still be
    // updated. For anyone else there would be nothing to change.
    CHECK_PTR_AS("info", info || isMe);

    for (int i = 0; i < propId.size(); ++i) {
        const auto type = static_cast<enPropNumType>(clampToInt(propId[i]));
        if (isMe)
            app::globalData().addPropNum(changeValue[i], type, true);
        // Seats hold gold only. A notice of 200 gold and 1 voucher changes both counters if it is
        // the player's own, but the seat gets just the 200. For another player the voucher is
        // passed over.
        if (type != enPropNumType_gold)
            continue;
        if (info) {
            dataCenter().AddFishMoney(info->seat_id, changeValue[i]);
            modelObserver().onUpdateUILayerCoin(info->seat_id);
        } else {
            tools::logNull("info");
        }
    }
}

void Fish_MsgHandler::Handler_UpLevel(const ClientBuyuLevelUpNotify& notice)
{
    // Collects all rewards for the effect, though only gold is credited here. With 1000 gold and 2
    // of an item, the gold is granted and the effect shows both.
    std::vector<S_GetItemInfo> rewards;
    for (const GiftInfo& gift : notice.level_up_award().rewards()) {
        rewards.push_back({clampToInt(gift.type()), clampToInt(gift.num())});
        // The server reports other rewards with their own notices.
        if (gift.type() == enItemsType_gold && !grantMyGold(gift.num()))
            return;
    }
    modelObserver().upLevelEffect(clampToInt(notice.cur_level()),
                                  clampToInt(notice.level_up_award().award_bullet_rate()), rewards);
}

void Fish_MsgHandler::Handler_noticeTaskProgress(const UpdateTaskProgressNotify& notice)
{
    const std::vector<app::S_Help_Fishes>& fishes = app::globalData().m_helpFishes;
    S_TasksProgress progress{notice.name(), notice.desc(), {}};
    for (const CatchFishTaskInfo& goal : notice.fish_list()) {
        // The fish kind is used as an index into the help's list, so this check has to come before
        // the subscript. With 20 fishes, kinds 0 to 19 pass.
        CHECK_TRUE_AS("fishType < (int)helpInfo.m_fishes.size()", goal.fish_kind_id() < fishes.size());
        const S_TaskProgressInfo proInfo{fishes[goal.fish_kind_id()].icon, clampToInt(goal.fish_num()),
                                         clampToInt(goal.need_num())};
        CHECK_TRUE(proInfo.m_fishResPath != "");
        progress.goals.push_back(proInfo);
    }
    // These are the ranges a reward may fall in, passed on for display. Nothing is credited until
    // handler_GetTaskAwardNotify.
    S_ShowTaskAwardData award;
    for (const ItemCountRange& card : notice.reward_range())
        award.ranges.push_back({card.type(), card.range()});
    modelObserver().popTaskProgress(progress, award, taskModeOf(notice));
}

void Fish_MsgHandler::Handler_takeAwardNotify(const TaskRewardNotify& notice)
{
    // Only brings up the draw. The reward itself comes with the answer that
    // handler_GetTaskAwardNotify handles.
    modelObserver().popTaskLuckyDraw(taskModeOf(notice));
}

void Fish_MsgHandler::handler_GetTaskAwardNotify(const ReceiveTaskRewardRsp& rsp)
{
    if (refused(rsp.result()))
        return;
    S_GetTaskAwardData info;
    for (const GiftInfo& gift : rsp.rewards())
        info.m_vecsItem.push_back({clampToInt(gift.type()), clampToInt(gift.num())});
    // Only the first index is used. Without one, the index becomes the number of rewards, which
    // the next check rejects: 3 rewards give 3, and 3 is not below 3. An empty reward list fails
    // in the same way.
    info.m_getIndex = rsp.receive_idxs().empty() ? rsp.rewards_size() : clampToInt(rsp.receive_idxs(0));
    CHECK_TRUE(info.m_getIndex < (int)info.m_vecsItem.size());

    // The list holds all the rewards of the draw, but only the one at the index is won and
    // credited.
    const S_TaskAwardItem won = info.m_vecsItem[info.m_getIndex];
    app::GlobalData& global = app::globalData();
    // Each kind has its own store: vouchers and phone cards go to a counter, gold to the counter
    // and the seat, and the rest to the items.
    if (won.type == enItemsType_voucher)
        global.addPropNum(won.num, enPropNumType_voucher, true);
    else if (won.type == enItemsType_phoneCard)
        global.addPropNum(won.num, enPropNumType_phoneCard, true);
    else if (won.type != enItemsType_gold)
        global.addItemNum(won.type, won.num);
    else if (!grantMyGold(won.num))
        return;
    // Comes last, so the views find the new balances. Gold won without a seat does not get this
    // far.
    modelObserver().getTaskAwardNotify(info);
}

} // namespace fish
