// Starting and stopping, the clock, and the player's hands.
#include "tests/e2e/harness/GameTest.h"

#include "engine/input/Input.h"
#include "game/app/App.h"
#include "game/app/GameApplication.h"
#include "game/game_platform/StoredAccount.h"
#include "game/hall/view/FishHallLayer.h"
#include "game/hall/view/RoomHallLayer.h"
#include "game/tools/ui/ConfirmBox.h"
#include "game/tools/ui/PromptBox.h"
#include "host/desktop/DesktopDevice.h"
#include "tests/e2e/harness/PackageConfig.h"
#include "tests/e2e/harness/Threads.h"
#include "tests/e2e/harness/Traffic.h"

namespace e2e {

namespace {

using namespace std::chrono_literals;
using engine::director;

// runFrame moves the server on by one such tick in every sixth frame, so the two clocks keep pace
// only as long as six frames last one tick. Change the two numbers together.
constexpr auto kServerTick = 100ms;
constexpr int kFramesPerServerTick = 6;
constexpr int kSettleFrames = 6;
constexpr float kPopInSeconds = 0.5f;

// Rounds to the nearest frame, because a float quotient may land just below a whole number and a
// plain cast would then lose a frame: settle passes 6 * kFrame and must get 6 back.
int framesIn(float seconds)
{
    return static_cast<int>(std::lround(seconds / test::kFrame));
}

/// The shown box's button with one of these tags.
engine::Node* boxButton(std::initializer_list<int> tags)
{
    const auto* box = shown<tools::ui::MessageBox>();
    if (!box)
        return nullptr;
    // The buttons sit one level down, in the layouts that are the box's children, so the box
    // itself is not asked for the tag.
    for (const engine::Node* layout : box->children()) {
        for (const int tag : tags) {
            if (engine::Node* button = layout->child(tag))
                return button;
        }
    }
    return nullptr;
}

} // namespace

GameTest::GameTest() : m_traffic(std::make_unique<Traffic>())
{
    package.mirrorPackage();
    log.allow("open DB<"); // every opening of the database is logged at the error level
    rules.seed = 1;
    // With this the server's time moves by the advance calls in runFrame.
    rules.manualClock = true;
    rules.cheapPasswordHashes = true;
    rules.signedInAtStart = true;
}

GameTest::~GameTest()
{
    // Needed here because destroying the members would not stop the director. After a test that
    // has called shutDown itself, this finds nothing left to do.
    shutDown();
}

// Callers rely on this not returning: tap, for one, uses the node right after its null check.
void GameTest::giveUp(const std::string& why, const char* file, int line)
{
    const std::string message = why + "\nThe screen shows " + testing::PrintToString(shownTexts());
    ADD_FAILURE_AT(file, line) << message;
    test::screenshot("failure");
    // The one exception that GoogleTest takes as a failure reported already.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, file, line, message.c_str()});
}

void GameTest::configure(const std::string& attribute, const std::string& value)
{
    setServerAttribute(package, attribute, value);
}

void GameTest::startEngine()
{
    if (m_device)
        return;
    static bool started = false;
    // exchange hands back the old value, so the first fixture in the process passes and a second
    // one gives up. Repeated calls within one test have already returned at m_device.
    if (std::exchange(started, true))
        giveUp("the game runs once in a process: use ctest, or --gtest_filter with a single test");
    if (std::string error; !director().start(test::headlessOptions(package.path(), data.path()), error))
        giveUp(error);
    m_device = std::make_unique<desktop::DesktopDevice>(data.path(),
                                                        [this](const std::string& url) { openedUrls.push_back(url); });
    // The application is built on the device, which therefore has to come first; shutDown lets
    // them go in the reverse order.
    m_application = app::appInit(*m_device);
}

void GameTest::rememberAccount(const std::string& username, const std::string& password)
{
    startEngine();
    stored_account::setLoginName(username);
    stored_account::setPassword(password);
}

void GameTest::launch()
{
    // A running scene means that the game is launched, which lets logIn and sitDown call this
    // without asking.
    if (director().scene())
        return;
    startServer();
    startEngine();
    static_cast<desktop::DesktopDevice&>(*m_device).openStore();
    director().launch(*m_application);
    srand48(1); // the game has seeded it with the time of day
    runFrame();
}

void GameTest::logIn()
{
    launch();
    waitFor<hall::FishHallLayer>();
    settle();
}

void GameTest::openRoomList()
{
    // logIn waits for the main screen even when the login is long past, so calling this from a
    // place where that screen is not shown runs into the time limit.
    logIn();
    tap("beginGame");
    waitFor<hall::RoomHallLayer>();
}

void GameTest::shutDown()
{
    if (m_device) {
        director().stop();
        m_application.reset();
        m_device.reset();
    }
    m_server.reset();
}

std::int64_t GameTest::gold()
{
    return app::globalData().getPropNum(enPropNumType_gold);
}

void GameTest::runFrame()
{
    // The server ticks first, then its threads come to rest, and the game's frame follows, so what
    // the tick set off is done before the game updates.
    if (m_server && ++m_frames % kFramesPerServerTick == 0)
        m_server->advance(kServerTick);
    if (!waitForOtherThreads(60s))
        giveUp("a thread of the game or the server never comes to rest");
    // In the background the frame ends here, after the server's share: its clock goes on while the
    // game stands still.
    if (director().isInBackground() || director().isQuitting())
        return;
    director().update(test::kFrame);
    director().collect();
}

void GameTest::runFor(float seconds)
{
    for (int left = framesIn(seconds); left > 0; --left)
        runFrame();
}

void GameTest::settle()
{
    runFor(kSettleFrames * test::kFrame);
}

void GameTest::waitUntil(const std::function<bool()>& condition, float seconds, const char* file, int line)
{
    // The condition is checked before the first frame and again after the last one: a wait of two
    // frames checks three times, and one that is met at once runs no frame.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0)
            giveUp("waited in vain for " + testing::PrintToString(seconds) + " s", file, line);
        runFrame();
    }
}

void GameTest::waitForText(std::string_view text, float seconds)
{
    SCOPED_TRACE("waiting for the text \"" + std::string(text) + '"');
    waitUntil([text] { return showsText(text); }, seconds);
}

void GameTest::tap(engine::Vec2 point)
{
    test::tap(point);
    settle();
}

void GameTest::tap(const engine::Node* node)
{
    // A failed lookup by name, text or box button arrives here as null, so this one check serves
    // them all, and the caller's trace tells what was sought.
    if (!node || !node->isShown())
        giveUp("what the test wants to tap is not shown");
    tap(node->localToWorld(node->size().center()));
}

void GameTest::tap(std::string_view name)
{
    SCOPED_TRACE("tapping the node \"" + std::string(name) + '"');
    tap(named(name));
}

void GameTest::tapText(std::string_view text)
{
    SCOPED_TRACE("tapping the text \"" + std::string(text) + '"');
    tap(findText(text));
}

void GameTest::tapOk()
{
    SCOPED_TRACE("tapping a box's OK");
    // A prompt has the first tag and a confirm box the second; whichever is found gets the tap.
    tap(boxButton({tools::ui::PromptBox::kOkTag, tools::ui::ConfirmBox::kYesTag}));
}

void GameTest::tapCancel()
{
    SCOPED_TRACE("tapping a box's Cancel");
    tap(boxButton({tools::ui::ConfirmBox::kCancelTag}));
}

void GameTest::type(std::string_view text)
{
    if (!engine::input().textFocus())
        giveUp("no field has the keyboard");
    engine::input().textTyped(text);
    settle();
}

void GameTest::pressKey(engine::Key key)
{
    // Down and up arrive with no frame between them, so the game does not see the key held over an
    // update.
    engine::input().keyPressed(key);
    engine::input().keyReleased(key);
    settle();
}

void GameTest::screenshot(const std::string& name)
{
    runFor(kPopInSeconds);
    test::screenshot(name);
}

} // namespace e2e
