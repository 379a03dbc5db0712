// Aiming and firing: touches, held fire, lock mode and the robots' cannons.
#include "engine/ui/ImageView.h"
#include "game/app/Notifications.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/FishLayer.h"
#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/Motion.h"
#include "game/games/fish/view/TableParts.h"
#include "game/games/fish/view/UILayer.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;
using namespace tools::ui;

namespace {

constexpr float kTurnDegreesPerSecond = 1200;
// Roughly eight attempts per second while lock mode is on.
constexpr float kLockFireSeconds = 0.12f;
constexpr char kLockFireTimer[] = "lockAutoFire";
constexpr char kLockMark[] = "games/fish/tools/juneisuod.png";
constexpr int kLockFloorTag = 1333;
constexpr int kLockRingTag = 1444;

// Robot shots are fired locally, so their tags are made here; the first is 1000001 and the count
// runs on for the whole process.
int GetRobotTagID()
{
    static int lastTag = 1000000;
    return ++lastTag;
}

// Does nothing for kNoFish or for a fish without a layer, so callers may pass on whatever id they
// have.
void markFish(int fishId)
{
    if (FishLayer* layer = fishId == kNoFish ? nullptr : layerOfFish(fishId))
        layer->fishAddLockEffect(fishId, kLockMark);
}

/// Takes the mark off the fish, unless that is gone already, and forgets it.
void releaseFish(int& fishId)
{
    FishLayer* layer = layerOfFish(fishId);
    if (layer && layer->findFish(fishId))
        layer->clearLockEffect(fishId);
    fishId = kNoFish;
}

} // namespace

// Picks a target when lock mode is on, then fires. The lock is chosen first so that this very shot
// already carries it.
bool UILayer::_onTouchBegan(const Touch& touch)
{
    const FishLayer* fishLayer = tableView().fishLayer();
    // The value counts as lock mode from 1 up; endLockBullet sets -1 to switch it off.
    if (m_lockSeconds >= 1 && fishLayer)
        lockOn(fishLayer->getTouchedFishTag(touch.position));
    // A touch that is not claimed never ends here.
    m_touching = Click_ShootBullet(worldToLocal(touch.position), m_lockedFish != kNoFish, m_lockedFish);
    return m_touching;
}

float UILayer::headingFromCannon(enCannonBack_ID seat, Vec2 target) const
{
    return headingTo(placeOf(*m_seats[seat].cannon), target);
}

// `angle` is a heading in the layer, and the seat's own turn is added because the cannon sits in a
// turned panel.
void UILayer::pointCannon(enCannonBack_ID seat, float angle)
{
    m_seats[seat].cannon->setRotation(angle + turnOf(seat));
}

// Turns the player's cannon toward a point and asks for a shot. True means that the touch is
// claimed, which also holds while a beam is firing and nothing new is shot.
bool UILayer::Click_ShootBullet(Vec2 position, bool lock, int fishId)
{
    const Seat& mine = seatAt(m_mySeat);
    if (mine.m_cannonStatus == enCannonStatus_firing)
        return true;
    CHECK_PTR_AS("cannonLayer", mine.cannonPanel, false);

    const float angle = headingFromCannon(m_mySeat, position);
    // Reduces the difference to the shorter way round: from 350 to 10 degrees the remainder of
    // -340 is 20, so the turn takes 20 / 1200 of a second.
    const float turn = std::abs(std::remainder(angle - m_myAngle, 360.0f));
    m_myAngle = angle;
    // An earlier turn still under way would pull the cannon toward its old target.
    mine.cannon->stopActions();
    mine.cannon->run(act::rotateTo(turn / kTurnDegreesPerSecond, angle - turnOf(m_mySeat)));

    if (mine.m_cannonStatus == enCannonStatus_light)
        ShotLight_Net(angle);
    else
        ShotBullet_Net(angle, lock, fishId);
    return true;
}

// Follows the finger at once, without a turning animation, and fires nothing.
void UILayer::changeCannonAngle(Vec2 position)
{
    const Seat& mine = seatAt(m_mySeat);
    CHECK_PTR_AS("cannonLayer", mine.cannonPanel);
    mine.cannon->stopActions();
    m_myAngle = headingFromCannon(m_mySeat, position);
    // The beam hangs on the cannon and would swing with it. The heading is stored above all the
    // same, so later shots use it.
    if (mine.m_cannonStatus != enCannonStatus_firing)
        pointCannon(m_mySeat, m_myAngle);
}

bool UILayer::Click_LockShootBullet(int fishId)
{
    ShotBullet_Net(0, true, fishId);
    return true;
}

void UILayer::ShotBullet_Net(float angle, bool lock, int fishId)
{
    if (m_canShoot)
        post(notify::kShotBullet, {angle, myBulletRate(), lock, fishId});
}

void UILayer::ShotLight_Net(float angle)
{
    post(notify::kShotLight, angle);
}

// Keeps firing while a finger is held down; with the auto fire setting on, this does nothing.
void UILayer::myAutoFire()
{
    if (m_touching && !dataProxy().isAutoFire())
        Auto_ShootBullet();
}

// False means that checkCanAutoFire refused. A charged or firing light cannon skips the shot but
// still answers true, so a caller can tell a pause from a refusal.
bool UILayer::Auto_ShootBullet()
{
    if (seatAt(m_mySeat).m_cannonStatus != enCannonStatus_normal)
        return true;
    if (!checkCanAutoFire())
        return false;
    const bool lock = m_lockSeconds >= 1 && m_lockedFish >= 1;
    ShotBullet_Net(m_myAngle, lock, lock ? m_lockedFish : kNoFish);
    return true;
}

// Sets or ends the wait for gold. Any earlier watch is dropped first, so at most one is active.
void UILayer::setIsCheckCoinsShotBullet(bool check)
{
    m_waitsForGold = check;
    m_goldWatch.reset();
    if (check) {
        m_goldWatch = engine::observe(app::notify::kChangePropNumberValue,
                                      [this](const S_PropNumChange_Info& change) { changePropEvent(change); });
    }
}

// The first change of gold ends the wait; changes of other kinds leave the watch running.
void UILayer::changePropEvent(const S_PropNumChange_Info& change)
{
    if (change.type == enPropNumType_gold)
        setIsCheckCoinsShotBullet(false);
}

// Starts lock mode with its timer and the effects on the cannon. Calling it again updates the
// seconds, and the floor's tag shows that the effects are already there.
void UILayer::beginLockBullet(int seconds)
{
    m_lockSeconds = seconds;
    timers().every(kLockFireTimer, kLockFireSeconds, [this] { lockAutoFire(); });

    const Seat& mine = seatAt(m_mySeat);
    Panel* panel = mine.cannonPanel;
    CHECK_PTR_AS("ConnonUI", panel);
    if (panel->child(kLockFloorTag))
        return;
    const Node* cannonBack = panel->child(kCannonBase);
    CHECK_PTR(cannonBack);

    Sprite* floor = panel->addChild(Sprite::create("games/fish/tools/dibanshanguang.png"), -1, kLockFloorTag);
    CHECK_PTR_AS("lockSpriteEffect", floor);
    floor->setAnchor({0.5, 0});
    floor->setPosition(cannonBack->position());

    Sprite* ring = panel->addChild(Sprite::create("games/fish/tools/lockBulletCannonEffect.png"), 50, kLockRingTag);
    CHECK_PTR_AS("lockSpriteEffect2", ring);
    ring->setPosition(mine.cannon->position());
    ring->run(spinForever(2));
}

// Ends lock mode. The timer and both fish marks are cleared before the panel is checked, so they
// go even when the panel is missing.
void UILayer::endLockBullet()
{
    m_lockSeconds = -1;
    timers().cancel(kLockFireTimer);
    dropLock();
    releaseFish(m_suggestedFish);

    Panel* panel = seatAt(m_mySeat).cannonPanel;
    CHECK_PTR_AS("ConnonUI", panel);
    panel->removeChild(kLockFloorTag);
    panel->removeChild(kLockRingTag);
}

// Replaces the locked fish. A negative id, as from a touch that hit no fish, just drops the
// current lock.
void UILayer::lockOn(int fishId)
{
    dropLock();
    if (fishId < 0)
        return;
    // Has to come before markFish: if the touched fish is the suggested one, clearing afterwards
    // would take away its new mark.
    releaseFish(m_suggestedFish);
    m_lockedFish = fishId;
    markFish(fishId);
}

void UILayer::dropLock()
{
    releaseFish(m_lockedFish);
}

// Timer step of lock mode. With a locked fish it fires at it; without one it keeps a suggested
// fish marked for the player to touch.
void UILayer::lockAutoFire()
{
    if (m_lockedFish != kNoFish) {
        // The angle 0 comes back in the answer, and means: draw nothing if the fish is gone by then.
        if (checkCanAutoFire())
            Click_LockShootBullet(m_lockedFish);
        return;
    }
    CHECK_PTR_AS("pFishLayer", tableView().fishLayer());
    // The suggestion stays while its fish is on screen, so the mark does not jump between fish
    // with each tick.
    if (m_suggestedFish != kNoFish && isOnScreen(whereIsFish(m_suggestedFish)))
        return;
    releaseFish(m_suggestedFish);
    m_suggestedFish = tableView().GetFishManage()->getLockBulletTipFishid();
    markFish(m_suggestedFish);
}

// A target of (0, 0) stands for no target. The 0 returned then looks the same as a real heading of
// 0, so Robot_ShootBullet tests the target itself before it asks.
float UILayer::getRobotShootDu(Vec2 worldTarget, enCannonBack_ID seat) const
{
    if (worldTarget == Vec2() || !m_canShoot || !seatAt(seat).cannon)
        return 0;
    return headingFromCannon(seat, worldToLocal(worldTarget));
}

void UILayer::Robot_ShootBullet(Vec2 worldTarget, enCannonBack_ID seat)
{
    CHECK_TRUE_AS("cannonID < enCannonBack_ID_max", isSeat(seat));
    const Seat& robot = m_seats[seat];
    if (robot.m_cannonStatus != enCannonStatus_normal || worldTarget == Vec2() || !m_canShoot)
        return;
    CHECK_PTR_AS("cannonUI", robot.cannonPanel);

    const float angle = getRobotShootDu(worldTarget, seat);
    const float rotation = angle + turnOf(seat);
    // The shot waits for the end of the turn, so the bullet leaves along the barrel; a rotation of
    // 90 degrees takes 90 / 1200 = 0.075 seconds.
    robot.cannon->run(act::sequence(act::rotateTo(rotation / kTurnDegreesPerSecond, rotation),
                                    act::call([this, angle, seat] { ShotBullet(angle, GetRobotTagID(), seat); })));
}

} // namespace fish
