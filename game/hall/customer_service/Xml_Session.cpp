/*
 * Runs one TCP connection that carries XML messages and restores it when it fails. Connect starts
 * an attempt whose outcome arrives in OnConnect: success starts the keep-alive and runs the
 * callback, failure leads to a retry on another link. A lost connection or a silent server goes
 * through _ReConnect instead. Received bytes are repaired, converted to UTF-8, parsed and handed
 * to the derived class. Since a hook may delete the session, code that continues after one first
 * checks a lifetime watch.
 */
#include "game/hall/customer_service/Xml_Session.h"

#include "game/tools/BaseFunc.h"
#include "game/tools/Xml.h"
#include "game/tools/net/TcpConnect.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tools {

namespace {

constexpr std::string_view kPing = R"(<body name="PingData"/>)";
constexpr float kReconnectSeconds = 0.5f;
constexpr int kMostRetries = 3;
/// Three switches within this time lead to the direct line.
constexpr std::time_t kQuickSwitchSeconds = 14;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Xml_Session::Xml_Session(std::vector<std::string> hosts, std::vector<std::string> backups, int keepAliveSeconds,
                         int timeOutSeconds)
    : m_hostList(std::move(hosts)), m_backupList(std::move(backups)), m_keepAlive(keepAliveSeconds, timeOutSeconds)
{
    CHECK_TRUE(m_hostList.size() == m_backupList.size());
    CHECK_TRUE(!m_hostList.empty());
    // Entry 0 is left out of the draw because it serves as the direct line. With four hosts the
    // index is 1 to 3; a single host gives 0.
    const long otherLinks = std::ssize(m_hostList) - 1;
    m_iLink = otherLinks > 0 ? 1 + static_cast<int>(lrand48() % otherLinks) : 0;
    _updateLink();
}

Xml_Session::~Xml_Session()
{
    Shutdown();
}

bool Xml_Session::Connect(std::uint16_t port, ConnectedCallback onConnected, CloseCallback onClose)
{
    CHECK_TRUE(!m_hostList.empty() && m_hostList.size() == m_backupList.size(), false);
    const auto lifetime = m_lifetime.watch();
    connect_lock_view_show();
    if (lifetime.expired())
        return false;

    // Drops the former connection and any pending reconnect, so that two attempts cannot run side
    // by side.
    Shutdown();
    m_port = port;
    m_onConnected = std::move(onConnected);
    m_onClose = std::move(onClose);
    m_keepAlive.resetIdle();

    m_connection.reset(new net::Xml_TcpConnect);
    if (m_connection->Connect(m_currentLink, m_port, this))
        return true;
    Shutdown();
    LOG_ERROR("<error> %s : %d Line connect failed,dns:%s,port:%d", __func__, __LINE__, m_currentLink.c_str(), m_port);
    return false;
}

// Keeps the port and the callbacks, which is what lets _ReConnect follow directly.
bool Xml_Session::Shutdown()
{
    m_keepAlive.stop();
    m_reconnectTimer.cancelAll();
    net::dropSilently(m_connection);
    return true;
}

bool Xml_Session::IsValid() const
{
    return m_connection && !m_connection->IsInvalid();
}

bool Xml_Session::SendData(const void* text, int length)
{
    if (IsValid())
        return m_connection->SendData(text, length);
    // The port is 0 until the first Connect, and without one there is nowhere to reconnect to.
    CHECK_TRUE(m_port != 0, false);
    _ReConnect();
    return true;
}

// The first handler for a name stays; a second registration returns false.
bool Xml_Session::RegisterMsgHandler(const std::string& name, std::function<void(void*)> handler)
{
    return m_handlers.emplace(name, std::move(handler)).second;
}

void Xml_Session::OnConnect(bool connected)
{
    if (!connected)
        return retryOrGiveUp();

    m_failCount = 0;
    StartKeepAlive();
    const auto lifetime = m_lifetime.watch();
    connect_clear_view_show();
    if (lifetime.expired() || !IsValid())
        return;
    // Runs a copy, because the callback may call Connect, which replaces the member, or delete the
    // session.
    if (const ConnectedCallback onConnected = m_onConnected)
        onConnected(m_connection.get());
}

// Failures one to three each switch links and try again; the fourth gives up. A failure while
// m_onDirectLine is set gives up at once. A hook that has shut the session down ends the retries
// too.
void Xml_Session::retryOrGiveUp()
{
    const auto lifetime = m_lifetime.watch();
    connect_failed_view_show(++m_failCount, m_reconnect);
    if (lifetime.expired() || !m_connection)
        return;
    if (_SwitchToNextLink() && m_failCount <= kMostRetries) {
        Connect(m_port, m_onConnected);
        return;
    }
    m_failCount = 0;
    connect_clear_view_show();
    if (!lifetime.expired())
        connect_failed_handle();
}

void Xml_Session::OnClose(bool flag)
{
    m_keepAlive.stop();
    // Set first, so that a callback that stops or deletes the session cancels it.
    if (!flag)
        m_reconnectTimer.after("reconnect", kReconnectSeconds, [this] { _ReConnect(); });
    if (const CloseCallback onClose = m_onClose)
        onClose();
}

// The result of the switch is ignored: just after the fall-back it is false and the link stays, so
// the direct line is tried again. Connect gets no close callback here, which clears the old one.
void Xml_Session::_ReConnect()
{
    m_reconnect = true;
    _SwitchToNextLink();
    Connect(m_port, m_onConnected);
}

// False means that the direct line was in use; its flag is cleared, and the next call swaps the
// lists again. The times form a ring of three, where a new switch overwrites the oldest.
bool Xml_Session::_SwitchToNextLink()
{
    if (std::exchange(m_onDirectLine, false))
        return false;
    m_hostList.swap(m_backupList);
    _updateLink();
    m_switchTimes[m_switchSlot] = now();
    m_switchSlot = (m_switchSlot + 1) % m_switchTimes.size();
    _CheckIfSwitchToDirectLine();
    return true;
}

// A zero means fewer than three switches so far. Times of 100, 105 and 114 span 14 seconds and
// select the direct line; 100, 105 and 115 do not.
void Xml_Session::_CheckIfSwitchToDirectLine()
{
    const auto [oldest, newest] = std::minmax_element(m_switchTimes.begin(), m_switchTimes.end());
    if (*oldest != 0 && *newest - *oldest <= kQuickSwitchSeconds) {
        m_currentLink = m_hostList.front();
        m_onDirectLine = true;
    }
}

// The index is shared by all sessions, hence the remainder: index 3 in a list of two picks entry
// 1.
void Xml_Session::_updateLink()
{
    // A later session with longer lists may have chosen the link.
    m_currentLink = m_hostList[static_cast<std::size_t>(m_iLink) % m_hostList.size()];
}

void Xml_Session::StartKeepAlive()
{
    m_keepAlive.start([this] { _SendKeepAliveMsg(); });
}

void Xml_Session::_SendKeepAliveMsg()
{
    if (IsValid())
        SendData(kPing.data(), kPing.size());
    // Reconnecting calls hooks that may delete the session, so the tick is counted only if it
    // still exists.
    const auto lifetime = m_lifetime.watch();
    if (m_keepAlive.timedOut()) {
        Shutdown();
        _ReConnect();
    }
    if (!lifetime.expired())
        m_keepAlive.countIdleTick();
}

void Xml_Session::OnRecvData(const void* text, int length)
{
    std::string received(static_cast<const char*>(text), static_cast<std::size_t>(length));
    // The repair writes in place, hence the copy, and must precede parsing, since a digit cannot
    // begin an XML name.
    AmendMsgXmlString(received.data(), length);

    std::string name;
    tinyxml2::XMLDocument document;
    _ParseMsg_First(a2u(received.data(), received.size()), name, document);
    // Any data counts as a sign of life, even if it did not parse. This comes before the hand-out,
    // which may delete the session.
    m_keepAlive.resetIdle();
    ParseAndHandout(name, document);
}

bool Xml_Session::_ParseMsg_First(const std::string& text, std::string& name, tinyxml2::XMLDocument& document)
{
    const tinyxml2::XMLError err = document.Parse(text.c_str());
    CHECK_TRUE(err == tinyxml2::XML_SUCCESS, false);
    const XmlElement rootEle = document.FirstChildElement("body");
    CHECK_PTR(rootEle, false);
    name = rootEle.attribute("name");
    return true;
}

// Scans once, tracking whether it is inside a tag. A name made of digits changes only between a
// space and an equals sign, so 1 becomes a and 10 becomes aj; the length stays the same.
void Xml_Session::AmendMsgXmlString(char* text, int length)
{
    char* const end = text + length;
    bool inTag = false;
    for (char* c = text; c < end; ++c) {
        if (*c == '<' || *c == '>') {
            inTag = *c == '<';
        } else if (inTag && (*c == '"' || *c == '\'')) {
            // Jumps to the closing quote, so digits and angle brackets within a value are left
            // alone. An unclosed quote ends the scan.
            c = std::find(c + 1, end, *c);
            if (c == end)
                return;
        } else if (inTag && *c == ' ') {
            char* const nameEnd = std::find_if_not(c + 1, end, isDigit);
            if (nameEnd != end && *nameEnd == '=')
                std::transform(c + 1, nameEnd, c + 1, [](char digit) { return "jabcdefghi"[digit - '0']; });
        }
    }
}

} // namespace tools
