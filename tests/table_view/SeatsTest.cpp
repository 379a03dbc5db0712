/*
 * Checks what a seated player sees and may do: cannon panels, level buttons, coins, effects, the
 * misfire lock and the level-up panel. The tests begin with sitAt, which loads a table with the
 * given seats taken, and then tap the UI layer or call its methods as a server message would.
 * Results are read back from the node tree by tag, or from lists filled through observers, such as
 * shots. Effects run on when advance is called, so their start and end can be checked separately.
 */
#include "engine/scene/Label.h"
#include "game/games/fish/model/Fish_DataCenter.h"
#include "tests/table_view/TableViewTest.h"

#include <climits>

namespace test {
namespace {

using namespace engine;
using namespace fish;

using Seats = TableViewTest;

constexpr int kLevelTextTag = 302;
constexpr int kLockSignTag = 200;
constexpr int kOkButtonTag = 126;

// Panels are tagged by seat number, counted from kCannonPanelTag. The pointer is followed
// unchecked, so the table must be loaded and the seat a real one.
Node& cannonPanel(enCannonBack_ID seat)
{
    return *tableView().uiLayer()->child(UILayer::kCannonPanelTag + seat);
}

// In a world transform, a is the x scale times the cosine of the turn: 1 for an unturned node, -1
// after a half turn. The parents' turns are included, so a sign turned back inside a turned table
// counts as upright.
bool readsUpright(const Node& node)
{
    return node.toWorld().a > 0;
}

std::size_t countNodes(const Node& node)
{
    std::size_t count = 1;
    for (const Ref<Node>& child : node.children())
        count += countNodes(*child);
    return count;
}

TEST_F(Seats, APlayerAtATopSeatSeesItAtTheBottomAndReadsEverythingUpright)
{
    sitAt(kTopRight, {kBottomLeft});
    EXPECT_LT(cannonPanel(kTopRight).worldPosition().y, 100);
    EXPECT_TRUE(readsUpright(*ui().child(UILayer::kWaitingSignTag + kTopLeft)));
    for (const auto seat : {kTopRight, kBottomLeft}) {
        EXPECT_TRUE(readsUpright(*ui().child(UILayer::kPlayerPanelTag + seat)));
        EXPECT_TRUE(readsUpright(*cannonPanel(seat).child(kLevelTextTag)));
    }

    // Taken before RemovePlayer, since cannonPlace reads the cannon's own node; the sign must then
    // stand in the same place.
    const float cannonX = cannonPlace(kBottomLeft).x;
    ui().RemovePlayer(kBottomLeft);
    EXPECT_NEAR(ui().child(UILayer::kWaitingSignTag + kBottomLeft)->position().x, cannonX, 1);
}

TEST_F(Seats, TheLevelButtonsAskForTheNeighbouringRateWithinOneToTen)
{
    sitAt(kBottomLeft);
    std::vector<int> asked;
    observers.add(notify::kChangeBulletPower, [&](int rate) { asked.push_back(rate); });
    // Levels count from 0 and rates from 1. Level 0 asks only for 2, level 3 for 5 and 3, level 9
    // only for 9. Levels 10 and -1 leave the panel at rate 10, so both ask for 9 again. A tap
    // merely asks: the label still reads 10 afterwards.
    for (const int level : {0, 3, 9, 10, -1}) {
        ui().setCannonPower(kBottomLeft, level);
        tap(ui().getNodeWorldPos(enUILayerNodeType_addPower, kNoSeat));
        tap(ui().getNodeWorldPos(enUILayerNodeType_decPower, kNoSeat));
    }
    EXPECT_THAT(asked, testing::ElementsAre(2, 5, 3, 9, 9, 9));
    EXPECT_EQ(cannonPanel(kBottomLeft).child<Label>(kLevelTextTag)->text(), "10");
    EXPECT_TRUE(shots.empty());

    tap(cannonPanel(kBottomLeft).localToWorld({130, 85}));
    EXPECT_EQ(shots.size(), 1u) << "the rest of the panel lets touches through";
}

TEST_F(Seats, WildNumbersFromTheServerAreRefusedOrLimited)
{
    sitAt(kBottomLeft);
    log.allow("<error>");
    dataCenter().setSeatPlayerInfo({.userName = "x", .nickName = "x", .seat_id = kTopLeft, .bulletRateIndex = 99});
    ui().AddPlayer(kTopLeft);
    EXPECT_EQ(ui().getCannonPower(kTopLeft), kMaxCannonLevel);

    const std::size_t before = countNodes(ui());
    // Nobody sits at kBottomRight here, so a valid but empty seat is refused like the two numbers
    // outside the table.
    for (const auto seat : {kNoSeat, static_cast<enCannonBack_ID>(-1), kBottomRight}) {
        shoot(seat, 10, 1);
        ui().PlayDropCoin(100, 300, 300, seat, 20);
        ui().PlayHitItemEffect(enItemsType_flower, 300, 300, seat);
        ui().UseItemEffect(enItemsType_misfire, kBottomLeft, seat);
        ui().OpenLightCannon(seat);
        ui().shootLight(0, 1, seat);
    }
    shoot(kBottomLeft, NAN, 1);
    ui().addfriendEffect("x", "nobody");
    EXPECT_EQ(countNodes(ui()), before);

    // The number of coin nodes must stay bounded whatever amount is paid out.
    ui().PlayDropCoin(INT_MAX, 300, 300, kBottomLeft, 20);
    EXPECT_LT(countNodes(ui()), before + 400);
}

TEST_F(Seats, CoinsNeverTakeAWaitingSignWithThem)
{
    sitAt(kBottomLeft);
    // The coins' running tags pass those of the signs on the way.
    for (int i = 0; i < 150; ++i)
        ui().PlayDropCoin(1, 500, 200, kBottomLeft, 0);
    // Seating a player takes away that seat's sign. With a coin under the same tag, the lookup
    // could meet the wrong node, so the signs of the two seats still empty are checked as well.
    dataCenter().setSeatPlayerInfo({.userName = "x", .nickName = "x", .seat_id = kTopLeft});
    ui().AddPlayer(kTopLeft);
    advance(2);

    EXPECT_EQ(ui().child(UILayer::kWaitingSignTag + kTopLeft), nullptr);
    EXPECT_NE(ui().child(UILayer::kWaitingSignTag + kTopRight), nullptr);
    EXPECT_NE(ui().child(UILayer::kWaitingSignTag + kBottomRight), nullptr);
}

TEST_F(Seats, EveryEffectFindsItsPicturesAndClearsUpAfterItself)
{
    sitAt(kBottomLeft, {kTopRight});
    const std::size_t before = countNodes(ui());

    for (int kind = 0; kind < enFishKind_No; ++kind) {
        auto trace = path(kind, kind, {Vec2(100 + 45 * kind, 150 + kind % 5 * 100), {2000, 300}});
        trace.InOrnamentID = kind % 10;
        add(trace);
        const int item = kind >= enItemsType_phoneCard && kind < enItemsType_Max ? kind : kNoItem;
        // Odd kinds are caught by the own seat and even ones by the other, so both views of a
        // catch are drawn. Kind 7 scores 147, kind 22 scores 22000.
        fishes().HitFish(kind, kind < 22 ? kind * kind * 3 : 1000 * kind, item, kind % 2 ? kBottomLeft : kTopRight,
                         true);
    }
    for (const auto item : {enItemsType_flower, enItemsType_slipper, enItemsType_misfire})
        ui().UseItemEffect(item, kBottomLeft, kTopRight);
    ui().addfriendEffect("player0", "player2");
    ui().beginLockBullet(1);
    ui().endLockBullet();
    EXPECT_GT(countNodes(ui()), before);

    advance(40);
    EXPECT_EQ(countNodes(ui()), before);
    EXPECT_TRUE(sea().children().empty());
}

TEST_F(Seats, AMisfireLockCountsTheJamDownOnce)
{
    sitAt(kTopLeft, {kBottomLeft});
    Seat_Player_Info& me = *dataCenter().getMySeat();
    me.muteSeconds = 30;
    // Ten of the 30 seconds have already passed, so at most 20 may be left.
    me.muteStart = std::time(nullptr) - 10;
    ui().UseItemEffect(enItemsType_misfire, kBottomLeft, kTopLeft);
    ui().UseItemEffect(enItemsType_misfire, kBottomLeft, kTopLeft);

    advance(4);
    const Node* sign = cannonPanel(kTopLeft).child(kLockSignTag);
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(readsUpright(*sign));
    const int left = me.muteSeconds;
    EXPECT_LE(left, 20);
    advance(3);
    // Two countdowns, one for each of the two misfires above, would have taken 6 seconds off
    // instead of 3.
    EXPECT_EQ(me.muteSeconds, left - 3);
    advance(20);
    EXPECT_EQ(cannonPanel(kTopLeft).child(kLockSignTag), nullptr);
}

TEST_F(Seats, TheLevelUpPanelHoldsFireUntilItIsClosed)
{
    sitAt(kTopLeft);
    ui().upLevelEffect(12, 5000, 1, 2, 0, 1, 0, 0);
    advance(1);
    screenshot("level-up");
    tap({100, 360});
    EXPECT_TRUE(shots.empty());

    // The panel is found as the UI layer's last child, so nothing may be added to the layer
    // between the effect and this tap.
    tap(*ui().children().back()->child(kOkButtonTag));
    tap({100, 360});
    EXPECT_EQ(shots.size(), 1u);
}

} // namespace
} // namespace test
