/*
 * Drives one seat from a repeating tick. Whenever the robot may fire, one random draw decides
 * whether it does and, if a new aim is due, how long that aim lasts. A countdown runs alongside:
 * realShootLight sets it, the tick that finds it at zero asks for the cannon, and loadedLight
 * later sends the shot.
 */
#include "game/games/fish/module/robot/Robot.h"

#include "game/games/fish/model/Fish_ModelManage.h"
#include "protoc/CLIENT_BUYU_PROP.pb.h"
#include "protoc/CLIENT_BUYU_SHOOT_BULLET.pb.h"
#include "protoc/MessageIds.h"

#include <cstdlib>

namespace fish {

using namespace com_protocol;

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr int kTicksPerShot = 3; // on average
constexpr int kFewestFish = 3;
constexpr int kBurstTicks = 15;
constexpr engine::Vec2 kNowhere;

} // namespace

bool Robot::start()
{
    LOG_INFO("****************  start RobotProxy!!");
    m_timers.every("tick", kTickSeconds, [this] { _shotBulletTimer(); });
    return true;
}

void Robot::_shotBulletTimer()
{
    if (tableModel().hasEnded())
        return;
    CHECK_PTR_AS("session", tableModel().GetRoomSession());
    // The window is 0 down to -13: the tick that asks and the 13 after it. The initial -14 lies
    // just below, so a new robot may fire at once.
    const bool awaitsLight = m_lightCountdown <= 0 && m_lightCountdown >= -kLightPauseTicks;
    if (m_canShoot && !awaitsLight) {
        const long draw = lrand48();
        if (draw % kTicksPerShot == 0 && !shoot(draw))
            return;
    }
    --m_burstTicks;
    if (m_lightCountdown == 0)
        askForLightCannon();
    --m_lightCountdown;
}

bool Robot::shoot(long draw)
{
    IFish_ModelObserver& table = modelObserver();
    if (table.getFishesNum() < kFewestFish)
        return false;

    if (m_burstTicks <= 0) {
        const engine::Vec2 target = table.RandomGetFishPos();
        const float angle = target == kNowhere ? blindAngle(draw) : table.randGetRobotShootDu(target, m_seat);
        // An angle of 0 for a real target cancels the shot before any aim is stored.
        if (target != kNowhere && angle == 0)
            return false;
        m_angle = angle;
        // Only multiples of 3 get here, so an aim lasts 0, 3, 6, 9 or 12 ticks; a draw of 27 gives
        // 12.
        m_burstTicks = static_cast<int>(draw % kBurstTicks);
    }

    ClientBuyuShootBulletReq req;
    req.set_shoot_angle(m_angle);
    req.set_bullet_rate(table.getCannonPower(m_seat) + 1);
    sendToRoom(room_msg::ShootBulletProxyReq, onBehalfOf<ClientBuyuShootBulletProxyReq>(m_userName, req));
    return true;
}

/// Anywhere into the sea.
float Robot::blindAngle(long draw) const
{
    // lrand48 is never negative, so top seats get 90 to 269 and the others -90 to 89.
    return static_cast<float>(draw % 180 + (isTopSeat(m_seat) ? 90 : -90));
}

void Robot::realShootLight(long draw)
{
    m_lightCountdown = static_cast<int>(draw % 13 + 8);
}

void Robot::askForLightCannon()
{
    ClientBuyuUsePropReq req;
    req.set_prop_type(enItemsType_lightCannon);
    req.set_dst_username(m_userName);
    sendToRoom(room_msg::UsePropProxyReq, onBehalfOf<ClientBuyuUsePropProxyReq>(m_userName, req));
}

void Robot::loadedLight()
{
    const Seat_Player_Info* player = dataCenter().getSeatPlayerInfo(m_userName);
    CHECK_PTR(player);

    IFish_ModelObserver& table = modelObserver();
    const int biggest = table.getFishIdByMaxFishType();
    const engine::Vec2 target = biggest >= 0 ? table.getFishWorldPos(biggest) : kNowhere;
    const float aimed = target == kNowhere ? 0 : table.randGetRobotShootDu(target, m_seat);

    ClientBuyuShootLightReq req;
    // Unlike an ordinary shot, an angle of 0 does not cancel this one; it becomes a blind shot.
    req.set_shoot_angle(aimed != 0 ? aimed : blindAngle(lrand48()));
    req.set_light_id(player->lightId);
    sendToRoom(room_msg::ShootLightProxyReq, onBehalfOf<ClientBuyuShootLightProxyReq>(m_userName, req));
}

} // namespace fish
