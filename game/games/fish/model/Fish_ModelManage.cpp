/*
 * Runs the table's connection to the room server and the timed events of play. LoginGameServer
 * opens the session, whose connect callback sends the verification; requestSeat then needs that
 * session to ask for a place, and BackLoginScene drops it and returns to the hall. The send
 * helpers reach the session through the global model, so other modules can use them without
 * holding it. Named timers drive auto fire and the bullet lock, and regular fish and robot turns
 * are made up here on the client.
 */
#include "game/games/fish/model/Fish_ModelManage.h"

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "game/app/App.h"
#include "game/games/fish/model/Fish_Session.h"
#include "game/games/fish/module/friend/Fish_FriendsManage.h"
#include "protoc/CLIENT_BUYU_ENTER_TABLE.pb.h"
#include "protoc/CLIENT_ENTER_ROOM_VERIFY.pb.h"
#include "protoc/CLIENT_VERSION_MANAGER.pb.h"
#include "protoc/MessageIds.h"

#include <cstdlib>

namespace fish {

namespace {

constexpr char kAutoFireTimer[] = "autoFire";
constexpr char kLockBulletTimer[] = "lockBullet";

tools::Session* roomSession(tools::Site site)
{
    // The friends and shop modules outlive the table, and may ask when there is none.
    const Fish_ModelManage* model = g_fish.getModelMgr();
    tools::Session* session = model ? model->GetRoomSession() : nullptr;
    // A missing session is logged unless the table has ended. After BackLoginScene it is expected
    // to be gone, and late senders simply get false.
    if (!session && !(model && model->hasEnded()))
        tools::logNull("session", site);
    return session;
}

} // namespace

Fish_DataCenter& dataCenter()
{
    return *tableModel().GetDataCenter();
}

bool sendToRoom(std::uint16_t msgId, const google::protobuf::MessageLite& request, tools::Site site)
{
    tools::Session* session = roomSession(site);
    return session && session->send(msgId, request);
}

bool sendToRoom(std::uint16_t msgId, tools::Site site)
{
    tools::Session* session = roomSession(site);
    return session && session->send(msgId);
}

bool sendToRoomIfOpen(std::uint16_t msgId, const google::protobuf::MessageLite& request, tools::Site site)
{
    tools::Session* session = roomSession(site);
    // IsValid is asked as well, so a session that exists but is not open makes this return false
    // without trying to send.
    return session && session->IsValid() && session->send(msgId, request);
}

Fish_ModelManage::Fish_ModelManage()
    : m_traceFactory(engine::visibleSize().width, engine::visibleSize().height,
                     [](const char* line) { engine::log("%s", line); })
{}

bool Fish_ModelManage::Init()
{
    // The order counts, as the first failure ends the start and the later modules stay
    // uninitialised. Missing configuration does not stop it, since the data centre's init returns
    // true regardless.
    CHECK_TRUE(m_dataCenter.init(), false);
    CHECK_TRUE(Fish_FriendsManage::GetInstance()->Init(), false);
    CHECK_TRUE(m_messageModule.Init(), false);
    CHECK_TRUE(m_msgHandler.Init(), false);
    CHECK_TRUE(m_robotCenter.init(), false);
    return true;
}

void Fish_ModelManage::LoginGameServer(const std::string& ip, int port, int roomId, const std::string&)
{
    // The old connection is shut before its session is replaced. Clearing m_hasEnded makes a
    // missing session worth logging again.
    shutRoomSession();
    m_hasEnded = false;
    const app::S_Global_Config_Info& config = app::globalData().m_globalConfig;
    m_roomSession.reset(new Fish_Session(config.pingDataTime, config.timeOutTime));
    // The callbacks hold `this`, so the session must not call them after the model is gone.
    m_roomSession->Connect(
        ip, static_cast<std::uint16_t>(port), roomId,
        [this](tools::net::TcpConnect* connection) { RealLoginGameServer(connection); },
        [this] { _GameServerSock_Closed_Handle(); });
}

// Opens the wait view with a time limit of kAnswerSeconds. When it runs out, the session is shut
// first and the player is then told; confirming the box quits the game. The callback reaches the
// model through tableModel(), so it captures nothing.
void Fish_ModelManage::awaitLoginAnswer()
{
    m_modelObserver->onOpenWaitView(kAnswerSeconds, [] {
        tableModel().shutRoomSession();
        modelObserver().onPopupPromptBox(dataCenter().GetStringInfo().loginValidFailed, ExitGame);
    });
}

void Fish_ModelManage::RealLoginGameServer(tools::net::TcpConnect*)
{
    awaitLoginAnswer();
    const app::GlobalData& global = app::globalData();
    com_protocol::ClientEnterRoomVerifyReq req;
    req.set_username(global.getLoginName());
    req.set_session_key(global.getSessionKey());
    req.set_device(global.m_globalConfig.ClientType);
    sendToRoom(room_msg::VerifyReq, req);
}

void Fish_ModelManage::_VersionCheck(tools::net::TcpConnect*)
{
    awaitLoginAnswer();
    CHECK_PTR_AS("session", m_roomSession);
    const app::S_Global_Config_Info& config = app::globalData().m_globalConfig;
    com_protocol::ClientCheckVersionReq req;
    req.set_cur_version(config.version);
    req.set_device_type(config.ClientType);
    if (m_roomSession->IsValid())
        m_roomSession->send(room_msg::VersionCheckReq, req);
}

// Shows the wait view before asking for a seat. `afterTimeOut` is copied into the callback because
// that runs after this method has returned, and it may be empty.
void Fish_ModelManage::requestSeat(std::function<void()> afterTimeOut)
{
    CHECK_PTR_AS("session", m_roomSession);
    m_modelObserver->onOpenWaitView(kAnswerSeconds, [afterTimeOut] {
        modelObserver().onPopupPromptBox(dataCenter().GetStringInfo().LoginFail, {});
        tableModel().shutRoomSession();
        if (afterTimeOut)
            afterTimeOut();
    });
    com_protocol::ClientBuyuEnterTableReq req;
    // Table and seat stay 0 because the automatic allocation is switched on below; no particular
    // place is asked for.
    req.set_table_id(0);
    req.set_seat_id(0);
    req.set_is_auto_alocc(1);
    m_roomSession->send(room_msg::EnterTableReq, req);
}

void Fish_ModelManage::shutRoomSession()
{
    // The session object stays, so m_roomSession is not null afterwards, merely closed.
    // BackLoginScene is what releases it.
    if (m_roomSession)
        m_roomSession->Shutdown(true);
}

void Fish_ModelManage::BackLoginScene(enBackSeason season)
{
    // Set before the session is released, so that requests made from here on are not logged as
    // errors.
    m_hasEnded = true;
    m_uiHandler.stopAutoFire();
    engine::audio().stopMusic();
    engine::audio().stopAllEffects();
    m_roomSession.reset();

    // A player who was put out first reads the reason and reaches the hall by confirming it. In
    // the other cases the hall opens at once.
    if (season == enBackSeason_forcedOut)
        m_modelObserver->onPopupPromptBox(m_dataCenter.m_forceQuitText,
                                          [season] { modelObserver().onBackToHall(season); });
    else
        m_modelObserver->onBackToHall(season);
}

void Fish_ModelManage::ExitGame()
{
    engine::director().quit();
}

void Fish_ModelManage::ReleaseData()
{
    m_dataCenter.clearData();
    // enGameMapType_Max means that no map is chosen yet; GetCurGameMapType then starts with the
    // first one.
    m_curMapType = enGameMapType_Max;
    m_messageModule.clearData();
}

void Fish_ModelManage::PopupErrorBox(int errorCode, const std::function<void()>& onOk)
{
    const std::string text = app::globalData().getErrorText(errorCode);
    // An unknown code still shows something useful: 77 without a text gives `no found errcode:77`.
    m_modelObserver->onPopupPromptBox(text.empty() ? "no found errcode:" + std::to_string(errorCode) : text, onOk);
}

void Fish_ModelManage::beginAutoFire(int seconds)
{
    m_autoFireSeconds = std::max(seconds, 0);
    m_timers.every(kAutoFireTimer, 1.0f, [this] { onTimer(); });
}

void Fish_ModelManage::onTimer()
{
    // Counts down before it compares. From 3 the ticks show 2 and 1, and the third stops the fire.
    // A start value of 0 falls to -1 and stops at the first tick.
    if (--m_autoFireSeconds > 0)
        m_modelObserver->updateAutoFireRemainTimes(m_autoFireSeconds);
    else
        stopAutoFire();
}

void Fish_ModelManage::stopAutoFire()
{
    // The countdown goes first, so no later tick can bring the remaining time back into the view.
    // The UI handler's method of the same name then ends the shots.
    m_timers.cancel(kAutoFireTimer);
    m_modelObserver->updateAutoFireRemainTimes(0);
    m_modelObserver->updateAutoFireStatus(false);
    m_uiHandler.stopAutoFire();
}

void Fish_ModelManage::beginLockBullet(int seconds)
{
    // A second lock bullet starts the full time afresh instead of ending with the first one's
    // timer.
    m_timers.cancel(kLockBulletTimer);
    m_timers.after(kLockBulletTimer, static_cast<float>(seconds), [this] { lockBulletOnTimer(); });
}

bool Fish_ModelManage::isLockBullet() const
{
    // The running timer is itself the state, so there is no flag that could disagree with it.
    return m_timers.isRunning(kLockBulletTimer);
}

void Fish_ModelManage::lockBulletOnTimer()
{
    m_modelObserver->endLockBullet();
}

enGameMapType Fish_ModelManage::GetCurGameMapType()
{
    if (m_curMapType == enGameMapType_Max)
        m_curMapType = enGameMapType_First;
    return m_curMapType;
}

enGameMapType Fish_ModelManage::GetNextGameMapType() const
{
    const int next = m_curMapType + 1;
    // After the last map the first follows. With no map chosen the sum lies beyond
    // enGameMapType_Max, which also gives the first.
    return next < enGameMapType_Max ? static_cast<enGameMapType>(next) : enGameMapType_First;
}

void Fish_ModelManage::CreateRegularFish()
{
    if (app::App::getInstance()->m_inBackground) {
        LOG_INFO("*********** addTrace return!!!!");
        return;
    }
    CHECK_PTR(m_modelObserver);
    FishTraceFactory::Traces traces;
    // The remainder picks a queue from 0 up to enBeginQueueID_No - 1.
    m_traceFactory.MakeQueueFishes(traces, static_cast<enBeginQueueID>(lrand48() % enBeginQueueID_No));
    // Without ids of their own, far above the server's, all fish but the first would be refused as duplicates.
    static int lastFishId = 1'000'000'000;
    // The counter is static and runs on across calls and tables. The first fish gets 1000000001,
    // the next 1000000002.
    for (tagServerFishTrace& trace : traces)
        trace.FishID = ++lastFishId;
    m_modelObserver->onCreateFishTrace(traces);
}

void Fish_ModelManage::RobotManager(float)
{
    if (!m_roomSession || !m_roomSession->IsValid())
        return;

    // Seats 1 to 3 take turns. Mostly a turn is a shot, now and then a change of cannon, and otherwise a rest.
    static enCannonBack_ID seat = enCannonBack_ID_1;
    // The remainder turns 1 into 2, 2 into 3 and 3 back into 1. The step comes before the turn, so
    // seat 2 plays first.
    seat = kSeats[seat % 3 + 1];
    // Of the 5650 values, 500 to 3999 are a shot, about 62 percent. 5050 to 5249 lower the
    // cannon's power and 5250 to 5649 raise it, so raising is twice as likely. The remaining 1550
    // values are a rest.
    const long draw = lrand48() % 5650;
    if (draw >= 500 && draw < 4000)
        m_modelObserver->robotShotBullet(m_modelObserver->RandomGetFishPos(), seat);
    else if (draw >= 5050)
        m_modelObserver->addCannonPower(seat, draw >= 5250 ? 1 : -1);
}

} // namespace fish
