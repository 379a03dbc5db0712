// A session on the XML channel, from which the customer-service chat derives its own. Unlike a game session it
// reconnects by itself, alternating between a list of hosts and its backup list, and falls back to the first host,
// the direct line, when it has had to switch three times in quick succession. Main thread only.
//
// Inside any hook or callback the session may be shut down or deleted.
#pragma once

#include "game/tools/KeepAlive.h"
#include "game/tools/Lifetime.h"
#include "game/tools/net/TcpObserver.h"

#include <array>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
}

namespace tools {

namespace net {
class Xml_TcpConnect;
}

using Xml_WaitSendData = std::string;

class Xml_Session : public net::Xml_TcpObserver {
public:
    using ConnectedCallback = std::function<void(net::Xml_TcpConnect*)>;
    using CloseCallback = std::function<void()>;

    /// The lists must be of one size and not empty, or the session cannot connect.
    Xml_Session(std::vector<std::string> hosts, std::vector<std::string> backups, int keepAliveSeconds,
                int timeOutSeconds);
    virtual ~Xml_Session();
    virtual void Release() { delete this; }

    /// `onConnected` also runs after every automatic reconnect; `onClose` is for this connection only.
    bool Connect(std::uint16_t port, ConnectedCallback onConnected, CloseCallback onClose = {});
    /// Stops everything, a pending reconnect included, without calling any hook.
    bool Shutdown();
    bool IsValid() const;

    /// When the connection is lost, this drops the text, starts a reconnect and is still true.
    bool SendData(const void* text, int length);

    void StartKeepAlive();
    void StopKeepAlive() { m_keepAlive.stop(); }

    bool IsReconnect() const { return m_reconnect; }
    void ReconnectSendData() { m_resendList.clear(); }
    bool RegisterMsgHandler(const std::string& name, std::function<void(void*)> handler);

    /// The server names attributes by digits, which XML forbids: turns 1 to 9 into a to i, and 0 into j.
    static void AmendMsgXmlString(char* text, int length);

    void OnRecvData(const void* text, int length) override;
    void OnConnect(bool connected) override;
    void OnClose(bool flag) override;

protected:
    virtual void connect_lock_view_show() = 0;
    virtual void connect_clear_view_show() = 0;
    /// After each failed attempt.
    virtual void connect_failed_view_show(int failCount, bool reconnecting) = 0;
    /// The session has given up.
    virtual void connect_failed_handle() = 0;
    /// A received message, in UTF-8. `name` is that of its "body" element, and empty when it did not parse.
    virtual void ParseAndHandout(const std::string& name, tinyxml2::XMLDocument& document) = 0;

    /// The clock that times the switches, in seconds.
    virtual std::time_t now() const { return std::time(nullptr); }
    const std::string& currentLink() const { return m_currentLink; }

private:
    void _ReConnect();
    void retryOrGiveUp();
    bool _SwitchToNextLink();
    void _CheckIfSwitchToDirectLine();
    void _updateLink();
    void _SendKeepAliveMsg();
    static bool _ParseMsg_First(const std::string& text, std::string& name, tinyxml2::XMLDocument& document);

    /// Which entry of the lists is in use, chosen at random to spread the players over the servers.
    static inline int m_iLink = 0;

    std::vector<std::string> m_hostList;
    std::vector<std::string> m_backupList;
    std::string m_currentLink;
    std::array<std::time_t, 3> m_switchTimes{};
    std::size_t m_switchSlot = 0;
    bool m_onDirectLine = false;

    KeepAlive m_keepAlive;
    engine::Timers m_reconnectTimer;
    Owned<net::Xml_TcpConnect> m_connection;
    std::uint16_t m_port = 0;
    int m_failCount = 0;
    bool m_reconnect = false;
    ConnectedCallback m_onConnected;
    CloseCallback m_onClose;
    std::map<std::string, std::function<void(void*)>> m_handlers;
    std::vector<Xml_WaitSendData> m_resendList;
    Lifetime m_lifetime;
};

} // namespace tools
