/*
 * Runs the server and the game side by side in one process and moves the time of both by hand. The
 * constructor starts the server, writes its ports into a copy of the package, launches the game
 * from that copy and taps through to the room list. From there `enterTable` and `leaveTable` go
 * back and forth by posting the game's own notifications. Every step lets the other threads come
 * to rest, advances the server's clock, and then updates the game, so that the server's answers
 * are waiting when the game looks for them.
 */
#include "bench/table/Rig.h"

#include "engine/app/Director.h"
#include "engine/base/Settings.h"
#include "engine/input/Input.h"
#include "game/app/App.h"
#include "game/app/GameApplication.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/NoviceGuidLayer.h"
#include "game/games/fish/view/UILayer.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/RoomHallLayer.h"
#include "host/desktop/DesktopDevice.h"
#include "server/World.h"
#include "tests/e2e/harness/PackageConfig.h"
#include "tests/e2e/harness/Screen.h"
#include "tests/e2e/harness/Threads.h"

namespace bench {

using namespace std::chrono_literals;
using engine::director;

namespace {

/// A tick of the server, and a step of the game while nothing is measured.
constexpr int kFramesPerStep = 6;
// A tenth of a second.
constexpr float kStepSeconds = kFramesPerStep * kFrameSeconds;
// Counted in steps, so 60 seconds of game time rather than of real time.
constexpr int kPatienceSteps = 600;

server::Rules benchRules()
{
    server::Rules rules;
    rules.seed = 1;
    rules.manualClock = true;
    rules.cheapPasswordHashes = true;
    rules.signedInAtStart = true;
    // Fills all seats but the player's.
    rules.minRobots = rules.maxRobots = server::kSeatCount - 1;
    rules.population = 0;
    rules.bossInterval = rules.mapInterval = 24h;
    rules.startGold = 10'000'000;
    rules.rooms.front().maxGold = server::kNoGoldLimit;
    rules.payback = 0;
    // A new level or a finished task would put a dialog over the table.
    rules.maxLevel = 1;
    rules.tasks = {{"Endless", "Never done.", {{0, 1'000'000}}}};
    return rules;
}

/// The robots' shots and hits that cross the player's leaving. The server would log a line for each.
bool isLate(server::Client& client, std::uint16_t id, std::string_view)
{
    return client.service() == server::Service::Room && !client.isLoggedIn() && id != room_msg::VerifyReq;
}

/// Comes before whatever is done to the server too, which would otherwise race with the game's last requests.
void awaitRest()
{
    if (!e2e::waitForOtherThreads(60s))
        throw std::runtime_error("a thread of the game or the server never comes to rest");
}

} // namespace

Rig::Rig()
{
    m_package.mirrorPackage();
    auto settings = server::Settings::load(m_package.path(), m_serverData.path());
    // Cleared so that the server picks its ports itself; `ports()` tells below which ones it got.
    settings.ports = {};
    m_server = std::make_unique<server::Server>(settings, benchRules());
    m_server->call([](server::World& world) { world.handlers().intercept(isLate); });
    // Must be done before the director starts with this package folder.
    e2e::setServerPorts(m_package, m_server->ports());

    const engine::StartOptions options{
        .packageFolder = m_package.path(), .dataFolder = m_data.path(), .headless = true};
    if (std::string error; !director().start(options, error))
        throw std::runtime_error(error);
    engine::settings().setBool(fish::NoviceGuidLayer::kSeenKey, true);
    m_device = std::make_unique<desktop::DesktopDevice>(m_data.path());
    m_application = app::appInit(*m_device);
    director().launch(*m_application);
    srand48(1); // the launch took the time of day

    runUntil("the main screen", [] { return e2e::named("beginGame") != nullptr; });
    runFor(1);
    const engine::Node* start = e2e::named("beginGame");
    // The centre is in the button's own coordinates, while touches are given in the world's. Press
    // and release at one point make a tap.
    const engine::Vec2 point = start->localToWorld(start->size().center());
    engine::input().touchBegan(point);
    engine::input().touchEnded(point);
    runUntil("the room list", e2e::shown<hall::RoomHallLayer>);
}

Rig::~Rig()
{
    // Stops the game while everything it uses still exists. The members then go in reverse order:
    // application, device, server, and last the folders.
    director().stop();
}

void Rig::enterTable()
{
    engine::post(hall::notify::kClickEnterRoom, 0);
    // The table's layer can be up while the loading screen still covers it, so both are checked.
    runUntil("the table", [] { return e2e::shown<fish::UILayer>() && !e2e::tagged({fish::scene_tag::kLoading}); });
}

void Rig::leaveTable()
{
    engine::post(fish::notify::kLeavingGameRoom);
    runUntil("the room list", e2e::shown<hall::RoomHallLayer>);
    runFor(0.2f);
}

void Rig::atTable(const std::function<void(server::Table&)>& task)
{
    const std::string player = app::globalData().getLoginName();
    server::Table* table = nullptr;
    awaitRest();
    // The task runs inside the server's `call`, which is done when it returns: `table` is captured
    // by reference and read right after. The exception is thrown out here, on the caller's side.
    m_server->call([&](server::World& world) {
        if ((table = world.tableOf(player)))
            task(*table);
    });
    if (!table)
        throw std::runtime_error("the player is at no table");
}

void Rig::setPayback(double payback)
{
    m_server->call([payback](server::World& world) { world.rules().payback = payback; });
}

void Rig::awaitServer(int frames)
{
    awaitRest();
    // Frames add up until they make a tick. Six calls with one frame move the server once, by 1000
    // ms * 6 / 60 = 100 ms; the other five only wait for the threads.
    m_frames += frames;
    for (; m_frames >= kFramesPerStep; m_frames -= kFramesPerStep)
        m_server->advance(1000ms * kFramesPerStep / kFramesPerSecond);
    // The tick sets the server's threads to work, so their messages have to be waited for again.
    awaitRest();
}

void Rig::runStep()
{
    awaitServer(kFramesPerStep);
    director().update(kStepSeconds);
    director().collect();
}

void Rig::runFor(float seconds)
{
    // Rounds to whole steps: 8.5 seconds are 85 steps, and less than half a step does nothing.
    for (long left = std::lround(seconds / kStepSeconds); left > 0; --left)
        runStep();
}

void Rig::runUntil(const char* what, const std::function<bool()>& condition)
{
    // The condition is tested before each step, so one that already holds costs no time, and once
    // more after the last step before giving up.
    for (int left = kPatienceSteps; !condition(); --left) {
        if (left == 0)
            throw std::runtime_error(std::string("waited in vain for ") + what);
        runStep();
    }
}

} // namespace bench
