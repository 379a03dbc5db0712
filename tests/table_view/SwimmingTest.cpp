/*
 * Follows fish and props along their paths, from the record that creates them to their removal. A
 * record goes in through add or AddPropDraw, advance moves it on by the seconds that swimSeconds
 * gives for a distance, and the position is compared with the point that distance reaches. Three
 * places must agree throughout: the model's list of fish, the nodes of the sea and the physics
 * bodies. Hence many tests end by counting more than one of them.
 */
#include "engine/audio/Audio.h"
#include "game/games/fish/view/TableParts.h"
#include "tests/table_view/TableViewTest.h"

namespace test {
namespace {

using namespace engine;
using namespace fish;

class Swimming : public TableViewTest {
    void SetUp() override
    {
        // The base must be set up before the table can load. As sitAt runs in SetUp, a fatal
        // failure in it keeps the test body from running.
        TableViewTest::SetUp();
        sitAt(kBottomLeft);
    }
};

TEST_F(Swimming, AFishEntersFromOutsideTurnsAtEachPointAndLeavesNothingBehind)
{
    add(path(7, 3, {{0, 200}, {400, 200}, {400, 500}}));
    const Node& fish = *sea().findFish(7);
    const float outside = std::trunc(fish.width() / 2);
    EXPECT_EQ(fish.position(), Vec2(-outside, 200));

    // The way in from outside comes first, then 400 along the first leg and 100 up the second,
    // which gives (400, 300). The remaining 200 are covered by the next step of 210, after which
    // the reference to the fish must not be used.
    advance(swimSeconds(outside + 400 + 100));
    EXPECT_THAT(fish.position(), IsNear(Vec2(400, 300)));
    EXPECT_FLOAT_EQ(fish.rotation(), -90);

    advance(swimSeconds(210));
    EXPECT_EQ(sea().findFish(7), nullptr);
    EXPECT_EQ(fishes().getFishesNum(), 0);
    EXPECT_EQ(bodyCount(), 0u);
}

TEST_F(Swimming, ACurveIsCubicTakesItsPointsInPairsAndTurnsTheFish)
{
    auto trace = path(7, 3, {{100, 100}, {300, 500}, {500, 100}, {900, 600}});
    trace.IsBezier = true;
    add(trace);

    // The middle point serves as both control points of the cubic, and the time is that of the
    // straight distance of 400. Halfway, y is (100 + 3 * 500 + 3 * 500 + 100) / 8 = 400; a
    // quadratic curve would be at 300.
    advance(swimSeconds(200));
    EXPECT_THAT(sea().GetFishPos(7), IsNear(Vec2(300, 400)));
    EXPECT_NEAR(std::remainder(sea().findFish(7)->rotation(), 360), 0, 15);
    advance(swimSeconds(210));
    EXPECT_EQ(sea().findFish(7), nullptr) << "the odd point at the end is not swum to";
}

TEST_F(Swimming, TheShyFishFleesFromThePathsEndUnlessItIsInAFormation)
{
    auto inFormation = path(1, 6, {{500, 300}, {600, 300}});
    inFormation.IsRegular = true;
    add(inFormation);
    add(path(2, 6, {{500, 300}, {600, 300}}));

    // The path is 100 long, so the fish in formation is gone after 110, while the other has set
    // off on its flight.
    advance(swimSeconds(110));
    EXPECT_EQ(sea().findFish(1), nullptr);
    EXPECT_NE(sea().findFish(2), nullptr);
    advance(30);
    EXPECT_EQ(fishes().getFishesNum(), 0);
}

TEST_F(Swimming, ACloudLiftedOnItsLastLegSwimsOnToThatLegsEnd)
{
    auto trace = path(7, 9, {{100, 300}, {200, 300}, {200, 600}});
    trace.InIsCloud = true;
    add(trace);
    advance(swimSeconds(200));

    // The first hit only takes the cloud away: the fish stays where it is, 100 up its last leg,
    // and swims on at the same speed. The second hit catches it.
    fishes().HitFish(7, 100, kNoItem, kBottomLeft, true);
    EXPECT_THAT(sea().GetFishPos(7), IsNear(Vec2(200, 400)));
    advance(swimSeconds(150));
    EXPECT_THAT(sea().GetFishPos(7), IsNear(Vec2(200, 550)));
    EXPECT_EQ(bodyCount(), 1u);

    fishes().HitFish(7, 100, kNoItem, kBottomLeft, true);
    EXPECT_EQ(fishes().getFishesNum(), 0);
}

TEST_F(Swimming, ASecondFishWithALiveIdChangesNothing)
{
    add(path(7, 3, {{100, 300}, {200, 300}, {200, 600}}));
    add(path(7, 5, {{900, 100}, {900, 200}, {1200, 200}}));
    EXPECT_EQ(log.takeErrors("m_mapFishs.insert(7) Fail"), 1);

    advance(swimSeconds(200));
    // Had the second record replaced the path, the fish would be at (1000, 200).
    EXPECT_THAT(sea().GetFishPos(7), IsNear(Vec2(200, 400)));
}

TEST_F(Swimming, ARecordThatCannotBeDrawnLeavesNothingToHit)
{
    auto shortCurve = path(1, 3, {{100, 300}, {200, 300}});
    shortCurve.IsBezier = true;
    for (const auto& trace :
         {shortCurve, path(2, 24, {{1, 1}, {9, 9}}), path(3, -1, {{1, 1}, {9, 9}}), path(4, 3, {{100, 300}})}) {
        add(trace);
        EXPECT_EQ(log.takeErrors("<error>"), 1) << trace.FishID;
    }
    EXPECT_EQ(fishes().getFishesNum(), 0);
    EXPECT_EQ(bodyCount(), 0u);
    EXPECT_TRUE(sea().children().empty());
}

TEST_F(Swimming, APropAndAFishMayShareAnId)
{
    addStillFish(7, 3, {300, 300});
    tagServerPropTrace prop{.PropID = 7, .InitX = {800, 900}, .InitY = {500, 500}, .InitCount = 2};
    prop.PropKind = enItemsType_flower;
    fishes().AddPropDraw(prop);

    fishes().HitItem(7, enItemsType_flower, kBottomLeft);
    EXPECT_EQ(sea().findProp(7), nullptr);
    EXPECT_EQ(sea().GetFishPos(7), Vec2(300, 300));
    EXPECT_EQ(sea().children().size(), 1u);
    EXPECT_EQ(bodyCount(), 1u);
}

TEST_F(Swimming, ATouchPicksTheHighestKindAndTheSuggestionIsOnTheScreen)
{
    addStillFish(1, 3, {300, 300});
    addStillFish(2, 12, {310, 300});
    // The highest kind of the three, but off the screen: it must not be suggested as a target,
    // although getFishIdByMaxFishType still returns it.
    addStillFish(3, 20, {-600, 300});

    EXPECT_EQ(sea().getTouchedFishTag({300, 300}), 2);
    EXPECT_EQ(sea().getTouchedFishTag({900, 300}), kNoFish);
    EXPECT_EQ(fishes().getLockBulletTipFishid(), 2);
    EXPECT_EQ(fishes().getFishIdByMaxFishType(), 3);
}

TEST_F(Swimming, TheBossSoundEndsWithItsLightOrWithTheLayer)
{
    const auto sounds = [] { return audio().isEffectPlaying("sounds/bossShow.mp3"); };
    addStillFish(1, 22, {600, 400});
    advance(4);
    EXPECT_TRUE(sounds());
    advance(1);
    EXPECT_FALSE(sounds());

    addStillFish(2, 23, {600, 400});
    EXPECT_TRUE(sounds());
    // No time passes before the check, so removing the layer must itself stop the sound.
    sea().removeFromParent();
    EXPECT_FALSE(sounds());
}

TEST_F(Swimming, FishThatSlideOutWithTheOldMapAreHitAndCaughtWhereTheyAreSeen)
{
    addStillFish(7, 11, {1100, 400});
    tableView().EnterNextMapGame(enGameMapType_First, 1000);
    // A tenth of the slide, in which the fish moves well over its own length.
    advance(100);
    const Vec2 seen = whereIsFish(7);
    ASSERT_LT(seen.x, 1000);

    const Vec2 aim = seen - cannonPlace(kBottomLeft);
    // The arguments of atan2 are swapped on purpose, since headings run clockwise from straight
    // up: an aim of (200, 0) gives 90. Dividing by radians(1) turns the result into degrees.
    shoot(kBottomLeft, std::atan2(aim.x, aim.y) / radians(1), 1);
    advance(0.8f);
    ASSERT_EQ(hits.size(), 1u);
    fishes().HitFish(7, 10, kNoItem, kBottomLeft, true);
    EXPECT_EQ(bodyCount(), 0u);
}

} // namespace
} // namespace test
