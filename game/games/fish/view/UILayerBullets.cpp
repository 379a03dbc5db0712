// Bullets in flight. A plain one has a body and bounces until it touches a fish; a lock bullet has none, and hits only
// the fish that it chases.
#include "engine/ui/ImageView.h"
#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/Motion.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/games/fish/view/TableNodes.h"
#include "game/games/fish/view/TableParts.h"
#include "game/games/fish/view/UILayer.h"
#include "game/tools/Check.h"

#include <algorithm>

namespace fish {

using namespace engine;

namespace {

// The time a bullet needs for the screen's width, so its speed grows with the screen.
constexpr float kSecondsAcross = 1.2f;
constexpr float kMuzzleDistance = 55;
// How long a chasing bullet flies before it aims at the fish again.
constexpr float kReaimSeconds = 0.15f;

} // namespace

void UILayer::Recv_ShootBullet(float angle, int bulletId, int /*bulletRate*/, enCannonBack_ID seat, bool lock,
                               int fishId)
{
    // NaN or infinity would spread into the bullet's position, rotation and flight time.
    CHECK_TRUE(std::isfinite(angle));
    if (lock)
        ShotLockBullet(angle, bulletTagOf(bulletId), seat, fishId);
    else
        ShotBullet(angle, bulletTagOf(bulletId), seat);
}

Vec2 UILayer::AmendBulletPos(Vec2 position, float rotation, float distance)
{
    // Takes a node's rotation, not a heading, hence the quarter turn before the direction is
    // worked out.
    return position + directionOf(rotation + 90) * distance;
}

Sprite* UILayer::launchBullet(float angle, int tag, enCannonBack_ID seat)
{
    // Indexes without a check and later uses the cannon, so callers must first make sure that the
    // seat has its cannon panel; AddPlayer sets the two together.
    const Seat& shooter = m_seats[seat];
    const auto bullet = Sprite::create(ResourceConfig::s_szBulletResPath[shooter.level]);
    CHECK_PTR(bullet, nullptr);
    // A tag already in flight is refused here, before the second sprite enters the layer, so each
    // tag names one bullet.
    CHECK_TRUE(m_mapBullet.emplace(tag, bullet).second, nullptr);

    // A cannon that points at its own edge has its muzzle off the screen.
    const Vec2 muzzle = AmendBulletPos(placeOf(*shooter.cannon), rotationFor(angle), kMuzzleDistance);
    bullet->setPosition(std::clamp(muzzle.x, 0.0f, m_visibleSize.width),
                        std::clamp(muzzle.y, 0.0f, m_visibleSize.height));
    // For seat 2 this is 0x1000002: the kind in the top byte, the seat below it.
    bullet->setUserData(crashUserData(CrashNodeKind::Bullet, seat));
    UpdateCoin(seat);
    return addChild(bullet, kBulletZ, tag);
}

float UILayer::flightSeconds(Vec2 from, Vec2 to) const
{
    // On a screen 1200 wide a bullet covers 1000 units a second, so 500 units take half a second.
    return (to - from).length() / (m_visibleSize.width / kSecondsAcross);
}

void UILayer::ShotBullet(float angle, int tag, enCannonBack_ID seat)
{
    CHECK_PTR_AS("conBak", seatAt(seat).cannonPanel);
    // The player's own cannon follows the touch, and a shot announced later must not swing it
    // back.
    if (seat != m_mySeat)
        pointCannon(seat, angle);
    if (Sprite* bullet = launchBullet(angle, tag, seat)) {
        flyToEdge(*bullet, directionOf(angle));
        // Comes last because it reads what the calls above set up: the world position needs the
        // bullet in the layer, and the rotation comes from flyToEdge.
        tableView().GetCrashManage()->addBoxBodyForNode(bullet, bullet->worldPosition(), bullet->rotation());
    }
}

void UILayer::flyToEdge(Sprite& bullet, Vec2 direction)
{
    const Vec2 edge = exitPoint(bullet.position(), direction, m_visibleSize);
    bullet.setRotation(rotationFor(headingTo({}, direction)));
    // The callback holds the tag, not the sprite, and looks the bullet up again when the flight
    // ends. Each arrival starts the next flight through BulletMoveOver, until the bullet is
    // removed.
    bullet.run(act::sequence(act::moveTo(flightSeconds(bullet.position(), edge), edge),
                             act::call([this, tag = bullet.tag(), direction] { BulletMoveOver(tag, direction); })));
}

void UILayer::BulletMoveOver(int tag, Vec2 direction)
{
    Sprite* bullet = getBullet(tag);
    CHECK_PTR(bullet);
    flyToEdge(*bullet, bounced(bullet->position(), direction, m_visibleSize));
}

void UILayer::ShotLockBullet(float angle, int tag, enCannonBack_ID seat, int fishId)
{
    CHECK_PTR_AS("pFishLayer", tableView().fishLayer());
    const Vec2 fishPlace = whereIsFish(fishId);
    // Without a fish on the screen to chase, the shot flies as a plain one along the announced
    // angle. An angle of 0 launches nothing.
    if (!isOnScreen(fishPlace)) {
        if (seat == m_mySeat)
            dropLock();
        if (angle != 0)
            ShotBullet(angle, tag, seat);
        return;
    }

    CHECK_PTR_AS("conBak", seatAt(seat).cannonPanel);
    const Vec2 target = worldToLocal(fishPlace);
    // The aim is worked out afresh from where the fish is on this client, and replaces the
    // announced angle.
    const float aim = headingFromCannon(seat, target);
    if (seat == m_mySeat)
        m_myAngle = aim;
    pointCannon(seat, aim);
    if (Sprite* bullet = launchBullet(aim, tag, seat))
        chaseFish(*bullet, seat, fishId, target);
}

void UILayer::chaseFish(Sprite& bullet, enCannonBack_ID seat, int fishId, Vec2 target)
{
    const int tag = bullet.tag();
    const float seconds = flightSeconds(bullet.position(), target);
    // Ends the previous move and its callback, so that only one chase steers the bullet. This has
    // to come before the new actions start.
    bullet.stopActions();
    bullet.setRotation(rotationFor(headingTo(bullet.position(), target)));
    bullet.run(act::sequence(act::moveTo(seconds, target),
                             act::call([=, this] { BulletLockBulletMoveOver(seat, tag, fishId); })));
    // The re-aim runs beside the move and is left out when the bullet arrives sooner. For a fish
    // that stays put 0.4 seconds away, the bullet aims again with 0.25 and 0.1 seconds left, and
    // then hits.
    if (seconds > kReaimSeconds) {
        bullet.run(act::sequence(act::delay(kReaimSeconds),
                                 act::call([=, this] { BulletLockBulletAmendDestPos(seat, tag, fishId); })));
    }
}

void UILayer::BulletLockBulletAmendDestPos(enCannonBack_ID seat, int tag, int fishId)
{
    CHECK_PTR_AS("pFishLayer", tableView().fishLayer());
    const Vec2 fishPlace = whereIsFish(fishId);
    // The fish is gone, but the last move still runs, so the bullet flies on to the old target and
    // opens its net there.
    if (fishPlace == Vec2())
        return;
    Sprite* bullet = getBullet(tag);
    CHECK_PTR(bullet);
    chaseFish(*bullet, seat, fishId, worldToLocal(fishPlace));
}

void UILayer::BulletLockBulletMoveOver(enCannonBack_ID seat, int tag, int fishId)
{
    CrashFish_IonNet(tag);
    FishManage* fishManage = tableView().GetFishManage();
    // Several bullets chase a fish at a time, so those behind the one that catches it find it gone.
    const tagServerFishTrace* pTrace = fishManage->getFishTrace(fishId);
    // The net opens for every seat's bullet, but each client reports only its own player's hits.
    if (pTrace && seat == m_mySeat)
        fishManage->fireFishBulletTouchedEvent(fishId, tag, pTrace->FishKind, seat, GetBulletType(seat), false);
}

void UILayer::RemoveBullet(int tag)
{
    // The extracted entry keeps the sprite alive to the end of the function, while its body and
    // then its node are taken away.
    const auto entry = m_mapBullet.extract(tag);
    if (!entry) {
        LOG_ERROR("<error> %s : %d Line  can't find bullet!!!!!", __func__, __LINE__);
        return;
    }
    tableView().GetCrashManage()->RemoveBoxBody(entry.mapped());
    entry.mapped()->removeFromParent();
}

Sprite* UILayer::getBullet(int tag) const
{
    const auto found = m_mapBullet.find(tag);
    return found == m_mapBullet.end() ? nullptr : found->second.get();
}

int UILayer::GetBulletType(enCannonBack_ID seat) const
{
    return seatAt(seat).level;
}

} // namespace fish
