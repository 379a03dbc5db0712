/*
 * Checks UdpConnect against a plain datagram socket. SetUp binds the object to a free port and
 * reads it back, the server sends there, and the callbacks record what is delivered while the
 * queue is pumped. The tests cover odd datagram sizes, release from inside a callback, silence and
 * sends that cannot succeed.
 */
#include "game/tools/net/UdpConnect.h"

#include "game/tools/net/Frames.h"
#include "tests/game/net/Loopback.h"

namespace {

using namespace tools::net;
using namespace test;

class UdpConnectTest : public NetworkTest {
protected:
    void SetUp() override
    {
        std::string ip;
        // The order matters: the port is known only after Bind, which needs the socket.
        ASSERT_TRUE(udp->ReCreateSocket() && udp->Bind(kLocalhost, 0) && udp->GetBindLocalIpAndPort(ip, port));
        // EAGAIN is how a receive reports that its time-out ran out.
        udp->setOnErrorFunc([this](int error) { events.push_back(error == EAGAIN ? "time-out" : "error"); });
    }

    tools::Owned<UdpConnect> udp{new UdpConnect};
    std::uint16_t port = 0;
    Endpoint server = Endpoint::datagrams();
};

TEST_F(UdpConnectTest, DeliversDatagramsUntilACallbackReleasesIt)
{
    udp->setOnCloseFunc([this] { events.push_back("closed"); });
    udp->setOnRecvFunc([this](int msgId, const void* payload, int length, const std::string& ip, int senderPort) {
        EXPECT_EQ(ip, kLocalhost);
        EXPECT_EQ(senderPort, server.port());
        EXPECT_EQ(payload == nullptr, length == 0);
        // The release calls the close callback at once, so "closed" is listed before message 3.
        if (msgId == 3)
            udp.reset();
        events.push_back(std::to_string(msgId) + " with " + std::to_string(length));
    });
    ASSERT_TRUE(udp->SendData("query", 5, kLocalhost, server.port()));
    EXPECT_EQ(server.read(5), "query");

    // The 20 bytes are shorter than a header and are skipped, the payload of 2000 arrives as 1000,
    // and message 4 comes after the release.
    for (const std::string& datagram :
         {std::string(20, 'x'), dataFrame(0, 2), dataFrame(0, 3, std::string(2000, 'x')), dataFrame(0, 4)})
        server.writeTo(port, datagram);
    udp->StartRecvData();
    expectEvents({"2 with 0", "closed", "3 with 1000"});
}

TEST_F(UdpConnectTest, SilenceIsReportedOnce)
{
    ASSERT_TRUE(udp->SetRecvTimeOut(1));
    udp->StartRecvData();
    expectEvents({"time-out"});
}

TEST_F(UdpConnectTest, AFailedSendIsNoSuccess)
{
    // More than one UDP datagram over IPv4 can carry, which is 65,507 bytes.
    const std::string tooLong(70'000, 'x');
    EXPECT_FALSE(udp->SendData(tooLong.data(), 70'000, kLocalhost, server.port()));
    EXPECT_FALSE(udp->SendData("x", 1, "no address", server.port()));
    udp->ShutDown();
    EXPECT_FALSE(udp->SendData("x", 1, kLocalhost, server.port()));
    EXPECT_FALSE(udp->SetRecvTimeOut(1));
}

} // namespace
