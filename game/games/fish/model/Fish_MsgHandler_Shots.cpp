// Fish arriving, maps changing, and what bullets and beams do to both the fish and the seats' gold.
#include "game/games/fish/model/Fish_MsgHandler.h"

#include "game/game_platform/GamePlatformCenter.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/tools/Numbers.h"
#include "protoc/CLIENT_BUYU_ADD_FISH_TRACE.pb.h"
#include "protoc/CLIENT_BUYU_CHANGE_SCENE.pb.h"
#include "protoc/CLIENT_BUYU_HIT_FISH.pb.h"
#include "protoc/CLIENT_BUYU_PROP.pb.h"
#include "protoc/CLIENT_BUYU_SET_BULLET_RATE.pb.h"
#include "protoc/CLIENT_BUYU_SHOOT_BULLET.pb.h"

namespace fish {

using namespace com_protocol;
using tools::clampToInt;

namespace {

/// Less than a turn either way; straight up for what is no number.
float angleOf(float degrees)
{
    // A remainder keeps the sign of its input, so 725 becomes 5 and -450 becomes -90. The finite
    // test has to come first, because fmod of an infinity is not a number.
    return std::isfinite(degrees) ? std::fmod(degrees, 360.0f) : 0;
}

// Turns one prop of the notice into the trace the view works with. Plain fields are copied across;
// the path points are bounded here, since they go into arrays of limited room.
tagServerPropTrace propTraceOf(const PropTrace& prop)
{
    tagServerPropTrace trace{.PropID = static_cast<int>(prop.prop_id()),
                             .PropKind = clampToInt(prop.prop_kind()),
                             .IsBezier = prop.is_bezier(),
                             .IsRegular = prop.is_regular(),
                             .IsImmortal = prop.is_immortal(),
                             .BeginQueueID = static_cast<int>(prop.begin_queue_id()),
                             .FishColor = static_cast<int>(prop.fish_color()),
                             .InOrnamentID = static_cast<int>(prop.in_ornament_id()),
                             .BuildTime = static_cast<int>(prop.build_time())};
    // The shorter coordinate list decides, up to kMaxTracePoints. With 5 x values, 4 y values and
    // room for both, 4 points are copied and the fifth x is dropped.
    const int points = std::min({prop.init_x_size(), prop.init_y_size(), kMaxTracePoints});
    for (int i = 0; i < points; ++i) {
        trace.InitX[i] = static_cast<float>(prop.init_x(i));
        trace.InitY[i] = static_cast<float>(prop.init_y(i));
    }
    // The notice states its own count, which need not match the points copied above. With 4
    // copied, a stated 7 becomes 4 and a stated -1 becomes 0, so InitCount stays within the filled
    // entries.
    trace.InitCount = std::clamp(prop.init_count(), 0, points);
    return trace;
}

// The answer to the player and the notice to the others carry the same fields, so each pair shares one template.

template <class Shot>
void showShot(const Shot& shot, enCannonBack_ID seat)
{
    // A fish id means something only for a lock shot. Any other shot passes kNoFish, whatever the
    // message holds in that field.
    const bool isLock = shot.bullet_type() == kLockBulletType;
    // The view takes the level one higher than cannonLevelOf returns it. The bullet rate notice
    // further down uses the plain level instead, so the two must not be mixed.
    modelObserver().onShootBullet(angleOf(shot.shoot_angle()), cannonLevelOf(shot.bullet_rate()) + 1, shot.bullet_id(),
                                  seat, isLock, isLock ? static_cast<int>(shot.fish_id()) : kNoFish);
}

// The field is optional, so its presence is tested first. Otherwise a hit that won nothing would
// read as item type 0.
template <class Hit>
int wonItem(const Hit& hit)
{
    return hit.has_get_prop_type() ? clampToInt(hit.get_prop_type()) : kNoItem;
}

// A bullet's catch is shown on the first fish of the list alone, with the whole gold of the hit.
// An empty list shows nothing.
template <class Hit>
void showCatch(const Hit& hit, enCannonBack_ID seat)
{
    if (!hit.catch_fish_id_list().empty())
        modelObserver().onCaptureFish(hit.catch_fish_id_list(0), clampToInt(hit.get_gold()), wonItem(hit), seat, true);
}

template <class Hit>
void showBeamCatch(const Hit& rsp, enCannonBack_ID seat)
{
    // Entry i of each list belongs to the same fish. The loop reads the gold list by the length of
    // the id list, so the sizes must agree before it starts.
    CHECK_TRUE(rsp.catch_fish_id_list_size() == rsp.catch_fish_kind_list_size() &&
               rsp.catch_fish_id_list_size() == rsp.catch_fish_gold_list_size());
    for (int i = 0; i < rsp.catch_fish_id_list_size(); ++i) {
        // One beam can catch many fish at once; only the first asks for the sound, so five catches
        // do not play it five times over.
        const bool withSound = i == 0;
        modelObserver().onCaptureFish(rsp.catch_fish_id_list(i), clampToInt(rsp.catch_fish_gold_list(i)), kNoItem, seat,
                                      withSound);
    }
    // These fish get an effect only: no gold is shown for them and no capture is reported to the
    // view.
    for (const int fishId : rsp.dying_fish_id_list())
        modelObserver().showDyingFishEffect(fishId);
}

} // namespace

// Ties each room message to its handler. For most actions the Rsp is the answer to this player and
// the Notify tells of a player named by user name, so the two differ in whose seat and gold they
// change.
void Fish_MsgHandler::registerShotHandlers()
{
    using namespace room_msg;
    on(AddFishTraceNotify, Handler_AddFishesTrace, kDrop);
    on(AddPropTraceNotify, Handler_AddItemTrace);
    on(ChangeSceneNotify, Handler_ChangeScene);
    on(FormationOverNotify, Handler_YueBinOver);
    on(ShootBulletRsp, Handler_ShootBullet, kDrop);
    on(ShootBulletNotify, Handler_PlayerShootBulletNotify, kDrop);
    on(SetBulletRateRsp, Handler_SetBulletPower);
    on(SetBulletRateNotify, Handler_PlayerSetBulletPowerNotify);
    on(HitFishRsp, Handler_HitFish, kDrop);
    on(HitFishNotify, Handler_PlayerHitFish, kDrop);
    on(HitPropRsp, Handler_HitItem);
    on(HitPropNotify, Handler_HitItemNotify);
    // Takes no message and so looks at no result: the light button returns to normal for a refused
    // beam as well as for an accepted one.
    on(ShootLightRsp, [] { modelObserver().setLightBtnIsNormal(true); });
    on(ShootLightRsp, Handler_shotLight, kDrop);
    on(ShootLightNotify, Handler_shotLightNotify, kDrop);
    on(LightHitFishRsp, Handler_LightHitFish, kDrop);
    on(LightHitFishNotify, Handler_LightHitFishNotify, kDrop);
}

// The notice carries a random seed and a few choices instead of the paths themselves. The trace
// factory works the fish out from these, so the same inputs have to keep giving the same traces in
// the same order.
void Fish_MsgHandler::Handler_AddFishesTrace(const ClientBuyuAddFishTraceNotify& notice)
{
    FishTraceFactory::Traces traces;
    tableModel().traceFactory().genRandAllFishTrace(traces, notice.rand_seed(), notice.is_queue(),
                                                    notice.special_fish_category(),
                                                    static_cast<enFishKind>(notice.fish_type()));
    // Ids run on from the start id in the order the factory made the traces: a start of 100 and
    // three fish give 100, 101 and 102. Reordering or dropping traces before this loop would shift
    // the ids of those behind. The counter is unsigned, so it wraps at its limit instead of
    // overflowing.
    unsigned id = notice.fish_start_id();
    for (tagServerFishTrace& trace : traces)
        trace.FishID = static_cast<int>(id++);
    modelObserver().onCreateFishTrace(traces);
}

// Unlike fish, props arrive with their path points in the notice, so nothing is generated here.
// The view gets them all in one call.
void Fish_MsgHandler::Handler_AddItemTrace(const ClientBuyuAddPropTraceNotify& notice)
{
    std::vector<tagServerPropTrace> traces;
    for (const PropTrace& prop : notice.prop_trace_notify())
        traces.push_back(propTraceOf(prop));
    modelObserver().onCreateItemTrace(traces);
}

void Fish_MsgHandler::Handler_ChangeScene(const ClientBuyuChangeSceneNotify& notice)
{
    // The maps follow the client's own cycle, not the notice's scene id.
    const enGameMapType next = tableModel().GetNextGameMapType();
    // Stored before the view is told, so code that asks for the current map during onChangeGameMap
    // already finds the new one.
    tableModel().SetCurGameMapType(next);
    modelObserver().onChangeGameMap(next, notice.flooding_time() / 1000);
}

void Fish_MsgHandler::Handler_YueBinOver()
{
    modelObserver().onYueBinOVer();
}

// The answer states the player's gold as a total, which replaces the old figure; hits, by
// contrast, add an amount. A refused shot returns before gold or view is touched.
void Fish_MsgHandler::Handler_ShootBullet(const ClientBuyuShootBulletRsp& rsp)
{
    if (rsp.result() != 0) {
        LOG_ERROR("<error> shootBullet Failed");
        return;
    }
    Seat_Player_Info* info = dataCenter().getMySeat();
    CHECK_PTR(info);
    const std::int64_t gold = goldOf(rsp.cur_game_gold());
    // The same total goes to the seat and to the global gold count on the next line. Both have to
    // be set, or the table and the rest of the app would show different gold.
    info->gold = gold;
    app::globalData().setPropNum(gold, enPropNumType_gold, true);
    showShot(rsp, modelObserver().getMyCannonBackID());
}

// The shooter is found by user name, and only that seat's gold is replaced. The global count
// belongs to this player and is left alone.
void Fish_MsgHandler::Handler_PlayerShootBulletNotify(const ClientBuyuShootBulletNotify& notice)
{
    Seat_Player_Info* info = dataCenter().getSeatPlayerInfo(notice.shoot_username());
    CHECK_PTR(info);
    info->gold = goldOf(notice.cur_game_gold());
    showShot(notice, info->seat_id);
}

void Fish_MsgHandler::Handler_SetBulletPower(const ClientBuyuSetBulletRateRsp& rsp)
{
    if (refused(rsp.result()))
        LOG_ERROR(" SetBulletPower Failed");
}

void Fish_MsgHandler::Handler_PlayerSetBulletPowerNotify(const ClientBuyuSetBulletRateNotify& notice)
{
    const Seat_Player_Info* info = dataCenter().getSeatPlayerInfo(notice.set_bullet_username());
    CHECK_PTR(info);
    // The view changes power by steps, not to a given level. If the seat shows level 2 and the
    // notice means 5, steps is 3; from 5 down to 2 it is -3, and an unchanged level gives 0.
    const int steps = cannonLevelOf(notice.bullet_rate()) - modelObserver().getCannonPower(info->seat_id);
    modelObserver().addCannonPower(info->seat_id, steps);
}

void Fish_MsgHandler::Handler_HitFish(const ClientBuyuHitFishRsp& rsp)
{
    if (rsp.result() != 0) {
        LOG_ERROR("Handler_HitFish Failed");
        return;
    }
    // A bullet that caught nothing is an ordinary answer. It ends here, before any gold, item or
    // platform call.
    if (rsp.catch_fish_id_list().empty())
        return;
    CHECK_PTR_AS("info", dataCenter().getMySeat());
    addMyGold(rsp.get_gold());
    // The server reports other items with their own notice.
    if (wonItem(rsp) == enItemsType_phoneCard)
        app::globalData().addPropNum(1, enPropNumType_phoneCard, true);
    else if (wonItem(rsp) == enItemsType_voucher)
        app::globalData().addPropNum(1, enPropNumType_voucher, true);
    showCatch(rsp, modelObserver().getMyCannonBackID());
    // Only the player's own catches reach the platform; the notice handler for others makes no
    // such call.
    GamePlatformCenter::getInstance()->PlatformShootBulletHandle(static_cast<int>(rsp.bullet_id()));
}

// Adds the gold to the catcher's seat alone. A won item is passed to the view for display but not
// counted, since it is not this player's. With an empty catch list the gold is still added and
// nothing is shown.
void Fish_MsgHandler::Handler_PlayerHitFish(const ClientBuyuHitFishNotify& notice)
{
    const Seat_Player_Info* info = dataCenter().getSeatPlayerInfo(notice.username());
    CHECK_PTR(info);
    dataCenter().AddFishMoney(info->seat_id, notice.get_gold());
    showCatch(notice, info->seat_id);
}

void Fish_MsgHandler::Handler_HitItem(const ClientBuyuHitPropRsp& rsp)
{
    if (rsp.result() != 0) {
        LOG_INFO("Hit Item Failed");
        return;
    }
    LOG_INFO("Hit Item Ok");
    CHECK_TRUE(rsp.catch_prop_id_list_size() == rsp.catch_prop_kind_list_size());
    for (int i = 0; i < rsp.catch_prop_id_list_size(); ++i) {
        const int kind = clampToInt(rsp.catch_prop_kind_list(i));
        // Each entry counts as one item, so the same kind listed twice adds two.
        app::globalData().addItemNum(kind, 1);
        modelObserver().onCaptureItem(rsp.catch_prop_id_list(i), kind, modelObserver().getMyCannonBackID());
    }
}

void Fish_MsgHandler::Handler_HitItemNotify(const ClientBuyuHitPropNotify& notice)
{
    const Seat_Player_Info* player = dataCenter().getSeatPlayerInfo(notice.username());
    CHECK_PTR(player);
    // Stops at the shorter list: 3 ids with 2 kinds show 2 items. Nothing is added to the item
    // counts, which are this player's.
    for (int i = 0; i < std::min(notice.catch_prop_id_list_size(), notice.catch_prop_kind_list_size()); ++i)
        modelObserver().onCaptureItem(notice.catch_prop_id_list(i), clampToInt(notice.catch_prop_kind_list(i)),
                                      player->seat_id);
}

void Fish_MsgHandler::Handler_shotLight(const ClientBuyuShootLightRsp& rsp)
{
    // Every beam is drawn from its notice, the player's own too.
    if (!refused(rsp.result()))
        LOG_INFO("shotLight Ok");
}

void Fish_MsgHandler::Handler_shotLightNotify(const ClientBuyuShootLightNotify& notice)
{
    const Seat_Player_Info* srcPlayer = dataCenter().getSeatPlayerInfo(notice.shoot_username());
    CHECK_PTR(srcPlayer);
    modelObserver().onShootLight(angleOf(notice.shoot_angle()), notice.light_id(), srcPlayer->seat_id);
    // A robot may shoot again once its beam has been shown; other seats have no such state to
    // release here.
    if (srcPlayer->isRobot)
        tableModel().getRobotCenter()->setCanShootBullet(srcPlayer->userName, true);
}

void Fish_MsgHandler::Handler_LightHitFish(const ClientBuyuLightHitFishRsp& rsp)
{
    if (rsp.result() != 0) {
        LOG_ERROR("Handler_LightHitFish errCode:%d", rsp.result());
        return;
    }
    CHECK_PTR_AS("info", dataCenter().getMySeat());
    // The total of the beam is credited in one step. The gold listed per fish serves only for
    // display in showBeamCatch and must not be added on top.
    addMyGold(rsp.get_gold());
    showBeamCatch(rsp, modelObserver().getMyCannonBackID());
}

// The counterpart for a named player: the total goes to that seat's money, without touching this
// player's global count.
void Fish_MsgHandler::Handler_LightHitFishNotify(const ClientBuyuLightHitFishNotify& notice)
{
    const Seat_Player_Info* srcPlayer = dataCenter().getSeatPlayerInfo(notice.username());
    CHECK_PTR(srcPlayer);
    dataCenter().AddFishMoney(srcPlayer->seat_id, notice.get_gold());
    showBeamCatch(notice, srcPlayer->seat_id);
}

} // namespace fish
