// Plays one seat for the server: aims at fish, fires in bursts and now and then uses a light cannon, all through
// requests in the robot's name. Its shots are drawn from the server's notices, like anyone's. The robot centre owns it.
#pragma once

#include "engine/base/Scheduler.h"
#include "game/games/fish/FishTypes.h"

namespace fish {

/// Wraps a request in the proxy request that makes it a robot's.
template <class ProxyRequest, class Request>
ProxyRequest onBehalfOf(const std::string& robotName, const Request& request)
{
    ProxyRequest proxy;
    proxy.set_proxy_username(robotName);
    *proxy.mutable_creq() = request;
    return proxy;
}

class Robot {
public:
    Robot(std::string userName, enCannonBack_ID seat) : m_userName(std::move(userName)), m_seat(seat) {}

    bool start();
    /// Asks for a light cannon in 8 to 20 ticks, as the random draw decides.
    void realShootLight(long draw);
    /// The light cannon is up: fires it at the biggest fish.
    void loadedLight();

    const std::string& userName() const { return m_userName; }
    void setCanShoot(bool can) { m_canShoot = can; }
    void setLightId(int lightId) { m_lightId = lightId; }

private:
    /// For so many ticks after asking for a light cannon, the robot holds its fire.
    static constexpr int kLightPauseTicks = 13;

    void _shotBulletTimer();
    /// False when there is too little to aim at; the robot's counters then stand still.
    bool shoot(long draw);
    void askForLightCannon();
    float blindAngle(long draw) const;

    std::string m_userName;
    enCannonBack_ID m_seat;
    float m_angle = 0;
    int m_burstTicks = 0; ///< for how long the angle is kept
    int m_lightCountdown = -kLightPauseTicks - 1;
    bool m_canShoot = true; ///< false while the light cannon is up
    int m_lightId = 0;
    engine::Timers m_timers;
};

} // namespace fish
