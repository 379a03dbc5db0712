/*
 * Turns the use of an item into a request to the room server, and the server's notice into changes
 * at the table. Both ways go through one table of rules: useTool runs the rule's check and sends
 * the request, while notifyUseItem runs the rule's notify and then has the effect shown. The
 * results are kept elsewhere, in the seat records of the data centre, in the timers of the table
 * model and in the view behind the observer.
 */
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

// Returns false so that a check can read `allowed || refuse(text)`: the message appears only when
// the condition fails, and the check fails with it.
bool refuse(const std::string& why)
{
    constexpr float kSeconds = 2.0f;
    modelObserver().onPopupAutoPromptBox(why, kSeconds);
    return false;
}

} // namespace

bool Fish_ItemsCenter::checkOtherSeat(enCannonBack_ID target)
{
    return !isMine(target) || refuse(dataCenter().GetStringInfo().ligthNoUseSelf);
}

bool Fish_ItemsCenter::checkUseTrumpet(enCannonBack_ID target)
{
    return isMine(target) || refuse(dataCenter().GetStringInfo().ligthNoUseSelf);
}

bool Fish_ItemsCenter::checkUseLight(enCannonBack_ID target)
{
    if (!isMine(target))
        return refuse(dataCenter().GetStringInfo().ligthNoUseOther);
    // A cannon in another state refuses without a message, unlike a wrong seat.
    if (modelObserver().onGetCannonStatus(target) != enCannonStatus_normal)
        return false;
    // This check has an effect: the button leaves its normal state before useTool sends the
    // request. Call it once for a use, not just to ask.
    modelObserver().setLightBtnIsNormal(false);
    return true;
}

bool Fish_ItemsCenter::notifyUseLight(const NotifyUserItem_Info& info)
{
    if (isMine(info.srcCb))
        dataCenter().m_myLightId = info.lightId;
    // Despite the variable's name this is the seat that used the item, since the light belongs to
    // the shooter.
    Seat_Player_Info* dstPlayer = dataCenter().getSeatPlayerInfo(info.srcCb);
    CHECK_PTR(dstPlayer, false);
    dstPlayer->lightId = info.lightId;
    if (dstPlayer->isRobot)
        tableModel().getRobotCenter()->setCanShootBullet(dstPlayer->userName, false);
    return true;
}

bool Fish_ItemsCenter::notifyUseMisfirecannon(const NotifyUserItem_Info& info)
{
    Seat_Player_Info* dstPlayer = dataCenter().getSeatPlayerInfo(info.dstCb);
    CHECK_PTR(dstPlayer, false);
    dstPlayer->muteSeconds = info.muteSeconds;
    // Start and length together give the end of the mute: 30 seconds begun at 1000 end at 1030.
    dstPlayer->muteStart = std::time(nullptr);
    LOG_INFO("*********** Notice remain time:%d", info.muteSeconds);
    return true;
}

bool Fish_ItemsCenter::notifyUseAutoFire(const NotifyUserItem_Info& info)
{
    // Auto fire concerns the player's own cannon. For another seat the result is false, and
    // notifyUseItem then shows no effect.
    CHECK_TRUE(info.srcCb == g_fish.getModelMgr()->GetModelObserver()->getMyCannonBackID(), false);
    tableModel().beginAutoFire(info.autoFireSeconds);
    modelObserver().updateAutoFireStatus(true);
    tableModel().GetUIHandler()->realAutoFire();
    return true;
}

bool Fish_ItemsCenter::notifyUseLuckBullet(const NotifyUserItem_Info& info)
{
    CHECK_TRUE(info.srcCb == g_fish.getModelMgr()->GetModelObserver()->getMyCannonBackID(), false);
    // The view and the model both learn the duration, but it is the model's timer that later ends
    // the lock in the view.
    modelObserver().beginLockBullet(info.lockBulletSeconds);
    tableModel().beginLockBullet(info.lockBulletSeconds);
    return true;
}

struct Fish_ItemsCenter::Rule {
    enItemsType type;
    bool (*check)(enCannonBack_ID target);
    bool (*notify)(const NotifyUserItem_Info& info);
};

const Fish_ItemsCenter::Rule* Fish_ItemsCenter::ruleFor(enItemsType type)
{
    static constexpr Rule kRules[] = {
        {enItemsType_trumpet, checkUseTrumpet, notifyUseTrumpet},
        {enItemsType_lightCannon, checkUseLight, notifyUseLight},
        {enItemsType_flower, checkUseFlower, notifyUseFlower},
        {enItemsType_misfire, checkUseMisfirecannon, notifyUseMisfirecannon},
        {enItemsType_slipper, checkUseSlipper, notifyUseSlipper},
        {enItemsType_autoFire, checkUseAutoFire, notifyUseAutoFire},
        {enItemsType_lockBullet, checkUseLuckBullet, notifyUseLuckBullet},
    };
    for (const Rule& rule : kRules) {
        if (rule.type == type)
            return &rule;
    }
    return nullptr;
}

bool Fish_ItemsCenter::useTool(enCannonBack_ID target, enItemsType etype)
{
    CHECK_TRUE_AS("etype < enItemsType_Max", etype >= 0 && etype < enItemsType_Max, false);
    const Rule* rule = ruleFor(etype);
    // An item without a rule counts as success although nothing is sent, so true does not prove
    // that a request went out.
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
    // False from a rule means that nothing is to be shown, so the effect follows only a use that
    // was applied.
    if (!rule->notify(info))
        return false;
    modelObserver().onUseItemEffect(info.etype, info.srcCb, info.dstCb);
    return true;
}

} // namespace fish
