/*
 * Ties the shared connection logic to the two protocols. Each `Connect` opens with its own framing
 * and time limit, each `SendData` queues a frame, and the deliver functions hand what arrived to
 * the observer, or drop it when there is none.
 */
#include "game/tools/net/TcpConnect.h"

#include "game/tools/net/TcpWorker.h"

namespace tools::net {

namespace {

constexpr std::chrono::seconds kGameConnectTimeOut{10};
constexpr std::chrono::seconds kXmlConnectTimeOut{5};

} // namespace

bool TcpConnect::Connect(const std::string& host, std::uint16_t port, TcpObserver* observer)
{
    // Set before `open`, so the observer is in place before anything about the attempt can be
    // delivered.
    SetTcpObserver(observer);
    return open({host, port, FrameReader::Protocol::Game, kGameConnectTimeOut});
}

bool TcpConnect::SendData(std::string frame)
{
    return !frame.empty() && queueFrame(std::move(frame));
}

void TcpConnect::deliverData(std::uint16_t msgId, const std::string& data)
{
    if (observer())
        observer()->OnRecvData(msgId, data.empty() ? nullptr : data.data(), static_cast<int>(data.size()));
}

void TcpConnect::deliverControl(CtlFlag flag)
{
    if (observer())
        observer()->OnCtl(flag);
}

bool Xml_TcpConnect::Connect(const std::string& host, std::uint16_t port, Xml_TcpObserver* observer)
{
    SetTcpObserver(observer);
    return open({host, port, FrameReader::Protocol::Xml, kXmlConnectTimeOut});
}

bool Xml_TcpConnect::SendData(const void* text, int length)
{
    // The length is checked before the cast, which would turn a negative one into a huge size.
    return text && length > 0 &&
           queueFrame(xmlFrame({static_cast<const char*>(text), static_cast<std::size_t>(length)}));
}

void Xml_TcpConnect::deliverData(std::uint16_t, const std::string& data)
{
    if (m_observer)
        static_cast<Xml_TcpObserver*>(m_observer)->OnRecvData(data.data(), static_cast<int>(data.size()));
}

} // namespace tools::net
