// The connections of the two protocols: TcpConnect carries the game's binary frames, Xml_TcpConnect the texts of the
// customer-service channel. `Connect` is true when the attempt has begun; the observer hears how it ends.
#pragma once

#include "game/tools/net/Connection.h"

namespace tools::net {

class TcpConnect final : public Connection {
public:
    bool Connect(const std::string& host, std::uint16_t port, TcpObserver* observer);
    void SetTcpObserver(TcpObserver* observer) { m_observer = observer; }
    /// Queues a finished frame. False when it is empty or the connection is closed.
    bool SendData(std::string frame);

private:
    ~TcpConnect() override = default;
    TcpObserver* observer() const { return static_cast<TcpObserver*>(m_observer); }

    void deliverData(std::uint16_t msgId, const std::string& data) override;
    void deliverControl(CtlFlag flag) override;
    void afterFailedConnect() override { m_observer = nullptr; }
};

class Xml_TcpConnect final : public Connection {
public:
    bool Connect(const std::string& host, std::uint16_t port, Xml_TcpObserver* observer);
    void SetTcpObserver(Xml_TcpObserver* observer) { m_observer = observer; }
    /// Frames a text and queues it. False when it is empty or the connection is closed.
    bool SendData(const void* text, int length);

private:
    ~Xml_TcpConnect() override = default;

    void deliverData(std::uint16_t msgId, const std::string& data) override;
};

} // namespace tools::net
