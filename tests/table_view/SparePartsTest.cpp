// What the table can do although no button or message asks for it.
#include "engine/audio/Audio.h"
#include "game/app/Notifications.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/view/FishBackLayer.h"
#include "game/games/fish/view/GameScene.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/tools/ui/LoadingResourceLayer.h"
#include "tests/table_view/TableViewTest.h"

namespace test {
namespace {

using namespace engine;
using namespace fish;

using SpareParts = TableViewTest;

TEST_F(SpareParts, AParadeOfTheClientsOwnEndsWithItsLastFish)
{
    sitAt(kBottomLeft);
    // The parade's music is started by hand, so that the change back to the background music can
    // be noticed at the end.
    audio().playMusic(ResourceConfig::szYueBinMusic);
    fishes().StartRegularFish();
    tableModel().CreateRegularFish();
    ASSERT_GT(fishes().getFishesNum(), 1);

    while (fishes().getFishesNum() > 0) {
        ASSERT_EQ(audio().currentMusic(), ResourceConfig::szYueBinMusic);
        // One fish goes at a time and the loop checks the music before each removal, so music that
        // changes with any fish but the last fails the test.
        sea().RemoveFish(fishes().getFishIdByMaxFishType(), true);
    }
    EXPECT_EQ(audio().currentMusic(), ResourceConfig::szBackgroundMusicName[0]);
}

TEST_F(SpareParts, ARobotsOwnShotIsDrawnWithoutTheServerUnlessItsSeatIsEmpty)
{
    sitAt(kBottomLeft, {kTopRight});
    dataProxy().getSeatPlayerInfo(kTopRight)->isRobot = true;
    addStillFish(1, 3, {500, 300});
    for (const auto seat : {kTopLeft, kTopRight})
        modelObserver().robotShotBullet(modelObserver().RandomGetFishPos(), seat);
    advance(1.5f);
    EXPECT_THAT(hits, testing::ElementsAre(testing::Field(&CrashInfo::seat, kTopRight)));
    EXPECT_TRUE(shots.empty());
}

TEST_F(SpareParts, AMissedFishSoundsAndAPropTurnsAlongItsWay)
{
    sitAt(kBottomLeft);
    addStillFish(1, 9, {500, 300});
    fishes().NotHitFish(1);
    EXPECT_TRUE(audio().isEffectPlaying(ResourceConfig::szHitFishMusicEffect[9]));

    // The three points make one curve. Its ends are about 141 apart, so the swim of 150 below
    // takes the prop past the end and its trace must be gone.
    tagServerPropTrace prop{.PropID = 7, .InitX = {800, 800, 700}, .InitY = {300, 400, 400}, .InitCount = 3};
    prop.PropKind = enItemsType_flower;
    prop.IsBezier = true;
    fishes().AddPropDraw(prop);
    EXPECT_EQ(sea().AdjustPropAngle(7, 800, 200), Vec2(800, 300));
    // The point passed in, (800, 200), lies straight below the prop, so its way leads upward.
    // Rotation counts clockwise from facing right, which makes up -90.
    EXPECT_FLOAT_EQ(sea().findProp(7)->rotation(), -90);
    advance(swimSeconds(150));
    EXPECT_EQ(fishes().getPropTrace(7), nullptr);
    EXPECT_NE(UILayer::CreateLightPoint(), nullptr);
}

TEST_F(SpareParts, TheMusicHasTwoMoreSwitches)
{
    sitAt(kBottomLeft);
    tableView().SetIsOpenMusic(false);
    EXPECT_EQ(audio().currentMusic(), "");
    tableView().SetIsOpenMusic(true);
    EXPECT_EQ(audio().currentMusic(), ResourceConfig::szBackgroundMusicName[0]);

    tableModel().GetUIHandler()->CloseVoice();
    // The end of the parade would bring back the background music, but with the voice closed it
    // must stay silent.
    tableView().YueBinOver();
    EXPECT_EQ(audio().currentMusic(), "");
}

TEST_F(SpareParts, TheSceneCanShowAndAdvanceALoadingScreenItself)
{
    sitAt(kBottomLeft);
    // The cast to a reference throws if the running scene is of another type, which ends the test
    // here.
    auto& table = dynamic_cast<GameScene&>(*director().scene());
    bool loaded = false;
    const auto screen = tools::ui::LoadingResourceLayer::create(
        1, 0, "games/loading/loadingback.png", "", [&] { loaded = true; }, 3);
    // Added hidden, so that only showLoadResourceBar can have made it visible.
    table.addChild(screen, scene_z::kDialog, scene_tag::kLoading)->setVisible(false);
    table.showLoadResourceBar();
    EXPECT_TRUE(screen->isVisible());
    table._LoadArmatureBack(0);
    advance(0.1f);
    EXPECT_TRUE(loaded);
}

TEST_F(SpareParts, TheItemBarNeedsAnEntryAndATarget)
{
    sitAt(kBottomLeft);
    // The size is one past the last entry, so this call fails on the index. Entry 0 exists, and
    // the second call gets as far as the seat, which has not been chosen.
    ui().click_useItem(dataProxy().getFishConfig().size());
    EXPECT_EQ(log.takeErrors("m_vecItemsBar"), 1);
    ui().click_useItem(0);
    EXPECT_EQ(log.takeErrors("cannonBackID < enCannonBack_ID_max"), 1);
}

TEST_F(SpareParts, QuittingFromTheTableWarnsTheModelsFirst)
{
    sitAt(kBottomLeft);
    bool warned = false;
    observers.add(app::notify::kWillQuitGame, [&] { warned = true; });
    director().scene()->child<FishBackLayer>(scene_tag::kBackLayer)->confirmLoginScene();
    EXPECT_TRUE(warned);
    // Quitting waits for a later update, which leaves observers of the warning time to act while
    // the game still runs.
    EXPECT_FALSE(director().isQuitting());
    advance(0.2f);
    EXPECT_TRUE(director().isQuitting());
}

} // namespace
} // namespace test
