// The customer-service chat: against the stand-in, and against a scripted service that shows the very bytes.
#include "game/app/App.h"
#include "game/app/Notifications.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/hall/customer_service/CCustomerService.h"
#include "game/tools/net/Frames.h"
#include "game/tools/ui/ConfirmBox.h"
#include "game/tools/ui/WaitNetLayer.h"
#include "server/net/Network.h"
#include "tests/e2e/harness/JoinedText.h"
#include "tests/e2e/harness/TableTest.h"

#include <thread>

namespace e2e {
namespace {

using testing::HasSubstr;

// The helpers find widgets by tag below the window's root and follow the pointers unchecked, so
// the chat must be open before they are called.
class CustomerServiceTest : public TableTest {
protected:
    static engine::Node& widget(CCustomerService::WidgetTag tag)
    {
        return *shown<CCustomerService>()->child(CCustomerService::kRoot)->child(tag);
    }
    static std::string textOf(CCustomerService::WidgetTag tag) { return joinedText(widget(tag)); }
    static std::string conversation() { return textOf(CCustomerService::kConversation); }
    static std::string input() { return textOf(CCustomerService::kInputLabel); }

    // Logs in by itself. Whatever the chat should find at its start, such as the port, has to be
    // set before this call.
    void openChat()
    {
        logIn();
        tap("serviceBtn");
        waitFor<CCustomerService>();
    }
    void say(std::string_view text)
    {
        tap("chatInput");
        type(text);
        tapText("Send");
    }
};

TEST_F(CustomerServiceTest, ThePlayerChatsInEnglishAndChineseAndLeaves)
{
    openChat();
    EXPECT_THAT(conversation(), HasSubstr("automatic service"));
    screenshot("service-greeting");

    // The last holds characters that GB2312 lacks.
    for (const char* line : {R"(Is 1 < 2 & "it's" &amp; d=" fine?)", "你好，我的金币不见了", "繁體 café costs 5€"}) {
        say(line);
        // The prefix is the end of the sender's name and time, so this matches the line as it came
        // back into the conversation. The empty input and the vanished wait sign belong to the
        // same echo.
        EXPECT_THAT(conversation(), HasSubstr(std::string("): ") + line));
        EXPECT_EQ(input(), "");
        EXPECT_FALSE(shown<tools::ui::WaitNetLayer>());
    }

    runFor(30); // longer than the keep-alive's time-out: a reconnect would greet again
    // The first and last positions are equal unless the greeting appears twice.
    EXPECT_EQ(conversation().find("Welcome"), conversation().rfind("Welcome"));
    tap("closeChat");
    EXPECT_FALSE(shown<CCustomerService>());
}

TEST_F(CustomerServiceTest, TheInputAreaGrowsWithALongLineAndShrinksAtItsEcho)
{
    openChat();
    // A short line is sent first, so that the sizes measured next are those of an input that has
    // been used and emptied.
    say("你好，我的金币不见了");
    const engine::Rect field = widget(CCustomerService::kInputBackground).bounds();
    const float barTop = widget(CCustomerService::kInputBar).bounds().top();

    tap("chatInput");
    for (int i = 0; i < 4; ++i)
        type("The golden hammerhead got away again. ");
    // Four times 38 characters would be 152, but the input stops at 120.
    EXPECT_EQ(input().size(), 120u);
    const engine::Rect grown = widget(CCustomerService::kInputBackground).bounds();
    EXPECT_GT(grown.height, field.height + 30);
    // The field keeps its y and grows in height alone, and the top of the bar must rise by the
    // same amount.
    EXPECT_NEAR(grown.y, field.y, 0.01);
    EXPECT_NEAR(widget(CCustomerService::kInputBar).bounds().top() - barTop, grown.height - field.height, 0.01);
    screenshot("service-typing");

    tapText("Send");
    // Compared exactly, not nearly: the echo has to restore the original layout without a
    // remainder.
    EXPECT_EQ(widget(CCustomerService::kInputBackground).bounds(), field);
    EXPECT_EQ(widget(CCustomerService::kInputBar).bounds().top(), barTop);
}

TEST_F(CustomerServiceTest, AtTheTableTheBackKeyEndsOnlyTheChat)
{
    sitDown();
    tapMenu(fish::UIMenuLayer::kService);
    EXPECT_EQ(allShown<CCustomerService>().size(), 1u);
    // The second press must not stack another question on the first.
    pressBack();
    pressBack();
    EXPECT_EQ(allShown<tools::ui::ConfirmBox>().size(), 1u);
    EXPECT_EQ(boxText(), "End the chat with support?");
    tapOk();
    EXPECT_FALSE(shown<CCustomerService>());
    // Confirming ends the chat, while the player keeps the seat at the table.
    EXPECT_TRUE(app::globalData().m_inGame);
}

TEST_F(CustomerServiceTest, WithoutAServiceTheLineStaysAndTheWindowStillCloses)
{
    startServer();
    // Set before the chat opens, because it connects to the configured port. The test expects no
    // service to answer there.
    configure("customerPort", "1");
    log.allow("connect");
    openChat();
    say("Anyone?");
    // A line that could not be sent stays in the input, so the player does not lose it.
    EXPECT_EQ(input(), "Anyone?");
    tap("closeChat");
    EXPECT_FALSE(shown<CCustomerService>());
}

/// The chat with a service that says only what the test tells it to.
class ScriptedServiceTest : public CustomerServiceTest {
protected:
    ScriptedServiceTest()
    {
        startServer();
        // Runs for a new connection and keeps its writer, so serviceSends speaks to the latest
        // one.
        const auto accept = [this](server::Peer::Writer write) {
            m_write = std::move(write);
            return std::make_unique<Listener>(*this);
        };
        // Port 0 lets the system pick a free port, and listen returns the one chosen. The
        // network's thread starts once this is done.
        configure("customerPort", std::to_string(m_network.listen(0, accept)));
        m_thread = std::thread([this] { m_network.run(); });
    }
    ~ScriptedServiceTest() override
    {
        // Stopping comes first, or the join would wait for a run() that does not end. Both must
        // happen before the members go, since the thread uses them.
        m_network.stop();
        m_thread.join();
    }

    void serviceSends(const std::string& xml)
    {
        // The writer belongs to the network's thread, so the call is posted there. The text is
        // captured by value because the task runs after this line.
        m_network.post([this, xml] { m_write(tools::net::xmlFrame(xml)); });
        settle();
    }
    /// The bytes since the last call.
    std::string heard()
    {
        const std::lock_guard lock(m_mutex);
        // Taking the text also empties the buffer, so the next call returns later bytes only.
        return std::exchange(m_heard, {});
    }

private:
    // Records what the game sends. It reports the whole chunk as consumed, so partial frames are
    // joined in m_heard and not delivered again.
    struct Listener : server::Peer {
        explicit Listener(ScriptedServiceTest& owner) : test(owner) {}
        std::optional<std::size_t> receive(std::string_view bytes) override
        {
            const std::lock_guard lock(test.m_mutex);
            test.m_heard += bytes;
            return bytes.size();
        }
        ScriptedServiceTest& test;
    };

    // Guards m_heard, which the network's thread fills and the test's thread reads.
    std::mutex m_mutex;
    std::string m_heard;
    server::Network m_network;
    server::Peer::Writer m_write;
    std::thread m_thread;
};

TEST_F(ScriptedServiceTest, ValuesAreEscapedAndConvertedAndALineWithoutEchoIsKept)
{
    logIn();
    // Changed after the login and before the chat opens, since the first message carries the name.
    app::globalData().setNickName("\"A&B\" 鱼🐟");
    openChat();
    // Quotes and the ampersand become entities. The Chinese character becomes its two GB2312
    // bytes, and the emoji, which that set lacks, becomes a numeric reference.
    EXPECT_EQ(heard(), tools::net::xmlFrame(R"(<body name="PlayerInfoValidateEx" a="0" b="local-support" )"
                                            "c=\"&quot;A&amp;B&quot; \xD3\xE3&#x1F41F;\" "
                                            R"(d="local-support" e="0" f="" />)"));

    serviceSends(R"(<body name="ValidateFailed" />)");
    // The values are the time, the sender, a number and the text. The formatting tags and the
    // final line feed must not show, and the number and sender must return in the player's reply
    // as b and c.
    serviceSends(R"(<body name="Msg" 1="noon" 2="Support &lt;Mia" 3="7" )"
                 R"(4="&lt;TEXTFORMAT>&lt;P>&lt;FONT>Hi&lt;/FONT>&lt;/P>&lt;/TEXTFORMAT>&#xA;" />)");
    EXPECT_EQ(conversation(), "Support <Mia(noon): Hi");

    say("<&'");
    const std::string line = heard();
    // The pattern is tied to the end of what was heard, so nothing may follow this line. The typed
    // characters are escaped and a line feed is added.
    EXPECT_THAT(line.substr(line.find("<body")),
                testing::ContainsRegex(
                    R"(a="20..-[0-9]+-[0-9]+ [0-9:]+" b="7" c="Support &lt;Mia" d="&lt;&amp;&apos;&#xA;" />$)"));
    EXPECT_TRUE(shown<tools::ui::WaitNetLayer>());
    // The scripted service echoes nothing. After the wait the game reports it, and the text is
    // still in the input.
    runFor(3);
    EXPECT_THAT(boxText(), HasSubstr("did not arrive"));
    EXPECT_EQ(input(), "<&'");
}

TEST_F(ScriptedServiceTest, AKickAfterACancelledBackKeyLeavesTheWindowOpen)
{
    openChat();
    // The attributes are named by letters here and c is missing, yet the sender still reaches the
    // title.
    serviceSends(R"(<body name="Msg" a="noon" b="System" d="We close at six.&#xA;Sorry!" />)");
    EXPECT_EQ(textOf(CCustomerService::kTitle), "System");
    // Prepares the leave that the back key asks about. Cancelling has to undo it, so that the kick
    // that follows does not close the window.
    serviceSends(R"(<body name="AnswerLeave" />)");
    pressBack();
    tapCancel();
    serviceSends(R"(<body name="KickPlayer" a="The chat has ended." />)");
    // An assertion, because conversation() would otherwise follow a null pointer.
    ASSERT_TRUE(shown<CCustomerService>());
    EXPECT_THAT(conversation(), HasSubstr("The chat has ended."));
    screenshot("service-kicked");

    tap("closeChat"); // with the session gone, nothing is awaited
    EXPECT_FALSE(shown<CCustomerService>());
}

} // namespace
} // namespace e2e
