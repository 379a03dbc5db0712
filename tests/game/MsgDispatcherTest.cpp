/*
 * Checks how received messages reach the observers registered for them. The fixture is an observer
 * itself, and each handler adds its mark to one string, which thus shows who was called and in
 * what order. Since the dispatcher is a single shared instance, registrations have to vanish with
 * their observers or they would leak into the next test.
 */
#include "game/tools/MsgDispatcher.h"

#include "protoc/BUSINESS_REGISTER_USER.pb.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace tools;

constexpr std::uint16_t kMsg = 500;

class MsgDispatcherTest : public testing::Test, public IMsgObserver {
public:
    void onUserName(const com_protocol::GetUsernameByIMEIRsp& rsp) { calls += rsp.username(); }

protected:
    static void receive(const std::string& body = {}, enServiceType service = enServiceType_room)
    {
        MsgDispatcher::getInstance()->onRecv(service, kMsg, body.data(), static_cast<int>(body.size()));
    }

    // Registers a handler that runs then first and adds its mark afterwards, so a mark shows that
    // the handler got through even if then destroyed its observer.
    void listen(
        IMsgObserver& observer, char mark, std::function<void()> then = [] {})
    {
        observer.registerMsgObserver(enServiceType_room, kMsg, [this, mark, then](const void*, int) {
            then();
            calls += mark;
        });
    }

    test::LogCapture log;
    std::string calls;
};

// The first message gives "abc". Once other is gone only 'b' answers, and after
// removeAllMsgObserver nobody does, which makes "abcb".
TEST_F(MsgDispatcherTest, CallsEveryRegistrationInOrderWhileItsObserverLives)
{
    {
        IMsgObserver other;
        listen(other, 'a');
        listen(*this, 'b');
        listen(other, 'c');
        receive();
    }
    receive();
    removeAllMsgObserver();
    receive();
    EXPECT_EQ(calls, "abcb");

    receive({}, enServiceType_lobby);
    EXPECT_EQ(log.takeErrors("serviceType:0 msgID:500 no handler"), 1);
    EXPECT_FALSE(registerMsgObserver(enServiceType_max, kMsg, &MsgDispatcherTest::onUserName));
    EXPECT_EQ(log.takeErrors("(sType < enServiceType_max)=false"), 1);
}

// In the first round 'a' destroys its own observer, so 'x' is skipped, 'b' follows, and the new
// 'n' has to wait. The second round gives 'b' and 'n'. The dispatcher must keep the running
// handler alive, since it still adds its mark after the reset.
TEST_F(MsgDispatcherTest, AHandlerMayChangeTheRegistrationsOfItsOwnMessage)
{
    auto doomed = std::make_unique<IMsgObserver>();
    listen(*doomed, 'a', [&] {
        doomed.reset();
        listen(*this, 'n');
    });
    listen(*doomed, 'x');
    listen(*this, 'b');
    receive();
    receive();
    EXPECT_EQ(calls, "abbn");
}

TEST_F(MsgDispatcherTest, ATypedHandlerGetsOnlyBodiesThatParse)
{
    registerMsgObserver(enServiceType_room, kMsg, &MsgDispatcherTest::onUserName);
    com_protocol::GetUsernameByIMEIRsp rsp;
    rsp.set_result(0);
    rsp.set_username("nemo");
    // The partial form serializes without insisting that all required fields are set.
    receive(rsp.SerializePartialAsString());
    // These two bytes break off inside a field tag, so parsing fails and the handler is not
    // called.
    receive("\xFF\xFF");
    EXPECT_EQ(calls, "nemo");
    EXPECT_EQ(log.takeErrors("(rsp.ParseFromArray(pData, len))=false"), 1);
    EXPECT_EQ(log.count("MsgDispatcherTest.cpp"), 1) << "the line names where the handler was registered";
}

} // namespace
