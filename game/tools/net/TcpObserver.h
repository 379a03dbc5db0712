// What a connection tells the session that owns it. Every call comes on the main thread, and the session may shut
// down, replace or release the connection inside any of them.
#pragma once

#include <cstdint>

/// The flag byte of a control frame.
enum CtlFlag : std::uint8_t {
    CtlFlag_keepAlive = 0, ///< sent by the client
    CtlFlag_answer = 1,    ///< the peer's sign of life
};

namespace tools::net {

class ConnectionObserver {
public:
    virtual void OnConnect(bool connected) = 0;
    /// `local` is false when the peer closed, fell silent or broke the framing.
    virtual void OnClose(bool local) = 0;

protected:
    ~ConnectionObserver() = default;
};

class TcpObserver : public ConnectionObserver {
public:
    virtual void OnRecvData(std::uint16_t msgId, const void* data, int length) = 0;
    virtual void OnCtl(CtlFlag flag) = 0;

protected:
    ~TcpObserver() = default;
};

class Xml_TcpObserver : public ConnectionObserver {
public:
    virtual void OnRecvData(const void* text, int length) = 0;

protected:
    ~Xml_TcpObserver() = default;
};

} // namespace tools::net
