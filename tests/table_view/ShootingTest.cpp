/*
 * Follows a shot from touch to hit. A touch only raises a request, which the fixture collects in
 * shots; the tests then play the server and hand the bullet or beam to the UI layer, and contact
 * with fish raises reports collected in hits and beamHits. Bodies are counted to see that bullets,
 * nets and beams go away again. The bounce geometry is tested on its own, without a table.
 */
#include "engine/input/Input.h"
#include "game/games/fish/view/Motion.h"
#include "tests/table_view/TableViewTest.h"

namespace test {
namespace {

using namespace engine;
using namespace fish;
using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;

using Shooting = TableViewTest;

constexpr int kLockMarkTag = 1666;

TEST(Bouncing, ABulletIsMirroredInTheEdgeThatItMeets)
{
    const Size area(1280, 720);
    const struct {
        Vec2 from;
        float heading;
        Vec2 first, second;
    } cases[] = {
        {{100, 50}, 0, {100, 720}, {100, 0}},     {{100, 50}, 270, {0, 50}, {1280, 50}},
        {{640, 0}, 45, {1280, 640}, {1200, 720}}, {{100, 0}, 45, {820, 720}, {1280, 260}},
        {{560, 0}, 45, {1280, 720}, {1280, 720}}, {{300, 0}, 135, {300, 0}, {1020, 720}},
    };
    for (const auto& shot : cases) {
        const Vec2 first = exitPoint(shot.from, directionOf(shot.heading), area);
        EXPECT_THAT(first, IsNear(shot.first)) << shot.heading;
        // Equal points mark the shot into the corner, whose way back is not followed here; the
        // last check covers it, with both directions reversed.
        if (shot.first != shot.second) {
            EXPECT_THAT(exitPoint(first, bounced(first, directionOf(shot.heading), area), area), IsNear(shot.second));
        }
    }
    EXPECT_EQ(bounced({1280, 720}, {1, 1}, area), Vec2(-1, -1));
}

TEST_F(Shooting, ATouchAsksForAShotAndHoldingRepeatsItButOnlyTheServerDrawsABullet)
{
    sitAt(kTopRight);
    input().touchBegan(ui().localToWorld(cannonPlace(kTopRight) + Vec2(-200, -200)));
    ASSERT_EQ(shots.size(), 1u);
    // An offset of (-200, -200) points down and left, which is 180 + 45 degrees clockwise from up.
    // The point is given in the layer's own space, so this holds although the table is turned for
    // a top seat.
    EXPECT_NEAR(shots[0].angle, 225, 0.1);
    advance(1);
    // The first shot plus five repeats in one second. No reply was played, hence no bullet.
    EXPECT_EQ(shots.size(), 6u);
    EXPECT_TRUE(ui().IsNoneBullet());

    // With this check on, holding the touch brings no more requests until gold is added to
    // globalData; the gold that the fixture gives the seat does not count.
    ui().setIsCheckCoinsShotBullet(true);
    advance(1);
    EXPECT_EQ(shots.size(), 6u);
    app::globalData().addPropNum(500, enPropNumType_gold, true);
    advance(0.2f);
    EXPECT_EQ(shots.size(), 7u);

    input().touchEnded({});
    ui().SetCanShotBullet(false);
    tap({640, 360});
    advance(1);
    EXPECT_EQ(shots.size(), 7u);
}

TEST_F(Shooting, BulletsBounceForEverWithoutLeavingTheScreen)
{
    sitAt(kBottomLeft);
    for (int angle = 0; angle < 360; angle += 15)
        shoot(kBottomLeft, angle, angle);
    shoot(kBottomLeft, 30, 0);
    // Angle 0 has already used id 0, so this shot is refused with one error and the count stays at
    // 360 / 15 = 24.
    EXPECT_EQ(log.takeErrors("m_mapBullet"), 1) << "the id is in flight";
    EXPECT_EQ(bodyCount(), 24u);

    advance(20);
    ASSERT_EQ(ui().GetAllBullet().size(), 24u);
    for (const auto& [tag, bullet] : ui().GetAllBullet()) {
        const Vec2 before = bullet->position();
        // Time may pass inside the loop because there is no fish to hit: no bullet ends and the
        // map keeps its entries.
        advance(3 * kFrame);
        EXPECT_NE(bullet->position(), before) << bulletIdOf(tag);
        EXPECT_TRUE(Rect({}, visibleSize()).contains(bullet->position())) << bulletIdOf(tag);
    }
}

TEST_F(Shooting, EveryBulletIsNettedButOnlyOwnAndRobotHitsAreReported)
{
    sitAt(kBottomLeft, {kTopLeft, kBottomRight});
    dataProxy().getSeatPlayerInfo(kBottomRight)->isRobot = true;
    addStillFish(1, 3, {cannonPlace(kBottomLeft).x, 360});
    // Only 5 away from the first fish, so that one net catches both and a single bullet gives two
    // reports.
    addStillFish(2, 3, {cannonPlace(kBottomLeft).x + 5, 360});
    addStillFish(3, 5, {cannonPlace(kBottomRight).x, 360});

    shoot(kTopLeft, 180, 10);
    advance(1);
    EXPECT_TRUE(hits.empty());
    shoot(kBottomLeft, 0, 11);
    advance(1);
    EXPECT_THAT(hits, UnorderedElementsAre(testing::FieldsAre(1, 11, 3, kBottomLeft, 0, false),
                                           testing::FieldsAre(2, 11, 3, kBottomLeft, 0, false)));
    hits.clear();
    shoot(kBottomRight, 0, 12);
    advance(1);
    EXPECT_THAT(hits, ElementsAre(testing::FieldsAre(3, 12, 5, kBottomRight, 0, true)));
    EXPECT_TRUE(ui().IsNoneBullet());
    // The three fish remain; the bodies of bullets and nets are gone.
    EXPECT_EQ(bodyCount(), 3u);
}

TEST_F(Shooting, AFishsOutlineTurnsWithTheTable)
{
    // This kind's outline reaches 112 behind its centre and only 71 ahead.
    sitAt(kTopLeft);
    const float x = cannonPlace(kTopLeft).x;
    addStillFish(1, 10, {x - 105, 500});
    // Both fish face right. This one's tail reaches 112 back, to x - 7, across the line of fire,
    // while the other's head ends at x - 34, short of it. An outline left unturned would swap the
    // two, and fish 1, nearer to the cannon, would be hit.
    addStillFish(2, 10, {x + 105, 200});
    shoot(kTopLeft, 180, 1);
    advance(1);
    EXPECT_THAT(hits, ElementsAre(Field(&CrashInfo::fishId, 2)));
}

TEST_F(Shooting, ALockBulletPassesOtherFishAndOnlyAnOwnMissDropsTheLock)
{
    sitAt(kBottomLeft, {kTopLeft});
    const float x = cannonPlace(kBottomLeft).x;
    addStillFish(1, 3, {x, 250});
    addStillFish(2, 5, {x, 550});
    addStillFish(3, 12, {1000, 400});
    ui().beginLockBullet(30);
    advance(0.2f);
    EXPECT_NE(sea().findFish(3)->child(kLockMarkTag), nullptr) << "the best fish is suggested";

    tap({x, 550});
    EXPECT_EQ(sea().findFish(3)->child(kLockMarkTag), nullptr);
    // Fish 1 stands in the way of this bullet but must not stop it. The next bullet is another
    // player's and gives no report, and the one after it aims at a fish that does not exist, which
    // must leave the own lock alone.
    ui().Recv_ShootBullet(0, 20, 1, kBottomLeft, true, 2);
    ui().Recv_ShootBullet(0, 21, 1, kTopLeft, true, 2);
    ui().Recv_ShootBullet(0, 22, 1, kTopLeft, true, 99);
    advance(1);
    EXPECT_THAT(hits, ElementsAre(testing::FieldsAre(2, 20, 5, kBottomLeft, 0, false)));
    EXPECT_NE(sea().findFish(2)->child(kLockMarkTag), nullptr);
    EXPECT_EQ(shots.back().lockFishId, 2);

    // Emptied so that a request sent after the lock is dropped would show.
    shots.clear();
    ui().Recv_ShootBullet(0, 23, 1, kBottomLeft, true, 99);
    advance(1);
    EXPECT_EQ(sea().findFish(2)->child(kLockMarkTag), nullptr);
    EXPECT_TRUE(shots.empty());
    EXPECT_TRUE(ui().IsNoneBullet());
}

TEST_F(Shooting, ALockBulletWhoseFishIsCaughtMeanwhileJustOpensItsNet)
{
    sitAt(kBottomLeft);
    addStillFish(1, 3, {900, 600});
    ui().Recv_ShootBullet(0, 20, 1, kBottomLeft, true, 1);
    // The fish goes before the bullet has moved at all, so the bullet has to end without its
    // target.
    fishes().HitFish(1, 5, kNoItem, kBottomLeft, true);
    advance(1);
    EXPECT_TRUE(ui().IsNoneBullet());
    EXPECT_TRUE(hits.empty());
}

TEST_F(Shooting, ABeamReportsAllItsFishOnceAndTheCannonReturnsToNormal)
{
    sitAt(kTopRight);
    const Vec2 cannon = cannonPlace(kTopRight);
    addStillFish(5, 3, cannon - Vec2(400, 400));
    addStillFish(4, 8, cannon - Vec2(200, 200));
    // This one lies at 135 degrees from the cannon, off the beam at 225, and must be missing from
    // the report.
    addStillFish(6, 3, cannon + Vec2(300, -300));
    float askedAngle = 0;
    observers.add(notify::kShotLight, [&](float angle) { askedAngle = angle; });

    ui().UseItemEffect(enItemsType_lightCannon, kTopRight, kNoSeat);
    advance(0.6f);
    tap(sea().GetFishWorldPos(4));
    EXPECT_NEAR(askedAngle, 225, 0.1);
    ui().shootLight(askedAngle, bulletTagOf(77), kTopRight);
    // A touch during the beam must not ask for an ordinary shot.
    tap({640, 360});
    advance(1.9f);

    EXPECT_TRUE(shots.empty());
    ASSERT_EQ(beamHits.size(), 1u);
    EXPECT_EQ(beamHits[0].lightId, 77);
    EXPECT_THAT(beamHits[0].fishIds, ElementsAre(4, 5));
    EXPECT_EQ(ui().getCannonStatus(kTopRight), enCannonStatus_normal);
}

TEST_F(Shooting, ASeatLeftInMidBeamLeavesNoBody)
{
    sitAt(kBottomLeft, {kTopLeft});
    dataProxy().getSeatPlayerInfo(kTopLeft)->isRobot = true;
    ui().OpenLightCannon(kTopLeft);
    ui().shootLight(180, bulletTagOf(1), kTopLeft);
    advance(1);
    ASSERT_EQ(bodyCount(), 1u);

    ui().RemovePlayer(kTopLeft);
    // No time passes after RemovePlayer, so the beam's body has to go within that call.
    EXPECT_EQ(bodyCount(), 0u);
    EXPECT_EQ(ui().getCannonStatus(kTopLeft), enCannonStatus_normal);
}

} // namespace
} // namespace test
