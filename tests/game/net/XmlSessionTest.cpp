/*
 * Runs an Xml_Session through message conversion, its choice of host, reconnects and pings.
 * ChatSession records each attempt with its host, each message handed out and the final giving up.
 * Timers move only through passSeconds, while the session's own clock is replaced by one that
 * jumps at each reading, so quick and slow failures can be told apart without waiting.
 */
#include "game/hall/customer_service/Xml_Session.h"

#include "game/tools/Xml.h"
#include "game/tools/net/Frames.h"
#include "tests/game/net/Loopback.h"

#include <tinyxml2.h>

namespace {

using namespace tools;
using namespace test;
using net::xmlFrame;
using Texts = std::vector<std::string>;

class ChatSession final : public Xml_Session {
public:
    ChatSession(Texts& events, Texts hosts, Texts backups) : Xml_Session(hosts, backups, 5, 20), m_events(events) {}

    int secondsPerSwitch = 10;

private:
    void connect_lock_view_show() override { m_events.push_back("try " + currentLink()); }
    void connect_clear_view_show() override {}
    void connect_failed_view_show(int, bool) override {}
    void connect_failed_handle() override { m_events.push_back("gave up"); }
    void ParseAndHandout(const std::string& name, tinyxml2::XMLDocument& document) override
    {
        // The wire name of this attribute is 10; by now its digits have become letters, 1 to a and
        // 0 to j.
        m_events.push_back(name + ":" + XmlElement(document.RootElement()).attribute("aj"));
    }
    // Each reading moves the clock on, so two readings in a row lie secondsPerSwitch apart.
    std::time_t now() const override { return m_clock += secondsPerSwitch; }

    Texts& m_events;
    mutable std::time_t m_clock = 1000;
};

class XmlSessionTest : public NetworkTest {
protected:
    void TearDown() override
    {
        session.reset();
        NetworkTest::TearDown();
    }

    Endpoint establish()
    {
        session->Connect(
            server.port(), [this](auto*) { events.push_back("connected"); }, [this] { events.push_back("closed"); });
        return acceptAttempt();
    }

    Endpoint acceptAttempt()
    {
        expectEvents({"try 127.0.0.1", "connected"});
        return server.accept();
    }

    Owned<ChatSession> session{new ChatSession(events, {kLocalhost}, {kLocalhost})};
    Endpoint server = Endpoint::listening();
};

TEST_F(XmlSessionTest, HandsOutConvertedMessagesAndBearsBrokenOnes)
{
    const Endpoint peer = establish();
    peer.write(xmlFrame("<body name=\"Msg\" 10=\"\xC4\xE3 pay 10=ok\"/>") + xmlFrame("<body") + xmlFrame("") +
               xmlFrame("<other/>"));
    // Only the attribute's name is converted, the "10=" inside its value stays. The broken, the
    // empty and the foreign message are still handed out, with nothing in them.
    expectEvents({"Msg:你 pay 10=ok", ":", ":", ":"});
    EXPECT_EQ(log.takeErrors("err == tinyxml2::XML_SUCCESS"), 2);
    EXPECT_EQ(log.takeErrors("rootEle=nullptr"), 1);
}

TEST(XmlSessionNames, OnlyAttributeNamesMadeOfDigitsBecomeLetters)
{
    // Each digit becomes one letter, so the length stays the same: 290 gives bij. Mixed names, a
    // name with a space before the equals sign, quoted values and text outside tags stay as they
    // are.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<b 1="x" 290='y'/>)", R"(<b a="x" bij='y'/>)"},
        {R"(<b a12="x" 12 ="y" 1a="z"/>)", R"(<b a12="x" 12 ="y" 1a="z"/>)"},
        {R"(<b 1="it's > 2=3" 4='" 5=6'/>)", R"(<b a="it's > 2=3" d='" 5=6'/>)"},
        {R"(<b>it's 1=1</b><c 3="open 4=)", R"(<b>it's 1=1</b><c c="open 4=)"},
        {"<b 12", "<b 12"},
    };
    for (auto [text, amended] : cases) {
        // Works in place, on the loop's own copy of the text.
        Xml_Session::AmendMsgXmlString(text.data(), static_cast<int>(text.size()));
        EXPECT_EQ(text, amended);
    }
}

TEST_F(XmlSessionTest, FailedConnectsAlternateBetweenTheListsAndQuickOnesReachTheDirectLine)
{
    const Endpoint refusing = Endpoint::refusing();
    for (const auto& [secondsPerSwitch, lastTry] : {std::pair{7, "try 127.0.0.3"}, std::pair{8, "try 127.0.0.4"}}) {
        session.reset(new ChatSession(events, {"127.0.0.1", "127.0.0.2"}, {"127.0.0.3", "127.0.0.4"}));
        session->secondsPerSwitch = secondsPerSwitch;
        session->Connect(refusing.port(), {});
        expectEvents({"try 127.0.0.2", "try 127.0.0.4", "try 127.0.0.2", lastTry, "gave up"});
    }
}

TEST_F(XmlSessionTest, ReconnectsAfterThePeerClosesOrFallsSilent)
{
    establish().close();
    expectEvents({"closed"});
    // The reconnect waits for a timer of one second.
    passSeconds(1);
    const Endpoint silent = acceptAttempt();

    passSeconds(29);
    EXPECT_TRUE(events.empty());
    passSeconds(1);
    // After 30 silent seconds the session reconnects at once and without a "closed" event, which
    // the exact comparison in acceptAttempt() would reveal.
    acceptAttempt();
    const std::string ping = xmlFrame(R"(<body name="PingData"/>)");
    // Six pings, one for each five seconds.
    EXPECT_EQ(silent.readToEnd(), ping + ping + ping + ping + ping + ping);
}

TEST_F(XmlSessionTest, ThePendingReconnectEndsWithAShutdownASendOrTheSession)
{
    const std::function<void()> interruptions[] = {
        [this] { session->Shutdown(); },
        [this] {
            // SendData reconnects at once by itself, so the waiting timer must not start a second
            // attempt.
            EXPECT_TRUE(session->SendData("lost", 4));
            acceptAttempt();
        },
        [this] { session.reset(); },
    };
    // The interruption that deletes the session has to come last, as the others still need it.
    for (const auto& interrupt : interruptions) {
        establish().close();
        expectEvents({"closed"});
        interrupt();
        passSeconds(1);
        EXPECT_THAT(events, testing::IsEmpty());
    }
}

TEST_F(XmlSessionTest, CannotConnectWithoutUsableHostLists)
{
    log.allow("m_hostList");
    EXPECT_FALSE(ChatSession(events, {}, {}).Connect(server.port(), {}));
    // Main hosts alone are not enough: with an empty backup list Connect refuses as well.
    EXPECT_FALSE(ChatSession(events, {kLocalhost}, {}).Connect(server.port(), {}));
}

} // namespace
