/*
 * Runs a Session against real loopback sockets and checks the order of what it reports. The hooks
 * of HookedSession, the connect callbacks and the message handler all call note(), which keeps one
 * list of events for expectEvents to compare. A test can also store a reaction under an event's
 * name; it runs inside that very callback, which is how deleting, reconnecting and closing from
 * within are tried.
 */
#include "game/tools/Session.h"

#include "game/tools/net/Worker.h"
#include "tests/game/net/Loopback.h"

namespace {

using namespace tools;
using namespace tools::net;
using namespace test;

constexpr int kServerId = 7;
constexpr std::uint16_t kMsg = 8;

class HookedSession final : public Session {
public:
    explicit HookedSession(std::function<void(std::string)>& note) : Session(enServiceType_room, 5, 20), m_note(note) {}

private:
    void connect_lock_view_show() override { m_note("lock"); }
    void connect_clear_view_show() override { m_note("clear"); }
    void connect_failed_handle() override { m_note("failed"); }
    void connect_close_handle(bool flag) override { m_note(flag ? "closed by us" : "lost"); }

    // Refers to the fixture's member, so the session must be gone before the fixture is.
    std::function<void(std::string)>& m_note;
};

class SessionTest : public NetworkTest {
protected:
    SessionTest()
    {
        handlers.registerMsgObserver(enServiceType_room, kMsg, [this](const void* data, int length) {
            // A message without payload arrives with a null pointer, from which no string may be
            // built.
            note(data ? std::string(static_cast<const char*>(data), length) : "empty");
        });
    }

    void TearDown() override
    {
        // The session has to go first, because the base class then waits for the network threads
        // to end.
        session.reset();
        NetworkTest::TearDown();
    }

    void connect(const Endpoint& to, const std::string& host = kLocalhost)
    {
        session->Connect(
            host, to.port(), kServerId, [this](TcpConnect*) { note("connected"); }, [this] { note("close callback"); });
    }

    Endpoint establish()
    {
        connect(server);
        expectEvents({"lock", "clear", "connected"});
        // The system completes the handshake from the backlog, so "connected" can be reported
        // before accept() is called.
        return server.accept();
    }

    std::map<std::string, std::function<void()>> reactions;
    std::function<void(std::string)> note = [this](const std::string& event) {
        events.push_back(event);
        // extract() removes the reaction before it runs, so it fires once, even if it causes the
        // same event again, and it may store a new one.
        if (auto reaction = reactions.extract(event))
            reaction.mapped()();
    };
    IMsgObserver handlers;
    // Declared after note, so it is destroyed before it.
    Owned<Session> session{new HookedSession(note)};
    Endpoint server = Endpoint::listening();
};

TEST_F(SessionTest, ExchangesMessagesUntilThePeerCloses)
{
    // Before the first Connect there is no port, and sending is refused.
    EXPECT_FALSE(session->send(kMsg));
    EXPECT_EQ(log.takeErrors("(m_port != 0)=false"), 1);

    connect(server, "localhost");
    // Sent while the connection is still being made: it must be kept and go out ahead of message
    // 4.
    session->SendData({.msgId = 3, .data = "early", .length = 5});
    expectEvents({"lock", "clear", "connected"});
    Endpoint peer = server.accept();
    session->send(4);
    const std::string sent = dataFrame(kServerId, 3, "early") + dataFrame(kServerId, 4);
    EXPECT_EQ(peer.read(sent.size()), sent);

    // What follows a control frame must not wait for more bytes.
    const std::string split = dataFrame(0, kMsg, "split");
    // The five bytes of "split" hold its length and one byte more, so an incomplete header must
    // survive until the next write.
    peer.write(controlFrame(CtlFlag_answer) + dataFrame(0, kMsg, "joined") + dataFrame(0, kMsg) + split.substr(0, 5));
    expectEvents({"joined", "empty"});
    peer.write(split.substr(5));
    // The peer closes right behind the rest of the frame, and the message must still be delivered
    // before the loss is reported.
    peer.close();
    expectEvents({"split", "close callback", "lost"});

    EXPECT_FALSE(session->IsValid());
    // After a loss send() still returns true; only the log tells that the connection was closed.
    EXPECT_TRUE(session->send(kMsg));
    EXPECT_EQ(log.takeErrors("senddata error:net closed!!!!"), 1);
}

TEST_F(SessionTest, ABadFrameClosesTheConnection)
{
    const Endpoint peer = establish();
    // The eight bytes read as a length of 0x7F7F7F7F, far above the limit. The frame before them
    // is delivered, the valid one behind them is not.
    peer.write(dataFrame(0, kMsg, "good") + std::string(8, '\x7F') + dataFrame(0, kMsg, "never"));
    expectEvents({"good", "close callback", "lost"});
    EXPECT_EQ(peer.readToEnd(), "");
    EXPECT_EQ(log.takeErrors("impossible length"), 1);
}

TEST_F(SessionTest, AFailedConnectIsReportedOnceAndCanBeRetried)
{
    const Endpoint refusing = Endpoint::refusing();
    connect(refusing);
    expectEvents({"lock", "clear", "failed"});
    EXPECT_FALSE(session->IsValid());
    // Shutting down after a failed connect adds no event, as the next list starts with the new
    // "lock".
    session->Shutdown(true);

    connect(server, "");
    reactions["failed"] = [this] { connect(server); };
    // The second "lock" belongs to the retry, started from inside the failure hook.
    expectEvents({"lock", "clear", "failed", "lock"});
    expectEvents({"clear", "connected"});
}

TEST_F(SessionTest, KeepAliveClosesOnlyOnceTheTimeOutIsExceeded)
{
    const Endpoint peer = establish();
    // 25 silent seconds are endured. The message at 25 and the answer at 50 each start the count
    // anew.
    passSeconds(25);
    peer.write(dataFrame(0, kMsg, "alive"));
    expectEvents({"alive"});
    passSeconds(25);
    session->OnCtl(CtlFlag_answer);
    passSeconds(29);
    // A keepAlive does not start the count anew: the session still closes at second 80, 30 seconds
    // after the answer.
    session->OnCtl(CtlFlag_keepAlive);
    EXPECT_TRUE(session->IsValid());

    passSeconds(1);
    expectEvents({"close callback", "lost"});
    EXPECT_EQ(log.takeErrors("no keep live"), 1);
    std::string pings;
    // Sixteen pings, the last in the same second as the close.
    for (int second = 5; second <= 80; second += 5)
        pings += controlFrame(CtlFlag_keepAlive);
    EXPECT_EQ(peer.readToEnd(), pings);
}

TEST_F(SessionTest, WhatWasQueuedStillGoesOutAfterALocalClose)
{
    const Endpoint peer = establish();
    // More than the socket takes at once.
    const std::string big(8'000'000, 'x');
    session->SendData({.msgId = 1, .data = big.data(), .length = static_cast<int>(big.size())});
    // Compared inside EXPECT_TRUE, so a failure does not print eight megabytes.
    EXPECT_TRUE(peer.read(kDataHeaderSize + big.size()) == dataFrame(kServerId, 1, big));

    session->send(9);
    session->Shutdown(true);
    expectEvents({"close callback", "closed by us"});
    EXPECT_EQ(peer.readToEnd(), dataFrame(kServerId, 9));
}

TEST_F(SessionTest, APeerThatNeverReadsCannotHoldTheThreads)
{
    const Endpoint peer = establish();
    // Allowed and not counted, since the test does not depend on this error appearing.
    log.allow("socket send error");
    const std::string big(32'000'000, 'x');
    session->SendData({.data = big.data(), .length = static_cast<int>(big.size())});
    session.reset();
    // The peer is still open and has read nothing, so the sending thread must give up by itself
    // within the patience of pumpUntil.
    EXPECT_TRUE(pumpUntil(finishWorkers));
}

TEST_F(SessionTest, CanBeReleasedWhileItConnects)
{
    // With its one place taken, this server leaves every further connect hanging.
    const Endpoint full = Endpoint::listening(0);
    const Endpoint occupant = Endpoint::connectedTo(full);
    const Endpoint refusing = Endpoint::refusing();
    for (int round = 0; round < 10; ++round) {
        // One target accepts, one leaves the connect hanging and one refuses. The next round
        // deletes the session after its "lock", and any later event from it would spoil the
        // following comparison.
        for (const Endpoint* target : std::initializer_list<const Endpoint*>{&server, &full, &refusing}) {
            session.reset(new HookedSession(note));
            connect(*target);
            expectEvents({"lock"});
        }
    }
}

TEST_F(SessionTest, CanBeDeletedInsideAnyOfItsCallbacks)
{
    const std::vector<std::string> story{"lock", "clear", "connected", "one", "two", "close callback", "lost"};
    // Each round deletes the session one event later, and the story must end with exactly that
    // event.
    for (auto last = story.begin() + 1; last != story.end(); ++last) {
        session.reset(new HookedSession(note));
        reactions[*last] = [this] { session.reset(); };
        connect(server);
        // The accepted Endpoint is a temporary, so it closes at the end of this line and brings on
        // the last two events.
        server.accept().write(dataFrame(0, kMsg, "one") + dataFrame(0, kMsg, "two"));
        expectEvents({story.begin(), last + 1});
    }
}

TEST_F(SessionTest, ReconnectingInsideADispatchDropsTheOldConnectionSilently)
{
    const Endpoint old = establish();
    reactions["move"] = [this] { connect(server); };
    // One write carries both frames, yet "stale" must be dropped once "move" has reconnected. The
    // old connection reports no close either.
    old.write(dataFrame(0, kMsg, "move") + dataFrame(0, kMsg, "stale"));
    expectEvents({"move", "lock"});
    expectEvents({"clear", "connected"});
    EXPECT_EQ(old.readToEnd(), "");

    reactions["quit"] = [this] { session->Shutdown(true); };
    server.accept().write(dataFrame(0, kMsg, "quit") + dataFrame(0, kMsg, "stale"));
    expectEvents({"quit", "close callback", "closed by us"});
}

TEST_F(SessionTest, ALastMessageSurvivesTheEndOfTheProcess)
{
    // Static, because the exit handler is a plain function and cannot capture.
    static std::function<bool()> wasFlushed;
    const auto logOutAndExit = [this] {
        // Registered before the first connection, so it runs after the network's own exit handler.
        std::atexit([] { std::_Exit(wasFlushed() ? EXIT_SUCCESS : EXIT_FAILURE); });
        const Endpoint peer = establish();
        // std::exit does not unwind the stack, so peer is still alive and open when the handler
        // calls this.
        wasFlushed = [&] { return log.count("SendThread quit") == 1 && peer.readToEnd() == dataFrame(kServerId, 9); };
        session->send(9);
        std::exit(EXIT_FAILURE);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, not a copy of this one
    EXPECT_EXIT(logOutAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
