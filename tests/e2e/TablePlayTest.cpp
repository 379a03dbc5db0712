// Playing at a table, from the bottom and from the top, with the real server's answers.
#include "engine/audio/Audio.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/view/FishLayer.h"
#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/MapLayer.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/games/fish/view/TableParts.h"
#include "game/games/fish/view/UILayer.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "protoc/CLIENT_BUYU_CHANGE_SCENE.pb.h"
#include "protoc/CLIENT_BUYU_PROP.pb.h"
#include "protoc/CLIENT_BUYU_SHOOT_BULLET.pb.h"
#include "server/table/Table.h"
#include "tests/e2e/harness/TableTest.h"

namespace e2e {
namespace {

using namespace com_protocol;
using namespace fish;

constexpr int kTurtle = 9;
constexpr int kSwordfish = 14;
constexpr int kWhale = 23;

// Runs each test from a bottom and a top seat. A top seat turns the view, so positions, aim and
// map slides have to work in both directions.
class TablePlay : public TableTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    TablePlay()
    {
        const std::uint32_t seat = GetParam();
        // The wanted seat is offered first and the others follow in a circle: seat 2 gives 2, 3,
        // 0, 1.
        rules.seatOrder = {seat, (seat + 1) % 4, (seat + 2) % 4, (seat + 3) % 4};
        rules.experiencePerLevel = 1'000'000; // the level-up panel would hold fire
        // Without a ceiling, a lucky catch cannot move the player to the next room in the middle
        // of a test.
        for (server::RoomRule& room : rules.rooms)
            room.maxGold = server::kNoGoldLimit;
    }

    static UILayer& cannons() { return *tableView().uiLayer(); }
    static engine::Node* menuButton(int tag) { return tagged({scene_tag::kMenuLayer, tag}); }
    static engine::Vec2 middle() { return engine::visibleSize().center(); }
    int shots() { return requestCount(room_msg::ShootBulletReq); }
    // Hides the inherited method to add the seat, since otherwise the second run would use the
    // same picture names as the first.
    void screenshot(const std::string& name) { GameTest::screenshot(name + "-seat" + std::to_string(GetParam())); }

    // Pushes only the notice, with a slide time of the test's choice. Changes made through
    // atTable() go through the server's sea instead.
    void changeMap(int milliseconds)
    {
        push(room_msg::ChangeSceneNotify,
             message<ClientBuyuChangeSceneNotify>("scene_id: 0 is_flooding: 1 flooding_time: " +
                                                  std::to_string(milliseconds)));
    }

    /// One map stands on the screen, the next beside it, and the cannon fires.
    void expectTableAtRest()
    {
        // Stops the check here if a map is missing, because the tagged maps are dereferenced
        // below.
        ASSERT_EQ(allShown<MapLayer>().size(), 2u);
        EXPECT_EQ(allShown<FishLayer>().size(), 1u);
        EXPECT_EQ(tagged({scene_tag::kMap})->position(), engine::Vec2());
        // The next map waits a full screen width away. For a top seat it lies on the negative
        // side, so the sign is turned before comparing.
        EXPECT_GT(tagged({scene_tag::kNextMap})->position().x * (isTopSeat(mySeat()) ? -1 : 1), middle().x * 2);
        const int before = shots();
        tap(middle());
        EXPECT_EQ(shots(), before + 1);
    }
};

TEST_P(TablePlay, CatchesAFishUsesTheLightCannonLeavesAndComesBack)
{
    // The second visit shows that leaving cleared the table completely and that spent items stay
    // spent.
    for (int visit = 0; visit < 2; ++visit) {
        sitDown();
        ASSERT_EQ(mySeat(), static_cast<int>(GetParam()));
        EXPECT_EQ(tableView().m_bRotateView, isTopSeat(mySeat()));
        // Whichever seat is taken, the player's own cannon must end up in the lower half of the
        // screen.
        EXPECT_LT(cannons().getNodeWorldPos(enUILayerNodeType_addPower, mySeat()).y, middle().y);

        // Raises the cannon from power 1 to 2, which is why a shot costs twice the room's rate
        // below.
        tap(cannons().getNodeWorldPos(enUILayerNodeType_addPower, mySeat()));
        const std::int64_t atStart = gold();
        const int shotsAtStart = shots();
        catchFish(spawn(kTurtle));
        const int cost = 2 * rules.rooms[0].rate;
        // Each shot costs the stake and the catch pays the stake times the fish's rate. With a
        // stake of 2, a rate of 5 and 3 shots, the gold changes by 2 * (5 - 3) = 4.
        EXPECT_EQ(gold(), atStart + cost * (static_cast<int>(rules.fish[kTurtle].rate) - (shots() - shotsAtStart)));
        expectGoldAsOnServer();

        tap(menuButton(UIMenuLayer::kLightButton));
        waitUntil([] { return cannons().getCannonStatus(mySeat()) == enCannonStatus_light; });
        // One light cannon is used on each visit, so 2 are left after the first and 1 after the
        // second.
        EXPECT_EQ(app::globalData().getItemNum(enItemsType_lightCannon), 2 - visit);
        const int whale = spawn(kWhale);
        tap(whereIsFish(whale));
        screenshot("beam");
        waitUntil([whale] { return !isSwimming(whale); }, 5);
        // Requests are counted over the whole test, so the second visit has to find 2.
        EXPECT_EQ(requestCount(room_msg::LightHitFishReq), visit + 1);
        waitUntil([] { return cannons().getCannonStatus(mySeat()) == enCannonStatus_normal; });
        expectGoldAsOnServer();

        tap(middle()); // leave with a bullet in the air
        leaveTable();
        EXPECT_FALSE(g_fish.getModelMgr());
        EXPECT_FALSE(app::globalData().m_inGame);
        // The client's number must agree with the server's account even though a bullet was still
        // flying.
        EXPECT_EQ(static_cast<std::uint64_t>(gold()), server().account(kPlayer).gold());
    }
}

TEST_P(TablePlay, LockBulletsFollowTheTappedFishUntilTheirTimeIsUp)
{
    // The target has to outlive the lock time, so the server is set to pay nothing back.
    rules.payback = 0;
    rules.lockBulletTime = std::chrono::seconds(3);
    sitDown();
    const int target = spawn(kWhale);
    tap(menuButton(UIMenuLayer::kLockButton));
    tap(whereIsFish(target));
    runFor(1.5);
    screenshot("lock");

    const auto shot = lastRequest<ClientBuyuShootBulletReq>(room_msg::ShootBulletReq);
    // A lock bullet carries type 1 and the id of its target. An ordinary shot leaves the type out,
    // as the end of the test checks.
    EXPECT_EQ(shot.bullet_type(), 1u);
    EXPECT_EQ(static_cast<int>(shot.fish_id()), target);
    EXPECT_GT(requestCount(room_msg::HitFishReq), 5);

    waitUntil([] { return !tableModel().isLockBullet(); }, 2);
    // Lets requests that are already under way arrive before they are counted.
    settle();
    const int fired = shots();
    runFor(1);
    EXPECT_EQ(shots(), fired);
    tap(middle());
    EXPECT_FALSE(lastRequest<ClientBuyuShootBulletReq>(room_msg::ShootBulletReq).has_bullet_type());
    expectGoldAsOnServer();
}

TEST_P(TablePlay, AutoFireShootsFiveASecondUntilItRunsOutOrIsStopped)
{
    rules.autoFireTime = std::chrono::seconds(4);
    sitDown();
    engine::post(notify::kClickAutoFire);
    waitForText("00:02");
    // Waiting for 00:02 and then four seconds more goes well past the end of the four seconds
    // allowed.
    runFor(4);
    // Five shots a second for four seconds make 20. One more or less depends on how the frames
    // fall.
    EXPECT_NEAR(shots(), 20, 1);
    EXPECT_FALSE(showsText("00:0"));

    engine::post(notify::kClickAutoFire);
    waitForText("00:03");
    // The same notification starts auto-fire when it is idle and asks whether to stop while it is
    // running.
    engine::post(notify::kClickAutoFire);
    EXPECT_THAT(boxText(), testing::HasSubstr("00:03"));
    screenshot("stop-auto-fire");
    tapOk();
    const int fired = shots();
    runFor(1);
    EXPECT_EQ(shots(), fired);
    expectGoldAsOnServer();
}

TEST_P(TablePlay, ABusyTableWithRobotsRunsThroughAMapChangeAndItsParade)
{
    const server::Rules usual;
    // Brings back the fish and the payback of ordinary rules, as this test needs a full sea and
    // real wins.
    rules.population = usual.population;
    rules.payback = usual.payback;
    // Three robots and the player fill all four seats.
    rules.minRobots = rules.maxRobots = 3;
    sitDown();
    engine::post(notify::kClickAutoFire);
    runFor(12);
    screenshot("busy");
    EXPECT_GT(requestCount(room_msg::ShootBulletProxyReq), 30);
    EXPECT_GT(requestCount(room_msg::HitFishProxyReq), 10);
    expectGoldAsOnServer();
    atTable([](server::Table& table) { table.sea().spawn(kWhale); });
    runFor(8);
    screenshot("boss");

    // Must be read before the change, because afterwards the model already names the map after
    // that.
    const enGameMapType next = tableModel().GetNextGameMapType();
    atTable([](server::Table& table) { table.sea().changeMap(); });
    runFor(1);
    screenshot("slide");
    const int fired = shots();
    runFor(1);
    // Auto-fire is still switched on, but the cannon holds fire while the maps slide.
    EXPECT_EQ(shots(), fired);
    EXPECT_EQ(engine::audio().currentMusic(), ResourceConfig::szYueBinMusic);
    runFor(9);
    screenshot("parade");
    EXPECT_GT(shots(), fired);
    // The new map's own music starts only when the parade is over, which may take up to a minute.
    waitUntil([next] { return engine::audio().currentMusic() == ResourceConfig::szBackgroundMusicName[next]; }, 60);
    expectGoldAsOnServer();
    leaveTable();
}

TEST_P(TablePlay, ANewMapMakesARobotFireItsLightCannonAtTheBiggestFish)
{
    rules.minRobots = rules.maxRobots = 1;
    rules.payback = 0;
    sitDown();
    spawn(kWhale);
    for (int chance = 0; chance < 20; ++chance) // of two in three each
        engine::post(notify::kEnterNextMapSuccess);
    // All twenty chances fail about once in 3.5 billion runs, as 3 to the power of 20 is
    // 3486784401. However many succeed, exactly one report must come.
    waitUntil([this] { return requestCount(room_msg::LightHitFishProxyReq) == 1; });
    const auto report = lastRequest<ClientBuyuLightHitFishProxyReq>(room_msg::LightHitFishProxyReq);
    EXPECT_THAT(report.creq().fish_kind_list(), testing::ElementsAre(kWhale));
}

TEST_P(TablePlay, TheClientsOwnRobotDriverFiresWithoutARequest)
{
    rules.minRobots = rules.maxRobots = 3;
    sitDown();
    const int whale = spawn(kWhale); // too few fish for the server's robots
    // A robot aims only at a fish within the design's 1280 x 720, which a wider screen goes beyond.
    waitUntil([whale] { return engine::Rect(0, 0, 1280, 720).contains(whereIsFish(whale)); });
    // Calls the client's driver directly, many times over, rather than waiting for it to choose to
    // fire.
    for (int turn = 0; turn < 30; ++turn)
        tableModel().RobotManager(0);
    waitUntil([] { return !cannons().IsNoneBullet(); }, 1);
    // A bullet is in the air, yet neither the player's nor the proxy's kind of request was sent.
    EXPECT_EQ(shots() + requestCount(room_msg::ShootBulletProxyReq), 0);
}

TEST_P(TablePlay, AMapChangeTakesTheOldFishAwayAndASecondOneEndsTheRunningSlide)
{
    sitDown();
    const int first = tableModel().GetCurGameMapType();
    const int oldFish = spawn(kSwordfish);
    int finished = 0;
    const auto counting = engine::observe(notify::kEnterNextMapSuccess, [&] { ++finished; });
    changeMap(3000);
    runFor(1);
    // Holds on to the node, so that it can still be asked for its parent after the table has
    // dropped it.
    const engine::Ref<engine::Node> arriving = tagged({scene_tag::kNextMap});
    changeMap(1000);
    // The second change finishes the first at once: the map that was sliding in is now the current
    // one.
    EXPECT_EQ(tagged({scene_tag::kMap}), arriving.get());
    EXPECT_FALSE(isSwimming(oldFish));
    runFor(3);
    EXPECT_FALSE(arriving->parent());
    // The interrupted slide must report its end as well, or whoever waits for it would wait
    // forever.
    EXPECT_EQ(finished, 2);
    // Two changes move two maps on and wrap at the end: from the last map they lead to the second.
    EXPECT_EQ(tableModel().GetCurGameMapType(), (first + 2) % enGameMapType_Max);
    expectTableAtRest();
}

TEST_P(TablePlay, AMapChangeBeforeTheNextMapIsReadyLeavesTheCannonFiring)
{
    sitDown();
    tableView().EnterNextMapGame(enGameMapType_First, 0);
    waitUntil([] { return !tagged({scene_tag::kOldFishLayer}); });
    // The first change has only just ended, so the map for this one is not yet in place. The
    // failure is logged, and the table must still come to rest with a cannon that fires.
    tableView().EnterNextMapGame(enGameMapType_First, 3);
    EXPECT_EQ(log.takeErrors("replaceMapLayer"), 1);
    runFor(0.5);
    expectTableAtRest();
}

INSTANTIATE_TEST_SUITE_P(Seats, TablePlay, testing::Values(0, 2),
                         [](const auto& seat) { return isTopSeat(seat.param) ? "Top" : "Bottom"; });

} // namespace
} // namespace e2e
