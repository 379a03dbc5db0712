// A client TCP connection as the main thread sees it: what TcpConnect and Xml_TcpConnect have in common. A session
// makes it with `new`, holds it in an `Owned` and observes it. No call here waits for the network.
#pragma once

#include "game/tools/Lifetime.h"
#include "game/tools/net/Counted.h"
#include "game/tools/net/NetSystem.h"

#include <memory>
#include <string>

namespace tools::net {

class TcpWorker;
struct TcpTarget;

class Connection : public Counted {
public:
    /// Closes the connection and tells the observer at once. Queued frames still go out.
    bool ShutDown(bool flag);
    /// False from `Connect` until the attempt has failed or the connection is closed.
    bool IsInvalid() const { return !m_worker; }

    bool Bind(const std::string& ip, std::uint16_t port);
    bool SetRecvTimeOut(unsigned milliseconds);
    bool SetSendTimeOut(unsigned milliseconds);
    void ClearSendData();

protected:
    Connection();
    ~Connection() override;

    bool open(TcpTarget target);
    bool queueFrame(std::string frame);

    ConnectionObserver* m_observer = nullptr;

private:
    friend class NetSystem;

    /// The last release counts as a local close.
    void destroy() override;
    void __CloseSocket();

    bool isOpenAs(ConnectionSerial serial) const;
    void deliverConnectResult(bool connected);
    virtual void deliverData(std::uint16_t msgId, const std::string& data) = 0;
    virtual void deliverControl(CtlFlag) {}
    /// After the observer has heard of a failed attempt.
    virtual void afterFailedConnect() {}

    std::shared_ptr<TcpWorker> m_worker;
    Lifetime m_lifetime;
};

/// Lets go of a connection without its observer hearing of it.
template <typename T>
void dropSilently(Owned<T>& connection)
{
    if (connection)
        connection->SetTcpObserver(nullptr);
    connection.reset();
}

} // namespace tools::net
