// The table model. It owns every part of the model and the room session, logs in to the room, counts the seconds of
// auto fire and lock bullets, follows the cycle of maps and ends the table. `g_fish` owns it while a table is open.
#pragma once

#include "engine/base/Scheduler.h"
#include "game/games/fish/FishStarter.h"
#include "game/games/fish/bridge/IFish_ModelObserver.h"
#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/model/Fish_ItemsCenter.h"
#include "game/games/fish/model/Fish_MsgHandler.h"
#include "game/games/fish/model/Fish_UIHandler_lmp.h"
#include "game/games/fish/module/message/Fish_MsgManage.h"
#include "game/games/fish/module/robot/RobotCenter.h"
#include "game/games/fish/paths/FishTraceFactory.h"
#include "game/tools/Session.h"

namespace fish {

class Fish_ModelManage {
public:
    /// How long the room may take to answer a request that the player waits for.
    static constexpr float kAnswerSeconds = 2.0f;

    Fish_ModelManage();
    bool Init();

    void setModelObserver(IFish_ModelObserver* observer) { m_modelObserver = observer; }
    IFish_ModelObserver* GetModelObserver() const { return m_modelObserver; }
    IFish_UIHandler* GetUIHandler() { return &m_uiHandler; }
    Fish_DataCenter* GetDataCenter() { return &m_dataCenter; }
    Fish_ItemsCenter* GetItemsCenter() { return &m_itemsCenter; }
    RobotCenter* getRobotCenter() { return &m_robotCenter; }
    Fish_MsgManage& messageModule() { return m_messageModule; }
    FishTraceFactory& traceFactory() { return m_traceFactory; }

    // The room

    /// Null before the login and once the table has ended.
    tools::Session* GetRoomSession() const { return m_roomSession.get(); }
    /// Connects. The verification that follows takes the session key from the global data.
    void LoginGameServer(const std::string& ip, int port, int roomId, const std::string& sessionKey);
    void RealLoginGameServer(tools::net::TcpConnect* connection = nullptr);
    void _VersionCheck(tools::net::TcpConnect* connection = nullptr);
    /// Asks for any free seat. If no answer comes, tells the player, shuts the session and runs `afterTimeOut`.
    void requestSeat(std::function<void()> afterTimeOut = {});
    /// Closes the connection without a word to the player.
    void shutRoomSession();

    // The end

    void BackLoginScene(enBackSeason season);
    /// From `BackLoginScene` on. Bullets and robots carry on until the lobby is back, with nobody to report to.
    bool hasEnded() const { return m_hasEnded; }
    static void ExitGame();
    void ReleaseData();

    /// Shows the text of a server's error code.
    void PopupErrorBox(int errorCode, const std::function<void()>& onOk = {});

    // Items that last

    void beginAutoFire(int seconds);
    void stopAutoFire();
    int autoFireSecondsLeft() const { return m_autoFireSeconds; }
    void beginLockBullet(int seconds);
    bool isLockBullet() const;

    // Maps

    void SetCurGameMapType(enGameMapType map) { m_curMapType = map; }
    /// Settles on the first map when there is none yet.
    enGameMapType GetCurGameMapType();
    enGameMapType GetNextGameMapType() const;

    // Fish and robots of the client's own making, to watch a table without a server's help

    void CreateRegularFish();
    void RobotManager(float elapsed);
    void StartRobotTimer() {}
    void StopRobotTimer() {}

private:
    void _GameServerSock_Closed_Handle() {}
    void awaitLoginAnswer();
    void onTimer();
    void lockBulletOnTimer();

    Fish_UIHandler_lmp m_uiHandler;
    FishTraceFactory m_traceFactory;
    IFish_ModelObserver* m_modelObserver = nullptr;
    enGameMapType m_curMapType = enGameMapType_Max;
    tools::Owned<tools::Session> m_roomSession;
    Fish_MsgHandler m_msgHandler;
    Fish_DataCenter m_dataCenter;
    Fish_ItemsCenter m_itemsCenter;
    Fish_MsgManage m_messageModule;
    RobotCenter m_robotCenter;
    int m_autoFireSeconds = 0;
    bool m_hasEnded = false;
    engine::Timers m_timers;
};

/// The open table's model, and its way to the views.
inline Fish_ModelManage& tableModel()
{
    return *g_fish.getModelMgr();
}

inline IFish_ModelObserver& modelObserver()
{
    return *tableModel().GetModelObserver();
}

/// Sends a request, with or without fields, on the room session. Without one it gives false, and logs "session" unless
/// the table has just ended.
bool sendToRoom(std::uint16_t msgId, const google::protobuf::MessageLite& request,
                tools::Site site = tools::Site::here());
bool sendToRoom(std::uint16_t msgId, tools::Site site = tools::Site::here());
/// The same, but a session that has closed takes nothing and gives false, without a log line.
bool sendToRoomIfOpen(std::uint16_t msgId, const google::protobuf::MessageLite& request,
                      tools::Site site = tools::Site::here());

} // namespace fish
