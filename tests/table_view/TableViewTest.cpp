/*
 * Puts a test player at a loaded table and offers shortcuts for adding fish and firing bullets.
 * The model is started and its room session shut, so the tests act as the server themselves. The
 * scene is then entered and run until its pictures are loaded, and observers finally begin to
 * record shots, hits and beam hits. TearDown unloads the game before the engine's own cleanup.
 */
#include "tests/table_view/TableViewTest.h"

#include "engine/base/Settings.h"
#include "engine/gfx/Pictures.h"
#include "game/games/fish/model/Fish_ModelManage.h"

#include <thread>

namespace test {

using namespace engine;
using namespace fish;

namespace {

constexpr int kCannonTag = 301;

std::string playerAt(enCannonBack_ID seat)
{
    return "player" + std::to_string(seat);
}

void seatPlayer(enCannonBack_ID seat)
{
    dataCenter().setSeatPlayerInfo(
        {.userName = playerAt(seat), .nickName = playerAt(seat), .gold = 10000, .portraitId = seat, .seat_id = seat});
}

} // namespace

void TableViewTest::sitAt(enCannonBack_ID mine, std::initializer_list<enCannonBack_ID> others)
{
    const Size screen = visibleSize();
    const bool isWide = screen.width > 1280;
    // The scale is taken from the side that exceeds 1280 x 720: a screen of 1600 x 720 gives 1.25.
    app::App::getInstance()->init(isWide ? app::enAdaptScreen_fixedHeight : app::enAdaptScreen_fixedWidth,
                                  isWide ? screen.width / 1280 : screen.height / 720);
    // Matches the userName that seatPlayer gives this seat.
    app::globalData().setLoginName(playerAt(mine));
    settings().setBool("isOldFish", true);

    // The model hears the views too, and complains that it has nowhere to send their requests.
    log.allow("open DB");
    ASSERT_TRUE(g_fish.init("127.0.0.1", 1, 1, "", {}, {}));
    tableModel().shutRoomSession();
    log.allow("net closed");
    seatPlayer(mine);
    for (const enCannonBack_ID seat : others)
        seatPlayer(seat);

    tableView().EnterScene();
    do {
        std::this_thread::yield();
        // An update of 0 lets loaded pictures be taken in without moving the game's time, and the
        // yield gives loading threads a turn.
        director().update(0);
    } while (pictures().isLoading());
    advance(4);
    ASSERT_NE(tableView().uiLayer(), nullptr);

    observers.add(notify::kShotBullet, [this](const ShotBulletInfo& shot) { shots.push_back(shot); });
    observers.add(notify::kFishBulletCrash, [this](const CrashInfo& hit) { hits.push_back(hit); });
    observers.add(notify::kLightBulletCrash, [this](const Crash_Light_Fish& hit) { beamHits.push_back(hit); });
}

void TableViewTest::TearDown()
{
    g_fish.unload_game();
    EngineTest::TearDown();
}

tagServerFishTrace TableViewTest::path(int id, int kind, std::initializer_list<Vec2> points)
{
    tagServerFishTrace trace{.FishID = id, .FishKind = static_cast<enFishKind>(kind)};
    for (const Vec2 point : points) {
        // InitCount is both the next free index and the final count. The points must fit the
        // trace's arrays.
        trace.InitX[trace.InitCount] = point.x;
        trace.InitY[trace.InitCount++] = point.y;
    }
    return trace;
}

void TableViewTest::addStillFish(int id, int kind, Vec2 at)
{
    // A path needs two points to be accepted, and the second, 10 to the right, makes the fish face
    // right. Stopping its actions then holds it at its start.
    add(path(id, kind, {at, at + Vec2(10, 0)}));
    sea().findFish(id)->stopActions();
}

Vec2 TableViewTest::cannonPlace(enCannonBack_ID seat)
{
    // Converted to the UI layer's space, so offsets added to it stay valid when the table is
    // turned.
    return ui().worldToLocal(ui().child(UILayer::kCannonPanelTag + seat)->child(kCannonTag)->worldPosition());
}

void TableViewTest::shoot(enCannonBack_ID seat, float angle, int bulletId)
{
    ui().Recv_ShootBullet(angle, bulletId, 1, seat, false, kNoFish);
}

} // namespace test
