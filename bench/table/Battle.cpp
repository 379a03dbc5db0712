#include "bench/table/Battle.h"

#include "engine/app/Director.h"
#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/view/FishLayer.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/UILayer.h"
#include "protoc/CLIENT_BUYU_SHOOT_BULLET.pb.h"
#include "server/table/Table.h"

namespace bench {

namespace {

constexpr std::uint32_t kLargestFormation = 7;
/// The formation is longer than the screen is wide. From then on, its head nears the far side.
constexpr float kSwimInSeconds = 15.5f;
/// Keeps the copies of a formation from lying exactly on each other.
constexpr float kSecondsBetweenCopies = 0.2f;

/// 200, and the few that hit before the frame is drawn.
constexpr int kBullets = 205;
/// Each seat fires into the fish at the pace of lock bullets, the game's fastest.
constexpr int kFramesPerVolley = 7;
constexpr float kWidestAim = 70;
/// Those shots hit within a few frames. The rest of the 200 are fired almost level, and bounce along the formation's
/// flanks for a while before they stray into it.
constexpr float kLevelAim = 88;
constexpr float kLevelSpread = 2;
constexpr int kMostLevelShotsInFrame = 20;

/// The formation has only four kinds, so it is joined by one of each that swims alone, but for the bosses. They bring
/// their own textures, bursts and prize wheels.
constexpr int kFirstStrayKind = 6;
constexpr int kStrayKinds = 16;
constexpr float kStraysSwimInSeconds = 7;

/// At the usual odds, this much fire would eat the formation up within the run.
constexpr double kPayback = 0.1;

const fish::FishLayer::Nodes& swimming()
{
    return fish::tableView().fishLayer()->GetAllFishs();
}

/// From -1 to 1, differently for each shot.
float sway(int shot)
{
    return std::sin(0.37f * static_cast<float>(shot));
}

std::vector<int> idsOnScreen()
{
    const engine::Rect screen({}, engine::visibleSize());
    std::vector<int> ids;
    for (const auto& [id, node] : swimming()) {
        if (screen.contains(node->worldPosition()))
            ids.push_back(id);
    }
    return ids;
}

} // namespace

Battle::Battle(Rig& rig, int formations) : m_rig(rig)
{
    for (int i = 0; i < formations; ++i) {
        rig.atTable([](server::Table& table) { table.sea().spawnFormation(kLargestFormation); });
        rig.runFor(kSecondsBetweenCopies);
    }
    rig.runFor(kSwimInSeconds - kStraysSwimInSeconds);
    rig.atTable([](server::Table& table) {
        for (int i = 0; i < kStrayKinds; ++i)
            table.sea().spawn(kFirstStrayKind + i);
    });
    rig.runFor(kStraysSwimInSeconds);
    rig.setPayback(kPayback);
}

Battle::~Battle()
{
    m_rig.setPayback(0);
}

void Battle::reinforce()
{
    noteCatches();
    const int missingBullets = std::min(kBullets - bulletCount(), kMostLevelShotsInFrame);
    const bool volley = m_frames++ % kFramesPerVolley == 0;
    m_rig.atTable([&](server::Table& table) {
        for (std::uint32_t i = 0; volley && i < server::kSeatCount; ++i)
            fire(table, kWidestAim * sway(m_shots));
        for (int i = 0; i < missingBullets; ++i)
            fire(table, std::copysign(kLevelAim, sway(m_shots * 3)) + kLevelSpread * sway(m_shots));
    });
}

void Battle::fire(server::Table& table, float aim)
{
    const fish::enCannonBack_ID place = fish::kSeats[m_shots++ % server::kSeatCount];
    server::Seat& seat = *table.seatOf(fish::dataCenter().getSeatPlayerInfo(place)->userName);
    com_protocol::ClientBuyuShootBulletReq request;
    request.set_shoot_angle((fish::isTopSeat(place) ? 180 : 360) + aim);
    request.set_bullet_rate(seat.bulletRate);
    table.shoot(seat, request);
}

/// A fish that swims away is off the screen before it goes.
void Battle::noteCatches()
{
    for (const int id : std::exchange(m_seenOnScreen, idsOnScreen()))
        m_catches += !swimming().contains(id);
}

int Battle::fishCount() const
{
    return static_cast<int>(swimming().size());
}

int Battle::fishOnScreen() const
{
    return static_cast<int>(idsOnScreen().size());
}

int Battle::bulletCount() const
{
    return static_cast<int>(fish::tableView().uiLayer()->GetAllBullet().size());
}

} // namespace bench
