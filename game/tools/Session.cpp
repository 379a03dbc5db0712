/*
 * Runs one connection from connecting to closing and tells the derived class and the stored
 * callbacks about each stage. Connect stores the target and opens a TcpConnect, which reports back
 * through OnConnect, OnRecvData, OnCtl and OnClose. Outgoing messages pass through SendData, which
 * frames them. Keep-alive ticks run from a successful OnConnect until a close, and whatever
 * arrives resets the idle count.
 */
#include "game/tools/Session.h"

#include "game/tools/net/TcpConnect.h"

#include <google/protobuf/message_lite.h>

namespace tools {

// A hook or callback may delete the session. So callbacks run as copies, and whatever follows one of them first asks
// the session's lifetime.

Session::Session(enServiceType service, int keepAliveSeconds, int timeOutSeconds)
    : m_service(service), m_keepAlive(keepAliveSeconds, timeOutSeconds)
{}

Session::~Session()
{
    net::dropSilently(m_connection);
}

bool Session::Connect(const std::string& host, std::uint16_t port, int serverId, ConnectedCallback onConnected,
                      CloseCallback onClose)
{
    const auto lifetime = m_lifetime.watch();
    connect_lock_view_show();
    if (lifetime.expired())
        return false;

    m_host = host;
    m_port = port;
    m_serverId = static_cast<std::uint32_t>(serverId);
    m_onConnected = std::move(onConnected);
    m_onClose = std::move(onClose);
    // Ticks meant for the old connection must not count against the new one. OnConnect starts them
    // again.
    m_keepAlive.stop();
    m_keepAlive.resetIdle();

    // Dropped silently, since the close callback stored above belongs to the new connection and
    // must not run for the old one.
    net::dropSilently(m_connection);
    m_connection.reset(new net::TcpConnect);
    if (m_connection->Connect(m_host, m_port, this))
        return true;
    net::dropSilently(m_connection);
    LOG_ERROR("<error> %s : %d Line connect failed,dns:%s,port:%d", __func__, __LINE__, m_host.c_str(), m_port);
    return false;
}

bool Session::Shutdown(bool flag)
{
    m_keepAlive.stop();
    // Taken out of the member first, because closing runs callbacks that may delete the session or
    // connect again. The local still owns the old connection then, and nothing after this line
    // touches a member.
    if (Owned<net::TcpConnect> connection = std::move(m_connection)) {
        connection->ShutDown(flag);
        net::dropSilently(connection);
    }
    return true;
}

bool Session::IsValid() const
{
    return m_connection && !m_connection->IsInvalid();
}

bool Session::send(std::uint16_t msgId, const google::protobuf::MessageLite& message)
{
    // The packet only points into this string, so it must live until SendData returns.
    const std::string body = message.SerializePartialAsString();
    return SendData({.msgId = msgId, .data = body.data(), .length = static_cast<int>(body.size())});
}

bool Session::SendData(const Net_SendPacket& packet)
{
    if (!IsValid()) {
        // A port of 0 means that no Connect has stored a target yet. That is the caller's mistake
        // and gives false, unlike a connection that has closed since.
        CHECK_TRUE(m_port != 0, false);
        LOG_ERROR("senddata error:net closed!!!!");
        return true;
    }
    // A control frame carries only the flag; the message id and body are ignored.
    if (packet.kind == net::kControlKind)
        return m_connection->SendData(net::controlFrame(packet.flag));

    CHECK_TRUE_AS("0", packet.kind == net::kDataKind, false);
    // Must come before the cast below, which would turn a length of -1 into a huge size. Null data
    // is fine for an empty body.
    CHECK_TRUE(packet.length == 0 || (packet.length > 0 && packet.data), false);
    const std::string_view body(static_cast<const char*>(packet.data), static_cast<std::size_t>(packet.length));
    return m_connection->SendData(net::dataFrame(m_serverId, packet.msgId, body, packet.flag));
}

void Session::StartKeepAlive()
{
    m_keepAlive.start([this] { _SendKeepAliveMsg(); });
}

void Session::_SendKeepAliveMsg()
{
    if (IsValid())
        SendData({.kind = net::kControlKind, .flag = CtlFlag_keepAlive});
    // Read before this tick is counted, so the tick can only matter at the next call. Shutdown
    // comes last because its callbacks may delete the session.
    const bool timedOut = m_keepAlive.timedOut();
    m_keepAlive.countIdleTick();
    if (timedOut) {
        Shutdown(false);
        LOG_ERROR(" no keep live!!! net close");
    }
}

void Session::ReconnectSendData()
{
    m_resendList.clear();
    m_reconnect = false;
}

bool Session::RegisterMsgHandler(std::uint16_t msgId, MsgHandler handler)
{
    return m_handlers.emplace(msgId, std::move(handler)).second;
}

void Session::OnRecvData(std::uint16_t msgId, const void* data, int length)
{
    // Reset before the dispatch, as a handler may delete the session.
    m_keepAlive.resetIdle();
    MsgDispatcher::getInstance()->onRecv(m_service, msgId, data, length);
}

void Session::OnConnect(bool connected)
{
    // Started first, so that a hook or callback that shuts the session down stops it too.
    if (connected)
        StartKeepAlive();

    const auto lifetime = m_lifetime.watch();
    connect_clear_view_show();
    if (lifetime.expired())
        return;
    // The hook above may have shut the session down, so `onConnected` runs only while the
    // connection still stands.
    if (!connected)
        connect_failed_handle();
    else if (const ConnectedCallback onConnected = m_onConnected; onConnected && IsValid())
        onConnected(m_connection.get());
}

void Session::OnClose(bool flag)
{
    m_keepAlive.stop();
    const auto lifetime = m_lifetime.watch();
    if (const CloseCallback onClose = m_onClose)
        onClose();
    if (!lifetime.expired())
        connect_close_handle(flag);
}

void Session::OnCtl(CtlFlag flag)
{
    if (flag == CtlFlag_answer)
        m_keepAlive.resetIdle();
}

} // namespace tools
