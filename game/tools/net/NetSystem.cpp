/*
 * Carries network events to the connections they belong to. The `push` methods only post a task to
 * the scheduler; the matching underscore method runs in that task, looks the connection up by
 * serial and delivers. An event whose connection has been closed, reopened or destroyed in the
 * meantime finds no match and is dropped.
 */
#include "game/tools/net/NetSystem.h"

#include "engine/base/Immortal.h"
#include "engine/base/Scheduler.h"
#include "game/tools/net/Connection.h"
#include "game/tools/net/Frames.h"

namespace tools::net {

NetSystem* NetSystem::getInstance()
{
    return &engine::immortal<NetSystem>();
}

void NetSystem::addTcpConnect(Connection* connection)
{
    if (connection)
        m_connections.insert(connection);
}

void NetSystem::addTcpObserver(ConnectionObserver* observer)
{
    if (observer)
        m_observers.insert(observer);
}

void NetSystem::pushConnectResult(Notice_ConnectResult notice)
{
    // The task holds its own copy of the notice but only a pointer to this system, which must
    // therefore outlive every posted task.
    engine::scheduler().post([this, notice] { _pushConnectResult(notice); });
}

void NetSystem::pushTcpClose(Notice_TcpClose notice)
{
    engine::scheduler().post([this, notice] { _pushTcpClose(notice); });
}

void NetSystem::pushTcpRecvData(Notice_TcpRecvData notice)
{
    engine::scheduler().post([this, notice = std::move(notice)] { _pushTcpRecvData(notice); });
}

void NetSystem::pushTcpControl(Notice_TcpControl notice)
{
    engine::scheduler().post([this, notice] { _pushTcpControl(notice); });
}

void NetSystem::pushFrame(ConnectionSerial connection, Frame frame)
{
    // This tests whether a flag is present, not its value, so a control frame with flag 0 is still
    // treated as control.
    if (frame.controlFlag)
        pushTcpControl({connection, static_cast<CtlFlag>(*frame.controlFlag)});
    else
        pushTcpRecvData({connection, frame.msgId, std::move(frame.payload)});
}

void NetSystem::_pushConnectResult(const Notice_ConnectResult& notice)
{
    if (Connection* connection = findOpen(notice.connection))
        connection->deliverConnectResult(notice.result);
}

void NetSystem::_pushTcpClose(const Notice_TcpClose& notice)
{
    // `ShutDown` drops the worker, so a second close notice with the same serial has no effect.
    if (Connection* connection = findOpen(notice.connection))
        connection->ShutDown(notice.flag);
}

void NetSystem::_pushTcpRecvData(const Notice_TcpRecvData& notice)
{
    if (Connection* connection = findOpen(notice.connection))
        connection->deliverData(notice.msgId, notice.data);
}

void NetSystem::_pushTcpControl(const Notice_TcpControl& notice)
{
    if (Connection* connection = findOpen(notice.connection))
        connection->deliverControl(notice.flag);
}

// The search is over before anything is delivered, so observers may create or release connections,
// which changes the set, without disturbing the loop.
Connection* NetSystem::findOpen(ConnectionSerial serial) const
{
    for (Connection* connection : m_connections) {
        if (connection->isOpenAs(serial))
            return connection;
    }
    return nullptr;
}

} // namespace tools::net
