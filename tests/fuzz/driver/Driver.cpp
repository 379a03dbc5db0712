/*
 * Plays a script against the running game. play() cuts off one line at a time and playStep()
 * carries it out, handing any verb that is not a player's action to playServerStep(), which
 * delivers bytes or messages as the server would. Each helper takes its arguments off the front of
 * the same text, so the order of the reads is the order in the script. Touches and messages only
 * put things in motion; wait() runs the frames that let the game act on them.
 */
#include "tests/fuzz/driver/Driver.h"

#include "engine/base/Notifications.h"
#include "engine/base/Settings.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/Pictures.h"
#include "engine/input/Input.h"
#include "engine/ui/TextField.h"
#include "game/app/GameApplication.h"
#include "game/app/NativeEntries.h"
#include "game/games/fish/view/NoviceGuidLayer.h"
#include "game/tools/net/Frames.h"
#include "host/desktop/DesktopDevice.h"
#include "tests/e2e/harness/Screen.h"
#include "tests/fuzz/driver/ServerMessages.h"
#include "tests/fuzz/driver/Wire.h"
#include "tests/support/EngineTest.h"

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/strutil.h>

namespace fuzz {

namespace {

using engine::director;
using engine::input;
using engine::Vec2;
using tools::net::dataFrame;

/// A longer wait makes longer frames, as a slow machine would.
constexpr int kMostFramesInWait = 16;

/// Opens no browser, and sells everything at once.
class TestDevice : public desktop::DesktopDevice {
public:
    explicit TestDevice(const std::filesystem::path& data) : DesktopDevice(data, [](const std::string&) {}) {}

    bool queryInventory(const std::string&) override { return true; }
    // Reports success before it returns, so the game hears of the purchase while it is still
    // inside its own call to buy.
    bool buyItem(const std::string& productId, int, const std::string& transactionId) override
    {
        app::jniGooglePaySuccess(transactionId, 1, "order", "package", productId, "token");
        return true;
    }
    void showVideoAds() override { app::jniVideoPlaySuccess(); }
};

std::string_view takeWord(std::string_view& text)
{
    return takeUntil(' ', text);
}

float takeNumber(std::string_view& text)
{
    // The copy gives strtof the closing null that a view lacks. A missing or unreadable number
    // becomes 0.
    return std::strtof(std::string(takeWord(text)).c_str(), nullptr);
}

Vec2 takePoint(std::string_view& text)
{
    // Braces evaluate from left to right, so x is read before y. Function arguments would promise
    // no order.
    return {takeNumber(text), takeNumber(text)};
}

std::string unescaped(std::string_view text)
{
    return google::protobuf::UnescapeCEscapeString(std::string(text));
}

void wait(float seconds)
{
    // Pictures arrive a few in a frame, and a real second has frames enough for all of them.
    while (seconds >= 1 && engine::pictures().isLoading() && !director().isInBackground()) {
        feedWatchdog();
        // No game time passes while pictures load, so the number of frames this takes does not
        // move the game on.
        director().update(0);
    }
    // A wait of 12 runs 16 frames of 0.75 s each, and one shorter than a frame still runs one.
    const int frames = std::clamp(static_cast<int>(seconds / test::kFrame), 1, kMostFramesInWait);
    for (int frame = 0; frame < frames && !director().isQuitting(); ++frame) {
        feedWatchdog();
        director().update(seconds / static_cast<float>(frames));
    }
    director().collect();
}

void receiveFrame(std::string_view channel, std::uint16_t id, std::string_view body)
{
    // The directory gets each frame as a datagram of its own; on the other channels it joins a
    // stream of bytes.
    if (channel == "directory")
        wire::receiveDatagram(dataFrame(0, id, body));
    else
        wire::receive(channel, dataFrame(0, id, body));
}

bool receiveMessage(std::string_view channel, std::string_view nameAndFields)
{
    const ServerMessage* message = findServerMessage(channel, takeWord(nameAndFields));
    const auto body = message ? message->parse(std::string(nameAndFields)) : nullptr;
    // An unknown name fails, and so do fields that cannot be parsed. A message without a prototype
    // needs no body and may go out empty.
    if (!message || (message->prototype && !body))
        return false;
    receiveFrame(channel, message->id, body ? body->SerializeAsString() : "");
    return true;
}

/// From the front, down to the first that covers the screen.
std::vector<engine::Widget*> widgetsWithinReach()
{
    const engine::Size screen = engine::visibleSize();
    const std::vector<engine::Widget*> shown = e2e::allShown<engine::Widget>();
    std::vector<engine::Widget*> widgets;
    for (auto widget = shown.rbegin(); widget != shown.rend(); ++widget) {
        // Skipped before the test for covering, so a full-screen widget that takes no touches does
        // not hide those behind it.
        if (!(*widget)->isTouchEnabled())
            continue;
        // The middle has to be on the screen for the widget to count as something a finger can
        // reach.
        if (engine::Rect({}, screen).contains((*widget)->localToWorld((*widget)->size().center())))
            widgets.push_back(*widget);
        // Two opposite corners, one unit in, stand for the whole screen. The covering widget has
        // been added by now, so it can be pressed itself.
        if ((*widget)->containsWorldPoint({1, 1}) &&
            (*widget)->containsWorldPoint({screen.width - 1, screen.height - 1}))
            break;
    }
    return widgets;
}

// Digits alone are a count and anything else is a name. The count wraps around: with five widgets
// in reach, 7 presses the one at index 2. An empty text counts as 0, the one in front.
bool press(std::string_view which)
{
    const engine::Node* node = nullptr;
    if (which.find_first_not_of("0123456789") != std::string_view::npos)
        node = e2e::named(which);
    else if (const auto widgets = widgetsWithinReach(); !widgets.empty())
        node = widgets[static_cast<std::size_t>(takeNumber(which)) % widgets.size()];
    if (node)
        test::tap(*node);
    return node != nullptr;
}

void pressKey(engine::Key key)
{
    input().keyPressed(key);
    input().keyReleased(key);
}

void fillTextFields(const std::string& text)
{
    const std::vector<engine::TextField*> shown = e2e::allShown<engine::TextField>();
    // Holds a reference to each field, because typing can run handlers that remove fields still to
    // be filled.
    for (const auto& field : std::vector<engine::Ref<engine::TextField>>(shown.begin(), shown.end())) {
        // Typed text is added to what is there and counts towards the field's limit, so the old
        // text goes first.
        field->setText("");
        field->focus();
        input().textTyped(text);
        field->blur();
    }
}

void drag(Vec2 from, Vec2 to)
{
    input().touchBegan(from);
    input().touchMoved((from + to) * 0.5f);
    // Lets the game run a frame with the finger down halfway. The rest of the drag then arrives at
    // once.
    wait(test::kFrame);
    input().touchMoved(to);
    input().touchEnded(to);
}

bool playServerStep(std::string_view verb, std::string_view rest)
{
    // `raw` wraps any body in a proper frame, whereas `stream` passes its bytes on as they are, so
    // a frame can be split over several steps.
    if (verb == "raw") {
        const std::string_view channel = takeWord(rest);
        const auto id = static_cast<std::uint16_t>(takeNumber(rest));
        receiveFrame(channel, id, unescaped(rest));
    } else if (verb == "stream") {
        const std::string_view channel = takeWord(rest);
        wire::receive(channel, unescaped(rest));
    } else if (verb == "service") {
        wire::receive(verb, tools::net::xmlFrame(unescaped(rest)));
    } else if (verb == "close") {
        wire::close(rest);
    } else if (verb == "refuse") {
        wire::refuseNextConnect();
    } else {
        // Any other verb is taken for a channel: `room HitFishRsp get_gold: 5` looks up HitFishRsp
        // for `room`.
        return receiveMessage(verb, rest);
    }
    return true;
}

bool playStep(std::string_view rest)
{
    const std::string_view verb = takeWord(rest);
    // Whoever touches the window has brought it back.
    for (const std::string_view byHand :
         {"press", "command", "tap", "hold", "drag", "back", "type", "fill", "restore"}) {
        if (verb == byHand)
            director().setInBackground(false);
    }

    if (verb == "wait") {
        wait(takeNumber(rest));
    } else if (verb == "press") {
        return press(rest);
    } else if (verb == "command") {
        engine::post(engine::Notification<>{rest});
    } else if (verb == "tap") {
        test::tap(takePoint(rest));
    } else if (verb == "hold") {
        input().touchBegan(takePoint(rest));
    } else if (verb == "drag") {
        // Read in a statement of its own, since two calls among the arguments of drag() could run
        // in either order.
        const Vec2 from = takePoint(rest);
        drag(from, takePoint(rest));
    } else if (verb == "back") {
        pressKey(engine::Key::Back);
    } else if (verb == "type") {
        input().textTyped(unescaped(rest));
        pressKey(engine::Key::Enter);
    } else if (verb == "fill") {
        fillTextFields(unescaped(rest));
    } else if (verb == "minimise") {
        director().setInBackground(true);
    } else if (verb == "quit") {
        director().quit();
    } else if (verb == "times") {
        for (int left = static_cast<int>(takeNumber(rest)); left > 0; --left) {
            // The text is passed by value, so each round reads the step from its start. The first
            // round that fails ends the loop, and a count of 0 runs nothing and succeeds.
            if (!playStep(rest))
                return false;
        }
    } else if (!verb.empty() && verb != "restore") {
        // An empty line does nothing, and `restore` has done its work in the loop above.
        return playServerStep(verb, rest);
    }
    return true;
}

} // namespace

std::string_view takeUntil(char separator, std::string_view& text)
{
    // Without a separator find() gives npos, and the whole text is taken.
    const std::string_view taken = text.substr(0, text.find(separator));
    // From `wait 1` this leaves `1`. From `quit` there is no separator to drop, and the minimum
    // keeps the cut within the text.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

Driver::Driver()
{
    // The GL driver must start no thread, because the fuzzer forks the game.
    ::setenv("LP_NUM_THREADS", "0", 1);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    if (std::string error; !director().start(test::headlessOptions(test::packageFolder(), m_data.path()), error))
        throw std::runtime_error(error);
    engine::g_hasGlContext = false; // textures take no memory

    // Written before the application is made, so that it starts as for a player who has seen the
    // guide.
    engine::settings().setBool(fish::NoviceGuidLayer::kSeenKey, true);
    // The application is given a reference to the device, so the device is made first. As the
    // earlier member it is also destroyed later.
    m_device = std::make_unique<TestDevice>(m_data.path());
    m_application = app::appInit(*m_device);
    director().launch(*m_application);
    app::jniGooglePayInit(true);
    ::srand48(1);
}

Driver::~Driver()
{
    // Runs before the members go, so the application, the device and the data folder still exist
    // while the director stops.
    director().stop();
}

bool Driver::play(std::string_view script)
{
    bool understood = true;
    while (!script.empty() && !director().isQuitting()) {
        const std::string_view step = takeUntil('\n', script);
        // `&=` keeps an earlier failure but still runs the step, which `&&` with the result first
        // would skip. An opening is itself a script and is played by the same method.
        understood &= step.starts_with("from ") ? play(openingSteps(step.substr(step.find(' ') + 1))) : playStep(step);
    }
    return understood;
}

void Driver::runOut()
{
    // `restore` comes first because wait() does not hold on for pictures in the background. The
    // waits of a second or more then let loading finish. If the game has quit already, none of
    // this runs.
    play("restore\nwait 0.05\nwait 1\nwait 12");
}

} // namespace fuzz
