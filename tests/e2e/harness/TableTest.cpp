/*
 * Takes the player to a fish table and plays there, with the server's random events turned down.
 * sitDown launches the game, enters a room and waits for the table to load; the other helpers need
 * that done. atTable works on the server's table, while taps and lookups work on the game's view,
 * and a fish id from spawn names the same fish in both.
 */
#include "tests/e2e/harness/TableTest.h"

#include "engine/base/Settings.h"
#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/NoviceGuidLayer.h"
#include "game/games/fish/view/TableParts.h"
#include "game/games/fish/view/UILayer.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/RoomHallLayer.h"
#include "server/World.h"
#include "server/table/Table.h"

namespace e2e {

using namespace std::chrono_literals;

TableTest::TableTest()
{
    rules.maxRobots = 0;
    rules.population = 0;
    // A day of game time lies beyond any ordinary test, so neither event comes in between. A test
    // can still set its own values until the server starts.
    rules.bossInterval = rules.mapInterval = 24h;
    rules.payback = 1000;
    rules.dropOdds = 0;
}

void TableTest::chooseRoom(int index)
{
    if (!shown<hall::RoomHallLayer>())
        openRoomList();
    engine::post(hall::notify::kClickEnterRoom, index);
    settle();
}

void TableTest::sitDown(int index)
{
    launch();
    // launch returns early if the game is already running, so this also gives a fixed start to a
    // test that logged in first.
    srand48(1); // the launch took the time of day
    engine::settings().setBool(fish::NoviceGuidLayer::kSeenKey, true);
    chooseRoom(index);
    waitForTable();
}

void TableTest::waitForTable()
{
    waitFor<fish::UILayer>();
    // tagged sees hidden nodes as well, so the wait ends when the loading node is gone from the
    // scene, not when it turns invisible.
    waitUntil([] { return !tagged({fish::scene_tag::kLoading}); });
}

void TableTest::leaveTable()
{
    pressBack();
    runFor(0.5);
    tapOk();
    waitFor<hall::RoomHallLayer>();
    settle();
}

void TableTest::tapMenu(int buttonTag)
{
    using Menu = fish::UIMenuLayer;
    // Finds the button even in a closed panel. One that is not on the left is taken to be on the
    // right.
    const bool left = tagged({fish::scene_tag::kMenuLayer, Menu::kLeftBar, Menu::kLeftPanel, buttonTag});
    const engine::Node* bar = tagged({fish::scene_tag::kMenuLayer, left ? Menu::kLeftBar : Menu::kRightBar});
    const engine::Node* panel = bar->child(left ? Menu::kLeftPanel : Menu::kRightPanel);
    if (!panel->isVisible()) {
        tap(bar->child(left ? Menu::kLeftPop : Menu::kRightPop));
        runFor(0.5f);
    }
    tap(panel->child(buttonTag));
}

void TableTest::atTable(const std::function<void(server::Table&)>& task)
{
    const std::string player = app::globalData().getLoginName();
    server().call([&](server::World& world) {
        server::Table* table = world.tableOf(player);
        // Leaves only this lambda: the failure is recorded and the task skipped, but atTable's
        // caller carries on.
        ASSERT_TRUE(table) << "the player is at no table";
        task(*table);
    });
}

int TableTest::spawn(int kind)
{
    int fishId = 0;
    atTable([&](server::Table& table) { fishId = static_cast<int>(table.sea().spawn(kind)); });
    constexpr float kMargin = 130; // clear of the seats and the menus
    const engine::Size screen = engine::visibleSize();
    // A visible size of 1024 by 768 leaves x from 130 to 894 and y from 130 to 638.
    const engine::Rect openSea(kMargin, kMargin, screen.width - 2 * kMargin, screen.height - 2 * kMargin);
    waitUntil([&] { return isSwimming(fishId) && openSea.contains(fish::whereIsFish(fishId)); });
    return fishId;
}

void TableTest::catchFish(int fishId)
{
    // Hits are told by the growth of this count, so those of earlier catches do not matter.
    const int before = requestCount(room_msg::HitFishReq);
    // A bullet needs time to arrive and the fish swims on, so each shot aims afresh, until a hit
    // is reported, the fish is gone or 30 shots are spent.
    for (int shot = 0; shot < 30 && isSwimming(fishId) && requestCount(room_msg::HitFishReq) == before; ++shot) {
        tap(fish::whereIsFish(fishId));
        runFor(0.2);
    }
    ASSERT_GT(requestCount(room_msg::HitFishReq), before) << "no bullet hit";
    waitUntil([fishId] { return !isSwimming(fishId); }, 5);

    // Those that missed would bounce for ever, and catch the next fish.
    fish::UILayer& cannons = *fish::tableView().uiLayer();
    // Removing a bullet changes the collection, so the first one is fetched anew each round.
    while (!cannons.IsNoneBullet())
        cannons.RemoveBullet(cannons.GetAllBullet().begin()->first);
}

bool TableTest::isSwimming(int fishId)
{
    return fish::tableView().GetFishManage()->getFishTrace(fishId) != nullptr;
}

void TableTest::expectGoldAsOnServer()
{
    // Robots never rest, so the books are read in a frame in which nothing is under way.
    const auto difference = [this]() -> std::string {
        for (const fish::enCannonBack_ID seat : fish::kSeats) {
            const fish::Seat_Player_Info& player = *fish::dataCenter().getSeatPlayerInfo(seat);
            if (player.userName.empty())
                continue;
            const std::uint64_t booked = server().account(player.userName).gold();
            const auto panel = shownTexts(tagged({fish::scene_tag::kUILayer, fish::UILayer::kPlayerPanelTag + seat}));
            // The seat's data and its panel must both match the books; the game's own counter is
            // compared for the player's seat alone.
            if (player.gold != booked || std::count(panel.begin(), panel.end(), std::to_string(booked)) == 0 ||
                (seat == mySeat() && static_cast<std::uint64_t>(gold()) != booked))
                return testing::PrintToString(std::tuple(booked, player.gold, gold(), panel));
        }
        return {};
    };
    // Tries up to 60 single frames for a moment of agreement; the check after the loop then
    // reports what still differs.
    for (int frame = 0; frame < 60 && !difference().empty(); ++frame)
        runFor(test::kFrame);
    EXPECT_EQ(difference(), "") << "as (books, seat, own counter, panel)";
}

} // namespace e2e
