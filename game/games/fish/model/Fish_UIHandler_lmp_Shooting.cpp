// The commands of the cannon: shots, hit reports and items.
#include "game/games/fish/model/Fish_UIHandler_lmp.h"

#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/tools/Format.h"
#include "protoc/CLIENT_BUYU_HIT_FISH.pb.h"
#include "protoc/CLIENT_BUYU_PROP.pb.h"
#include "protoc/CLIENT_BUYU_SET_BULLET_RATE.pb.h"
#include "protoc/CLIENT_BUYU_SHOOT_BULLET.pb.h"
#include "protoc/MessageIds.h"

namespace fish {

using namespace com_protocol;

namespace {

// Starting and cancelling must use the same name, or the timer would go on firing.
constexpr char kAutoFireTimer[] = "autoFire";
// In seconds: 0.2 asks for five shots a second.
constexpr float kAutoFireInterval = 0.2f;

} // namespace

void Fish_UIHandler_lmp::shotBullet(float angle, int bulletRate, bool isLock, int lockFishId)
{
    ClientBuyuShootBulletReq req;
    req.set_shoot_angle(angle);
    req.set_bullet_rate(bulletRate);
    // Type and fish id stay unset for an ordinary shot, so the message itself tells the two kinds
    // apart.
    if (isLock) {
        req.set_bullet_type(kLockBulletType);
        req.set_fish_id(lockFishId);
    }
    sendToRoom(room_msg::ShootBulletReq, req);
}

void Fish_UIHandler_lmp::shotLight(float angle)
{
    ClientBuyuShootLightReq req;
    req.set_shoot_angle(angle);
    req.set_light_id(dataCenter().m_myLightId);
    sendToRoom(room_msg::ShootLightReq, req);
}

void Fish_UIHandler_lmp::FishBulletCrash(const CrashInfo& crash)
{
    ClientBuyuHitFishReq req;
    req.set_bullet_id(crash.bulletId);
    req.add_fish_id_list(crash.fishId);
    req.add_fish_kind_list(crash.fishKind);
    // A robot's hit is reported by this client on its behalf: the same request is wrapped with the
    // robot's user name and sent under the proxy id. The player's own hit goes out unwrapped.
    if (!crash.isRobot) {
        sendToRoom(room_msg::HitFishReq, req);
        return;
    }
    const Seat_Player_Info* player = dataCenter().getSeatPlayerInfo(crash.seat);
    CHECK_PTR(player);
    sendToRoom(room_msg::HitFishProxyReq, onBehalfOf<ClientBuyuHitFishProxyReq>(player->userName, req));
}

void Fish_UIHandler_lmp::FishLightCrash(const Crash_Light_Fish& crash)
{
    ClientBuyuLightHitFishReq req;
    // Ids and kinds are copied in the same order, so entry i of both lists must be the same fish.
    req.mutable_fish_id_list()->Add(crash.fishIds.begin(), crash.fishIds.end());
    req.mutable_fish_kind_list()->Add(crash.fishKinds.begin(), crash.fishKinds.end());
    // A seat other than the player's is taken to be a robot's. The light id then comes from that
    // robot's seat record and not from the crash, so the two branches set it separately.
    if (crash.seat == modelObserver().getMyCannonBackID()) {
        req.set_light_id(crash.lightId);
        sendToRoom(room_msg::LightHitFishReq, req);
        return;
    }
    const Seat_Player_Info* robot = dataCenter().getSeatPlayerInfo(crash.seat);
    CHECK_PTR(robot);
    req.set_light_id(robot->lightId);
    sendToRoom(room_msg::LightHitFishProxyReq, onBehalfOf<ClientBuyuLightHitFishProxyReq>(robot->userName, req));
}

// Has no proxy form: a prop hit is always reported in the player's own name.
void Fish_UIHandler_lmp::ItemBulletCrash(const Crash_Bullet_Item& crash)
{
    ClientBuyuHitPropReq req;
    req.set_bullet_id(crash.bulletId);
    req.add_prop_id_list(crash.propId);
    req.add_prop_kind_list(crash.propKind);
    sendToRoom(room_msg::HitPropReq, req);
}

void Fish_UIHandler_lmp::ChangeBulletPower(int bulletRate)
{
    ClientBuyuSetBulletRateReq req;
    req.set_bullet_rate(bulletRate);
    sendToRoom(room_msg::SetBulletRateReq, req);
}

void Fish_UIHandler_lmp::UseTool(enCannonBack_ID target, enItemsType type)
{
    tableModel().GetItemsCenter()->useTool(target, type);
}

void Fish_UIHandler_lmp::clickAutoFire()
{
    // With auto fire off, the click only uses the item on the player's own seat. The timer starts
    // in realAutoFire, not here.
    if (!dataCenter().m_isAutoFire) {
        UseTool(modelObserver().getMyCannonBackID(), enItemsType_autoFire);
        return;
    }
    constexpr int kItemsUsed = 1;
    const int seconds = tableModel().autoFireSecondsLeft();
    // Minutes are not carried into hours: 95 seconds read 01:35, and 3600 read 60:00.
    const std::string timeLeft = tools::formatText("%02d:%02d", seconds / 60, seconds % 60);
    // Firing goes on while the question is open; only confirming it runs CannelAutoFire.
    modelObserver().onPopupConfirmBox(
        tools::formatText(dataCenter().GetStringInfo().stopAutoFireTip, timeLeft, kItemsUsed), CannelAutoFire, {});
}

void Fish_UIHandler_lmp::CannelAutoFire()
{
    // Goes through the table model instead of calling stopAutoFire of this class directly.
    tableModel().stopAutoFire();
}

void Fish_UIHandler_lmp::realAutoFire()
{
    m_timers.every(kAutoFireTimer, kAutoFireInterval, _AutoFire);
    // clickAutoFire picks its branch by this flag, so it must change together with the timer, here
    // and in stopAutoFire.
    dataCenter().m_isAutoFire = true;
}

void Fish_UIHandler_lmp::_AutoFire()
{
    modelObserver().autoFire_ShootBullet();
}

void Fish_UIHandler_lmp::stopAutoFire()
{
    m_timers.cancel(kAutoFireTimer);
    dataCenter().m_isAutoFire = false;
}

} // namespace fish
