// The robot seats that the server has handed to this client, each from the server's notice until its player leaves. A
// member of the table model.
#pragma once

#include "engine/base/Notifications.h"
#include "game/games/fish/module/robot/Robot.h"
#include "game/tools/MsgDispatcher.h"

namespace com_protocol {
class ClientProxyOtherNotify;
}

namespace fish {

/// Hears the server hand a seat over.
class Robot_MsgObserver : public tools::IMsgObserver {
public:
    bool init();

private:
    void handler_RobotProxy(const com_protocol::ClientProxyOtherNotify& notice);
};

class RobotCenter {
public:
    bool init();

    /// Starts playing that player's seat, unless a robot already does. False when the player has no seat.
    bool addRobotProxy(const std::string& name);
    // These ignore a name that is no robot's.
    void eraseRobotProxy(const std::string& name);
    void setCanShootBullet(const std::string& name, bool can);
    void setLightId(const std::string& name, int lightId);

private:
    Robot* find(const std::string& name) const;
    void loadedLight(enCannonBack_ID seat);
    void enterNextMapSuccess() { changeMapOK(); }
    /// A new map brings a parade, on which some of the robots spend a light cannon.
    void changeMapOK();

    std::vector<std::unique_ptr<Robot>> m_robots;
    Robot_MsgObserver m_msgObserver;
    engine::Observers m_observers;
};

} // namespace fish
