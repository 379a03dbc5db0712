/*
 * Keeps the list of robots and passes table events on to them. A proxy notice marks the player as
 * a robot and adds a Robot for the seat, whose own timer then does the playing. Later events reach
 * a robot through its user name, even those that arrive with a seat.
 */
#include "game/games/fish/module/robot/RobotCenter.h"

#include "game/games/fish/model/Fish_ModelManage.h"
#include "protoc/CLIENT_BUYU_ENTER_TABLE.pb.h"
#include "protoc/MessageIds.h"

#include <cstdlib>

namespace fish {

bool Robot_MsgObserver::init()
{
    return registerMsgObserver(tools::enServiceType_room, room_msg::RobotProxyNotify,
                               &Robot_MsgObserver::handler_RobotProxy);
}

void Robot_MsgObserver::handler_RobotProxy(const com_protocol::ClientProxyOtherNotify& notice)
{
    const std::string& name = notice.proxy_username();
    Seat_Player_Info* player = dataCenter().getSeatPlayerInfo(name);
    CHECK_PTR(player);
    player->isRobot = true;
    LOG_INFO("****************  add RobotProxy!!");
    CHECK_TRUE(g_fish.getModelMgr()->getRobotCenter()->addRobotProxy(name));
}

bool RobotCenter::init()
{
    m_msgObserver.init();
    m_observers.add(notify::kLoadedLight, [this](enCannonBack_ID seat) { loadedLight(seat); });
    m_observers.add(notify::kEnterNextMapSuccess, [this] { enterNextMapSuccess(); });
    return true;
}

Robot* RobotCenter::find(const std::string& name) const
{
    for (const auto& robot : m_robots) {
        if (robot->userName() == name)
            return robot.get();
    }
    return nullptr;
}

bool RobotCenter::addRobotProxy(const std::string& name)
{
    // A repeated notice must not add a second robot, or two timers would fire for the same seat.
    if (find(name))
        return true;
    const Seat_Player_Info* player = dataCenter().getSeatPlayerInfo(name);
    CHECK_PTR_AS("player", player && isSeat(player->seat_id), false);
    // The tick callback captures the robot's address, so each robot lives on the heap, where
    // growth of the vector does not move it.
    return m_robots.emplace_back(std::make_unique<Robot>(name, player->seat_id))->start();
}

void RobotCenter::eraseRobotProxy(const std::string& name)
{
    std::erase_if(m_robots, [&](const auto& robot) { return robot->userName() == name; });
}

void RobotCenter::setCanShootBullet(const std::string& name, bool can)
{
    if (Robot* robot = find(name))
        robot->setCanShoot(can);
}

void RobotCenter::setLightId(const std::string& name, int lightId)
{
    if (Robot* robot = find(name))
        robot->setLightId(lightId);
}

void RobotCenter::loadedLight(enCannonBack_ID seat)
{
    const Seat_Player_Info* player = dataCenter().getSeatPlayerInfo(seat);
    CHECK_PTR(player);
    if (Robot* robot = find(player->userName))
        robot->loadedLight();
}

void RobotCenter::changeMapOK()
{
    for (const auto& robot : m_robots) {
        const long draw = lrand48();
        // The first multiple of 3 ends the whole round, so robots early in the list are chosen
        // more often: the first about 2 times in 3, the second 4 in 9. A draw of 100 passes and
        // gives 100 % 13 + 8 = 17 ticks.
        if (draw % 3 == 0)
            return;
        robot->realShootLight(draw);
    }
}

} // namespace fish
