// The fixture of the end-to-end tests: the real game, headless, against the real stand-in server in the same process,
// on free ports and fresh data folders.
//
//     TEST_F(ShopTest, Opens)
//     {
//         rules.startGold = 500;
//         logIn();
//         tap("shopmallBtn");
//         waitForText("Gold packs");
//         screenshot("shop");
//
// Time is the test's own. It passes only inside these calls, for game and server alike, and before each frame the
// server has answered all that was asked, so a run is the same however busy the machine is. Nothing is rasterised
// but screenshots, which go to the folder FISHING_SCREENSHOTS, in the window size FISHING_TEST_SIZE ("1024x768").
//
// A wait that runs out, or a tap on something that is not there, ends the test and lists the texts on the screen. An
// error line in the log fails the test unless it was taken from `log`. The game's singletons allow one test a process:
// run them through ctest, or one at a time with --gtest_filter.
#pragma once

#include "protoc/MessageIds.h"
#include "server/Server.h"
#include "tests/e2e/harness/Screen.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

class GameApplication;

namespace app {
class Device;
}

namespace google::protobuf {
class MessageLite;
}

namespace e2e {

/// A message id with the session that it belongs to: give it a `lobby_msg::` or a `room_msg::` name.
struct MessageId {
    MessageId(lobby_msg::Id id) : MessageId(false, id) {}
    MessageId(room_msg::Id id) : MessageId(true, id) {}
    MessageId(bool inRoom, std::uint16_t id) : room(inRoom), number(id) {}
    auto operator<=>(const MessageId&) const = default;

    bool room;
    std::uint16_t number;
};

class GameTest : public testing::Test {
protected:
    /// The account that the server makes for the first device.
    static constexpr char kPlayer[] = "guest1001";
    /// Game time after which a wait gives up.
    static constexpr float kPatience = 20;

    GameTest();
    ~GameTest() override;

    // Starting. Each of these runs the steps before it that have not run yet.

    void startServer();
    /// Starts the game, which shows its splash.
    void launch();
    /// Ends on the main screen, with the requests that follow a login answered.
    void logIn();
    /// Goes from the main screen to the room list.
    void openRoomList();

    /// The server goes away; before `launch`, it is never there.
    void stopServer();
    /// Ends game and server as a quit would.
    void shutDown();

    /// Before `launch`: the account that the game remembers.
    void rememberAccount(const std::string& username, const std::string& password);
    /// Before `launch`: replaces an attribute of the "server" element in the game's config/config.xml.
    void configure(const std::string& attribute, const std::string& value);

    // Time

    void runFor(float seconds);
    /// Runs the few frames in which a request is answered and the answer shown.
    void settle();
    void waitUntil(const std::function<bool()>& condition, float seconds = kPatience,
                   const char* file = __builtin_FILE(), int line = __builtin_LINE());
    void waitForText(std::string_view text, float seconds = kPatience);
    /// Waits until a node of that class is shown, and returns it.
    template <class T>
    T& waitFor(float seconds = kPatience, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        waitUntil([] { return shown<T>() != nullptr; }, seconds, file, line);
        return *shown<T>();
    }

    // The player's hands. Touches go through the engine's input, so whatever lies in front takes them. Each settles.

    void tap(engine::Vec2 point);
    void tap(const engine::Node* node);
    /// The frontmost shown node of that name.
    void tap(std::string_view name);
    void tapText(std::string_view text);
    /// The buttons of the open prompt or confirm box.
    void tapOk();
    void tapCancel();
    /// Into the field that has the keyboard.
    void type(std::string_view text);
    void pressKey(engine::Key key);
    void pressBack() { pressKey(engine::Key::Back); }

    /// Lets a pop-in finish, whether or not pictures are asked for, and saves "<name>.png".
    void screenshot(const std::string& name);

    // The server's side

    server::Server& server();
    /// The player's gold as the game knows it.
    static std::int64_t gold();
    /// Sends the logged-in player a message that was not asked for, and settles.
    void push(MessageId id, const google::protobuf::MessageLite& message);
    /// From now on the server gives this answer, under the id after the request's, in place of its own.
    void answerWith(MessageId request, const google::protobuf::MessageLite& answer);
    /// From now on the server does not answer this request.
    void ignore(MessageId request);
    int requestCount(MessageId id);
    /// The last request of that id that reached the server.
    template <class Message>
    Message lastRequest(MessageId id)
    {
        Message message;
        EXPECT_TRUE(message.ParsePartialFromString(lastRequestBody(id)));
        return message;
    }

    /// Read when the server starts. Here the first day's sign-in gold is taken already, and the seed is fixed.
    server::Rules rules;
    test::LogCapture log;
    test::TempFolder package;
    test::TempFolder data;
    /// What the game asked the browser to open.
    std::vector<std::string> openedUrls;

private:
    struct Traffic;

    void startEngine();
    void runFrame();
    std::string lastRequestBody(MessageId id);
    [[noreturn]] static void giveUp(const std::string& why, const char* file = __FILE__, int line = __LINE__);

    test::TempFolder m_serverData;
    std::unique_ptr<Traffic> m_traffic;
    std::unique_ptr<server::Server> m_server;
    bool m_serverWasStarted = false;
    std::unique_ptr<app::Device> m_device;
    std::unique_ptr<GameApplication> m_application;
    int m_frames = 0;
};

} // namespace e2e
