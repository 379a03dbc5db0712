// One session with the login server or a room's game server: it connects, frames what is sent, keeps the connection
// alive and hands every received message to the MsgDispatcher. The lobby and the table each derive their own, which
// supplies the four view hooks, and own it (`Owned<T>`, or a `std::unique_ptr`). Main thread only.
//
// Inside any hook, callback or message handler the session may be shut down, connected again or deleted.
#pragma once

#include "game/tools/KeepAlive.h"
#include "game/tools/Lifetime.h"
#include "game/tools/MsgDispatcher.h"
#include "game/tools/net/Frames.h"
#include "game/tools/net/TcpObserver.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tools {

namespace net {
class TcpConnect;
}

struct Net_SendPacket {
    std::uint8_t kind = net::kDataKind;
    std::uint8_t flag = net::kDataFlag;
    std::uint16_t msgId = 0;
    const void* data = nullptr;
    int length = 0;
};

using WaitSendData = std::string;

class Session : public net::TcpObserver {
public:
    using ConnectedCallback = std::function<void(net::TcpConnect*)>;
    using CloseCallback = std::function<void()>;

    Session(enServiceType service, int keepAliveSeconds, int timeOutSeconds);
    /// Closes the connection without calling any hook. What was sent before still goes out.
    virtual ~Session();
    virtual void Release() { delete this; }

    /// Starts connecting, dropping any earlier connection silently. `serverId` goes into every frame.
    bool Connect(const std::string& host, std::uint16_t port, int serverId, ConnectedCallback onConnected = {},
                 CloseCallback onClose = {});
    /// Closes the connection; the close callback and `connect_close_handle(flag)` run at once.
    bool Shutdown(bool flag);
    /// True from `Connect` until the attempt fails or the connection closes.
    bool IsValid() const;

    /// Sends a message; a required field that is not set is simply left out.
    bool send(std::uint16_t msgId, const google::protobuf::MessageLite& message);
    /// Sends a request that has no fields.
    bool send(std::uint16_t msgId) { return SendData({.msgId = msgId}); }
    /// A packet for a closed connection is logged and dropped, and the result is still true.
    bool SendData(const Net_SendPacket& packet);

    void StartKeepAlive();
    void StopKeepAlive() { m_keepAlive.stop(); }

    bool IsReconnect() const { return m_reconnect; }
    void ReconnectSendData();
    bool RegisterMsgHandler(std::uint16_t msgId, MsgHandler handler);
    void ParseAndHandout(std::uint16_t msgId, const void* data, int length) { OnRecvData(msgId, data, length); }

    void OnRecvData(std::uint16_t msgId, const void* data, int length) override;
    void OnConnect(bool connected) override;
    void OnClose(bool flag) override;
    void OnCtl(CtlFlag flag) override;

protected:
    /// `Connect` begins.
    virtual void connect_lock_view_show() = 0;
    /// The attempt has ended, either way.
    virtual void connect_clear_view_show() = 0;
    virtual void connect_failed_handle() = 0;
    /// `flag` is false when the peer closed or fell silent, else what `Shutdown` was given.
    virtual void connect_close_handle(bool flag) = 0;

    void _ReConnect() { m_reconnect = true; }

private:
    void _SendKeepAliveMsg();

    enServiceType m_service;
    KeepAlive m_keepAlive;
    Owned<net::TcpConnect> m_connection;
    std::string m_host;
    std::uint16_t m_port = 0;
    std::uint32_t m_serverId = 0;
    ConnectedCallback m_onConnected;
    CloseCallback m_onClose;
    std::map<std::uint16_t, MsgHandler> m_handlers;
    std::vector<WaitSendData> m_resendList;
    bool m_reconnect = false;
    Lifetime m_lifetime;
};

} // namespace tools
