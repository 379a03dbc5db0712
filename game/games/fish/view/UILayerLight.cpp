// The light cannon: a ring charges, the cannon changes, and its one shot is a beam that hits every fish in its way.
#include "engine/gfx/Pictures.h"
#include "engine/scene/RadialProgress.h"
#include "engine/ui/ImageView.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/CrashManage.h"
#include "game/games/fish/view/Motion.h"
#include "game/games/fish/view/TableNodes.h"
#include "game/games/fish/view/TableParts.h"
#include "game/games/fish/view/UILayer.h"
#include "game/tools/Numbers.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;
using tools::ui::place;

namespace {

constexpr int kRingTag = 56;
constexpr int kRingZ = 3;
constexpr int kGlowTag = 666;
constexpr int kFullCharge = 100;
/// The ring is half a circle, so it is full at 50 percent.
constexpr int kChargePerPercent = 2;
constexpr float kPercentPerSecond = 100;

// Makes the charge ring and hands it to the panel. The midpoint lies at the picture's left edge,
// so the sweep covers half a circle, and the quarter turn sets that half over the cannon base.
RadialProgress* addRing(Panel& panel, const Node& base)
{
    RadialProgress* pro = panel.addChild(RadialProgress::create("lightPowerProgress.png"), kRingZ, kRingTag);
    CHECK_PTR(pro, nullptr);
    pro->setRotation(-90);
    pro->setMidpoint({0.01, 0.5});
    pro->setPosition(base.position().x - 2, base.height() / 2);
    return pro;
}

} // namespace

// Adds charge to a seat and animates its ring toward the new level. Once the ring has visibly
// filled, the light cannon opens.
void UILayer::AddLightProgress(int points, enCannonBack_ID seat)
{
    CHECK_TRUE_AS("cdID < enCannonBack_ID_max", isSeat(seat));
    // Returning here keeps an empty ring from being created when there is nothing to add.
    if (points == 0)
        return;
    Seat& state = m_seats[seat];
    state.lightProgress = tools::addToBalance(state.lightProgress, points);
    Panel* cannonUI = state.cannonPanel;
    CHECK_PTR(cannonUI);
    const Node* cannonBack = cannonUI->child(kCannonBase);
    CHECK_PTR(cannonBack);
    // The ring is made on the first charge and reused afterwards, until endBeam removes it and the
    // next charge makes a new one.
    auto* ring = cannonUI->child<RadialProgress>(kRingTag);
    if (!ring)
        ring = addRing(*cannonUI, *cannonBack);
    if (!ring)
        return;

    // A charge of 70 gives 35 percent; anything from 100 up gives 50, which is the full half
    // circle.
    const int percent = std::min(state.lightProgress, kFullCharge) / kChargePerPercent;
    // Starts from what the ring shows now, so the fill goes on without a jump: from 10 to 35
    // percent takes 25 / 100 = 0.25 seconds.
    Action fill = act::progress((percent - ring->percent()) / kPercentPerSecond, ring->percent(), percent);
    if (state.lightProgress >= kFullCharge)
        fill = act::sequence(std::move(fill), act::call([this, seat] { OpenLightCannon(seat); }));
    // Two fills at once would fight over the percentage. A pending OpenLightCannon call is dropped
    // with the old action, and the new action carries it again while the charge is full.
    ring->stopActions();
    ring->run(std::move(fill));
}

// Switches the seat to the light cannon. From now on the player's own touch asks for a beam
// instead of a bullet, and shootLight accepts the seat.
void UILayer::OpenLightCannon(enCannonBack_ID seat)
{
    CHECK_TRUE_AS("cdID < enCannonBack_ID_max", isSeat(seat));
    Seat& state = m_seats[seat];
    CHECK_PTR_AS("ConnonUI", state.cannonPanel);
    state.m_cannonStatus = enCannonStatus_light;
    state.cannon->setPicture("dapaojiguang.png");

    // More charge can open a cannon that is already open, so the old glow goes first to avoid a
    // second one.
    state.cannonPanel->removeChild(kGlowTag);
    Sprite* cannonLight = place(*state.cannonPanel, Sprite::create("jiguangpaotx.png"), state.cannon->position());
    CHECK_PTR(cannonLight);
    cannonLight->setTag(kGlowTag);
    cannonLight->run(spinForever(4));
    post(notify::kLoadedLight, seat);
}

// Fires the beam as a child of the cannon, so it takes on the cannon's rotation. `beamTag` names
// it for getMyLight.
void UILayer::shootLight(float angle, int beamTag, enCannonBack_ID seat)
{
    CHECK_TRUE_AS("(cdID < enCannonBack_ID_max) && (cdID >= 0)", isSeat(seat));
    Seat& state = m_seats[seat];
    // One charge gives one shot: the status becomes firing below, and endBeam later sets it to
    // normal, so a second call is refused until the cannon is charged again.
    CHECK_TRUE_AS("m_cannonStatus[cdID] == enCannonStatus_light", state.m_cannonStatus == enCannonStatus_light);
    CHECK_TRUE(std::isfinite(angle));
    // The player's own cannon is left as it is, because Click_ShootBullet turned it when the shot
    // was requested.
    if (seat != m_mySeat)
        pointCannon(seat, angle);

    Sprite* light = place(*state.cannon, Sprite::create("games/ui/light.png"), state.cannon->size().center(), -1);
    CHECK_PTR(light);
    light->setTag(beamTag);
    light->setUserData(crashUserData(CrashNodeKind::Beam, seat));
    light->setAnchor({0.5, 0});
    light->setScaleY(0.01f);
    state.m_cannonStatus = enCannonStatus_firing;
    // The beam grows for 0.8 seconds, gets its body at full size, narrows for one second and ends
    // after 1.8 seconds. The beam itself runs these steps, so it exists when they use it.
    light->run(act::sequence(act::scaleTo(0.8f, 1), act::call([=, this] { giveBeamBody(*light, seat); }),
                             act::scaleTo(1, 0.01f, 0.5f), act::call([=, this] { endBeam(*light, seat); })));
    tableView().PlayerMusicEffect("sounds/lightShot.mp3");
}

void UILayer::giveBeamBody(Node& beam, enCannonBack_ID seat)
{
    // Another player's client reports that player's hits.
    if (seat != m_mySeat && !isRobotSeat(seat))
        return;
    // The body is placed at the beam's centre in world coordinates. It takes the cannon's
    // rotation, since the beam has none of its own and only inherits it.
    tableView().GetCrashManage()->addBoxBodyForNode(&beam, beam.localToWorld(beam.size().center()),
                                                    m_seats[seat].cannon->rotation());
}

// Clears up after the shot and returns the seat to plain bullets with an empty charge.
void UILayer::endBeam(Node& beam, enCannonBack_ID seat)
{
    // The body is found through the node, so it has to go while the node still exists. After
    // removeFromParent the beam must not be touched, and the rest works on the seat alone.
    tableView().GetCrashManage()->RemoveBoxBody(&beam);
    beam.removeFromParent();

    Seat& state = m_seats[seat];
    state.cannonPanel->removeChild(kRingTag);
    state.cannonPanel->removeChild(kGlowTag);
    state.cannon->setPicture(seat == m_mySeat ? "cannonSelf.png" : "cannonOther.png");
    state.lightProgress = 0;
    state.m_cannonStatus = enCannonStatus_normal;
}

// Finds a beam by the tag it was fired with. Null means a bad seat, no cannon panel, or no beam
// with that tag on the cannon, as after endBeam.
Node* UILayer::getMyLight(enCannonBack_ID seat, int beamTag) const
{
    CHECK_TRUE_AS("cdID < enCannonBack_ID_max", isSeat(seat), nullptr);
    CHECK_PTR_AS("ConnonUI", m_seats[seat].cannonPanel, nullptr);
    return m_seats[seat].cannon->child(beamTag);
}

int UILayer::getCannonStatus(enCannonBack_ID seat) const
{
    if (!isSeat(seat))
        LOG_ERROR("cdID >= enCannonBack_ID_max %s:%s:%d", __FILE__, __func__, __LINE__);
    return seatAt(seat).m_cannonStatus;
}

// Three frames of a third of a second each make one round per second.
Ref<Sprite> UILayer::CreateLightPoint()
{
    return lastingEffect("lightPoint", 3, 1.0f / 3, tools::PictureSource::FrameCache);
}

} // namespace fish
