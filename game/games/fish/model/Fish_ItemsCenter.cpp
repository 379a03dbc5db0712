#include "game/games/fish/model/Fish_ItemsCenter.h"

#include "game/games/fish/model/Fish_ModelManage.h"
#include "protoc/CLIENT_BUYU_PROP.pb.h"
#include "protoc/MessageIds.h"

namespace fish {

namespace {

bool isMine(enCannonBack_ID seat)
{
    return seat == modelObserver().getMyCannonBackID();
}

bool refuse(const std::string& why)
{
    constexpr float kSeconds = 2.0f;
    modelObserver().onPopupAutoPromptBox(why, kSeconds);
    return false;
}

bool checkAnySeat(enCannonBack_ID)
{
    return true;
}

/// Flowers, slippers and misfire cannons.
bool checkOtherSeat(enCannonBack_ID target)
{
    return !isMine(target) || refuse(dataCenter().GetStringInfo().ligthNoUseSelf);
}

bool checkUseTrumpet(enCannonBack_ID target)
{
    return isMine(target) || refuse(dataCenter().GetStringInfo().ligthNoUseSelf);
}

bool checkUseLight(enCannonBack_ID target)
{
    if (!isMine(target))
        return refuse(dataCenter().GetStringInfo().ligthNoUseOther);
    if (modelObserver().onGetCannonStatus(target) != enCannonStatus_normal)
        return false;
    modelObserver().setLightBtnIsNormal(false);
    return true;
}

/// Trumpets, flowers and slippers are all show.
bool notifyEffectOnly(const NotifyUserItem_Info&)
{
    return true;
}

bool notifyUseLight(const NotifyUserItem_Info& info)
{
    if (isMine(info.srcCb))
        dataCenter().m_myLightId = info.lightId;
    Seat_Player_Info* dstPlayer = dataCenter().getSeatPlayerInfo(info.srcCb);
    CHECK_PTR(dstPlayer, false);
    dstPlayer->lightId = info.lightId;
    if (dstPlayer->isRobot)
        tableModel().getRobotCenter()->setCanShootBullet(dstPlayer->userName, false);
    return true;
}

bool notifyUseMisfirecannon(const NotifyUserItem_Info& info)
{
    Seat_Player_Info* dstPlayer = dataCenter().getSeatPlayerInfo(info.dstCb);
    CHECK_PTR(dstPlayer, false);
    dstPlayer->muteSeconds = info.muteSeconds;
    dstPlayer->muteStart = std::time(nullptr);
    LOG_INFO("*********** Notice remain time:%d", info.muteSeconds);
    return true;
}

bool notifyUseAutoFire(const NotifyUserItem_Info& info)
{
    CHECK_TRUE(info.srcCb == g_fish.getModelMgr()->GetModelObserver()->getMyCannonBackID(), false);
    tableModel().beginAutoFire(info.autoFireSeconds);
    modelObserver().updateAutoFireStatus(true);
    tableModel().GetUIHandler()->realAutoFire();
    return true;
}

bool notifyUseLuckBullet(const NotifyUserItem_Info& info)
{
    CHECK_TRUE(info.srcCb == g_fish.getModelMgr()->GetModelObserver()->getMyCannonBackID(), false);
    modelObserver().beginLockBullet(info.lockBulletSeconds);
    tableModel().beginLockBullet(info.lockBulletSeconds);
    return true;
}

struct Rule {
    enItemsType type;
    bool (*check)(enCannonBack_ID target);
    bool (*notify)(const NotifyUserItem_Info& info);
};

constexpr Rule kRules[] = {
    {enItemsType_trumpet, checkUseTrumpet, notifyEffectOnly},
    {enItemsType_lightCannon, checkUseLight, notifyUseLight},
    {enItemsType_flower, checkOtherSeat, notifyEffectOnly},
    {enItemsType_misfire, checkOtherSeat, notifyUseMisfirecannon},
    {enItemsType_slipper, checkOtherSeat, notifyEffectOnly},
    {enItemsType_autoFire, checkAnySeat, notifyUseAutoFire},
    {enItemsType_lockBullet, checkAnySeat, notifyUseLuckBullet},
};

const Rule* ruleFor(enItemsType type)
{
    for (const Rule& rule : kRules) {
        if (rule.type == type)
            return &rule;
    }
    return nullptr;
}

} // namespace

bool Fish_ItemsCenter::useTool(enCannonBack_ID target, enItemsType etype)
{
    CHECK_TRUE_AS("etype < enItemsType_Max", etype >= 0 && etype < enItemsType_Max, false);
    const Rule* rule = ruleFor(etype);
    if (!rule)
        return true;
    const Seat_Player_Info* dstPlayer = dataCenter().getSeatPlayerInfo(target);
    CHECK_PTR(dstPlayer, false);
    if (!rule->check(target))
        return false;

    com_protocol::ClientBuyuUsePropReq req;
    req.set_prop_type(etype);
    req.set_dst_username(dstPlayer->userName);
    return sendToRoom(room_msg::UsePropReq, req);
}

bool Fish_ItemsCenter::notifyUseItem(const NotifyUserItem_Info& info)
{
    CHECK_TRUE_AS("info.etype < enItemsType_Max", info.etype >= 0 && info.etype < enItemsType_Max, false);
    CHECK_TRUE(isSeat(info.srcCb), false);
    const Rule* rule = ruleFor(info.etype);
    if (!rule)
        return true;
    if (!rule->notify(info))
        return false;
    modelObserver().onUseItemEffect(info.etype, info.srcCb, info.dstCb);
    return true;
}

} // namespace fish
