// The register of live TCP connections, one for the process. Worker threads never call the game: they push a notice
// here, and it is delivered on the main thread, in order, if its connection is still registered and open by then.
// The `push` functions are for any thread, everything else for the main thread.
#pragma once

#include "game/tools/net/TcpObserver.h"

#include <cstdint>
#include <set>
#include <string>

namespace tools::net {

class Connection;
struct Frame;

/// Names one attempt to connect. Unlike an address it is never used again, so a late notice finds nobody.
using ConnectionSerial = std::uint64_t;

struct Notice_ConnectResult {
    ConnectionSerial connection;
    bool result;
};

struct Notice_TcpClose {
    ConnectionSerial connection;
    bool flag;
};

struct Notice_TcpRecvData {
    ConnectionSerial connection;
    std::uint16_t msgId; ///< 0 on the XML channel
    std::string data;
};

struct Notice_TcpControl {
    ConnectionSerial connection;
    CtlFlag flag;
};

class NetSystem {
public:
    static NetSystem* getInstance();

    void addTcpConnect(Connection* connection);
    void removeTcpConnect(Connection* connection) { m_connections.erase(connection); }
    bool isTcpConnectExit(Connection* connection) const { return m_connections.contains(connection); }

    void addTcpObserver(ConnectionObserver* observer);
    void removeTcpObserver(ConnectionObserver* observer) { m_observers.erase(observer); }
    bool isTcpObserverExist(ConnectionObserver* observer) const { return m_observers.contains(observer); }

    void pushConnectResult(Notice_ConnectResult notice);
    void pushTcpClose(Notice_TcpClose notice);
    void pushTcpRecvData(Notice_TcpRecvData notice);
    void pushTcpControl(Notice_TcpControl notice);
    /// One of the two above, whichever the frame calls for.
    void pushFrame(ConnectionSerial connection, Frame frame);

private:
    void _pushConnectResult(const Notice_ConnectResult& notice);
    void _pushTcpClose(const Notice_TcpClose& notice);
    void _pushTcpRecvData(const Notice_TcpRecvData& notice);
    void _pushTcpControl(const Notice_TcpControl& notice);

    Connection* findOpen(ConnectionSerial serial) const;

    std::set<Connection*> m_connections;
    std::set<ConnectionObserver*> m_observers;
};

// The XML channel's connections share the register.
using Xml_NetSystem = NetSystem;
using Xml_Notice_ConnectResult = Notice_ConnectResult;
using Xml_Notice_TcpClose = Notice_TcpClose;
using Xml_Notice_TcpRecvData = Notice_TcpRecvData;

} // namespace tools::net
