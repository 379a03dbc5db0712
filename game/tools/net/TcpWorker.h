// The threads of one TCP connection. The first looks the host up and connects; then it starts one thread that cuts
// the received bytes into frames and one that sends the queued frames, and stays to see both of them out. Everything
// that happens is pushed to the NetSystem.
#pragma once

#include "game/tools/net/Frames.h"
#include "game/tools/net/NetSystem.h"
#include "game/tools/net/Worker.h"

#include <string>
#include <vector>

namespace tools::net {

/// One queued frame.
using _NetData = std::string;
using Xml__NetData = _NetData;

struct TcpTarget {
    std::string host;
    std::uint16_t port;
    FrameReader::Protocol protocol;
    std::chrono::seconds connectTimeOut;
};

class TcpWorker final : public Worker {
public:
    TcpWorker(ConnectionSerial serial, TcpTarget target);

    ConnectionSerial serial() const { return m_serial; }
    const TcpTarget& target() const { return m_target; }

    /// Frames queued while connecting go out once the connection stands.
    void PushSendData(_NetData frame);
    void ClearSendData();

private:
    void run() override;
    bool ConnectThread();
    bool awaitConnect() const;
    void Start();

    void RecvThread();
    bool RecvData(FrameReader& reader, std::vector<char>& buffer);

    void SendThread();
    /// Waits for frames. Empty only when the worker is closed and everything has been taken.
    std::vector<_NetData> GetAllSendDataAndClearAll();
    bool sendWhole(const _NetData& frame) const;

    const ConnectionSerial m_serial;
    const TcpTarget m_target;
    std::vector<_NetData> m_sendQueue;
};

} // namespace tools::net
