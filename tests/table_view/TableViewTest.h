#pragma once

#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/FishLayer.h"
#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/UILayer.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace test {

inline constexpr auto kBottomLeft = fish::enCannonBack_ID_0;
inline constexpr auto kTopLeft = fish::enCannonBack_ID_1;
inline constexpr auto kTopRight = fish::enCannonBack_ID_2;
inline constexpr auto kBottomRight = fish::enCannonBack_ID_3;
inline constexpr auto kNoSeat = fish::enCannonBack_ID_max;

/// The real table scene with no server behind it: a test plays the model's part, and sees what the views post.
class TableViewTest : public EngineTest {
protected:
    void TearDown() override;

    /// Opens the table with the player at that seat, and someone at each of the others named.
    void sitAt(fish::enCannonBack_ID mine, std::initializer_list<fish::enCannonBack_ID> others = {});

    static fish::UILayer& ui() { return *fish::tableView().uiLayer(); }
    static fish::FishLayer& sea() { return *fish::tableView().fishLayer(); }
    static fish::FishManage& fishes() { return *fish::tableView().GetFishManage(); }
    static std::size_t bodyCount() { return fish::tableView().GetCrashManage()->bodyCount(); }

    static fish::tagServerFishTrace path(int id, int kind, std::initializer_list<engine::Vec2> points);
    static void add(fish::tagServerFishTrace trace) { fishes().AddFishDraw(trace); }
    /// A fish that heads right from a point of the layer, and stays there.
    static void addStillFish(int id, int kind, engine::Vec2 at);
    static engine::Vec2 cannonPlace(fish::enCannonBack_ID seat);
    static void shoot(fish::enCannonBack_ID seat, float angle, int bulletId);
    /// How long a fish takes for a distance.
    static float swimSeconds(float distance) { return distance * 18 / engine::visibleSize().width; }

    std::vector<fish::ShotBulletInfo> shots;
    std::vector<fish::CrashInfo> hits;
    std::vector<fish::Crash_Light_Fish> beamHits;
    engine::Observers observers;
};

MATCHER_P(IsNear, point, "is within 3 of " + testing::PrintToString(point))
{
    return (arg - point).length() < 3;
}

} // namespace test
