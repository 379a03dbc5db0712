/*
 * Ties a connection object to the `TcpWorker` that serves its current attempt. Opening replaces
 * the worker and closing drops it, so having a worker is what makes a connection valid. Results
 * come back through `NetSystem`, which matches them by the worker's serial.
 */
#include "game/tools/net/Connection.h"

#include "game/tools/net/TcpWorker.h"

#include <utility>

namespace tools::net {

Connection::Connection()
{
    InitEnvironment();
    NetSystem::getInstance()->addTcpConnect(this);
}

Connection::~Connection()
{
    NetSystem::getInstance()->removeTcpConnect(this);
}

void Connection::destroy()
{
    ShutDown(true);
    delete this;
}

bool Connection::open(TcpTarget target)
{
    // Shared by all connections and raised for each attempt, so a late notice from an earlier
    // worker matches no open connection.
    static ConnectionSerial lastSerial = 0;
    __CloseSocket();
    m_worker = std::make_shared<TcpWorker>(++lastSerial, std::move(target));
    if (!m_worker->start())
        __CloseSocket();
    return !IsInvalid();
}

bool Connection::ShutDown(bool flag)
{
    __CloseSocket();
    if (m_observer)
        m_observer->OnClose(flag); // may release this connection
    return true;
}

void Connection::__CloseSocket()
{
    // The member is emptied before the worker is closed, so a repeated call does nothing.
    if (const auto worker = std::exchange(m_worker, nullptr))
        worker->close();
}

bool Connection::queueFrame(std::string frame)
{
    if (IsInvalid())
        return false;
    m_worker->PushSendData(std::move(frame));
    return true;
}

void Connection::ClearSendData()
{
    if (m_worker)
        m_worker->ClearSendData();
}

bool Connection::Bind(const std::string& ip, std::uint16_t port)
{
    return m_worker && bindTo(m_worker->socket(), ip, port);
}

bool Connection::SetRecvTimeOut(unsigned milliseconds)
{
    return m_worker && setTimeOut(m_worker->socket(), SO_RCVTIMEO, milliseconds);
}

bool Connection::SetSendTimeOut(unsigned milliseconds)
{
    return m_worker && setTimeOut(m_worker->socket(), SO_SNDTIMEO, milliseconds);
}

bool Connection::isOpenAs(ConnectionSerial serial) const
{
    return m_worker && m_worker->serial() == serial;
}

void Connection::deliverConnectResult(bool connected)
{
    if (!connected)
        __CloseSocket();
    // The observer may release this connection inside `OnConnect`. The watch lives on the stack
    // and shows whether members may still be used afterwards.
    const auto lifetime = m_lifetime.watch();
    if (m_observer)
        m_observer->OnConnect(connected);
    if (!connected && !lifetime.expired())
        afterFailedConnect();
}

} // namespace tools::net
