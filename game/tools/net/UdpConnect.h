// A datagram socket with one receive thread; the lobby asks for the list of login servers with it. Datagrams carry the
// header of a data frame (see Frames.h). Make it with `new` and hold it in an `Owned`. It is used on the main thread,
// where its callbacks run too; none runs after `ShutDown`, and each may release the connection.
#pragma once

#include "game/tools/Lifetime.h"
#include "game/tools/net/Counted.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tools::net {

class UdpConnect final : public Counted {
public:
    using RecvFunc = std::function<void(std::uint16_t msgId, const void* payload, int length,
                                        const std::string& senderIp, std::uint16_t senderPort)>;
    using ErrorFunc = std::function<void(int errorNumber)>;
    using CloseFunc = std::function<void()>;

    UdpConnect();

    bool ReCreateSocket();
    bool ShutDown();

    /// These are false without a socket.
    bool Bind(const std::string& ip, std::uint16_t port);
    bool GetBindLocalIpAndPort(std::string& ip, std::uint16_t& port) const;
    bool SetRecvTimeOut(unsigned milliseconds);
    bool SetSendTimeOut(unsigned milliseconds);
    bool SetRecvBufSize(unsigned bytes);

    void setOnRecvFunc(RecvFunc func) { m_onRecv = std::move(func); }
    /// The first receive error, a time-out included, is reported and ends the receiving.
    void setOnErrorFunc(ErrorFunc func) { m_onError = std::move(func); }
    void setOnCloseFunc(CloseFunc func) { m_onClose = std::move(func); }

    /// Sends the bytes as they are, as one datagram.
    bool SendData(const void* data, int length, const std::string& ip, std::uint16_t port);
    bool StartRecvData();

private:
    class Receiver;

    ~UdpConnect() override;
    int socket() const;

    std::shared_ptr<Receiver> m_receiver;
    RecvFunc m_onRecv;
    ErrorFunc m_onError;
    CloseFunc m_onClose;
};

} // namespace tools::net
