/*
 * Keeps the path records of fish and props, and stands between the layer that draws them, the
 * bullets and the notifications. A record is stored once its node has been drawn; the layer then
 * looks it up by id at the end of each leg and moves it on. Contacts of bullets and lights are
 * posted as notifications, while HitFish and HitItem show a catch and have the node and its record
 * removed. Fish on curves also have a last position, from which a timer works out their heading.
 */
#include "game/games/fish/view/FishManage.h"

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/FishLayer.h"
#include "game/games/fish/view/Motion.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/games/fish/view/TableNodes.h"
#include "game/games/fish/view/TableParts.h"
#include "game/games/fish/view/UILayer.h"
#include "game/tools/Check.h"

namespace fish {

using engine::Vec2;

namespace {

// About 14 times a second. Straight legs do without it, as their rotation is set once when the leg
// starts.
constexpr float kAngleTickSeconds = 0.07f;

// The pointer leads into the map: adding other records leaves it valid, erasing this one does not.
template <class Trace>
Trace* findTrace(std::unordered_map<int, Trace>& traces, int id)
{
    const auto found = traces.find(id);
    return found == traces.end() ? nullptr : &found->second;
}

// The kind is compared before `accepts` is asked, so a costly test runs only for a fish that would
// take the lead. Starting from -1 lets kind 0 win too. Among equal kinds the first one met stays,
// and kNoFish means that none was accepted.
template <class Accepts>
int highestFish(const std::unordered_map<int, tagServerFishTrace>& traces, Accepts accepts)
{
    int bestId = kNoFish;
    int bestKind = -1;
    for (const auto& [id, trace] : traces) {
        if (trace.FishKind > bestKind && accepts(id)) {
            bestId = id;
            bestKind = trace.FishKind;
        }
    }
    return bestId;
}

/// Nets the bullet and tells whose it was; nothing when it is gone already.
std::optional<enCannonBack_ID> netBullet(UILayer& uiLayer, int tag)
{
    const engine::Node* bullet = uiLayer.getBullet(tag);
    if (!bullet)
        return {};
    // Read before the net is cast, as the bullet may not outlast it.
    const auto seat = static_cast<enCannonBack_ID>(shooterOf(bullet->userData()));
    uiLayer.CrashFish_IonNet(tag);
    return seat;
}

} // namespace

void FishManage::AddFishDraw(tagServerFishTrace& trace)
{
    // A fish that arrives during a pause is dropped, not kept for later.
    if (engine::director().isPaused())
        return;
    FishLayer* pLayer = layerOfFish(trace.FishID);
    CHECK_PTR(pLayer);
    if (!pLayer->DrawNewFish(trace))
        return;
    // Copied only now, because drawing has moved the path's ends and set the angle. A fish that
    // was not drawn gets no record.
    m_fishTraces[trace.FishID] = trace;
    // Only fish listed here are turned by the timer. The first heading is measured from the start
    // of the path.
    if (trace.IsBezier)
        m_fishLastPos[trace.FishID] = {trace.InitX[0], trace.InitY[0]};
}

void FishManage::AddPropDraw(tagServerPropTrace& trace)
{
    FishLayer* pLayer = layerOfProp(trace.PropID);
    CHECK_PTR(pLayer);
    if (!pLayer->DrawNewProp(trace))
        return;
    m_propTraces[trace.PropID] = trace;
    if (trace.IsBezier)
        m_propLastPos[trace.PropID] = {trace.InitX[0], trace.InitY[0]};
}

tagServerFishTrace* FishManage::getFishTrace(int fishId)
{
    return findTrace(m_fishTraces, fishId);
}

tagServerPropTrace* FishManage::getPropTrace(int propId)
{
    return findTrace(m_propTraces, propId);
}

void FishManage::RemoveFishTrace(int fishId)
{
    m_fishTraces.erase(fishId);
    m_fishLastPos.erase(fishId);
}

void FishManage::RemovePropTrace(int propId)
{
    m_propTraces.erase(propId);
    m_propLastPos.erase(propId);
}

void FishManage::StartTimer()
{
    m_angleTimer.every("AdjustFishAngle", kAngleTickSeconds, [this] { AdjustFishAngle(); });
}

void FishManage::StopTimer()
{
    m_angleTimer.cancelAll();
}

void FishManage::AdjustFishAngle()
{
    CHECK_PTR_AS("fishLayer", tableView().fishLayer());
    // Each point is replaced by the fish's present one, so the next tick measures from there: from
    // (100, 100) to (105, 98) the fish faces along (5, -2). The call must not remove fish, as that
    // would erase from the map being walked.
    for (auto& [id, last] : m_fishLastPos)
        last = layerOfFish(id)->AdjustFishAngle(id, last.x, last.y);
}

void FishManage::StartRegularFish()
{
    FishLayer* fishLayer = tableView().fishLayer();
    CHECK_PTR(fishLayer);
    // The layer lowers this again itself, when its last fish leaves.
    fishLayer->SetbInYueBing(true);
}

void FishManage::HitFish(int fishId, int coins, int itemType, enCannonBack_ID seat, bool playDyingSound)
{
    FishLayer* fishLayer = layerOfFish(fishId);
    CHECK_PTR(fishLayer);
    UILayer* uiLayer = tableView().uiLayer();
    CHECK_PTR(uiLayer);
    // Comes before the search for the record, so the seat's coins are brought up to date even when
    // the fish is gone.
    uiLayer->UpdateCoin(seat);

    // The fish may have left the screen since it was hit, or have set out before this player sat down.
    tagServerFishTrace* pTrace = getFishTrace(fishId);
    if (!pTrace)
        return;
    const enFishKind kind = pTrace->FishKind;
    if (playDyingSound)
        tableView().PlayerMusicEffect(ResourceConfig::szFishDyingMusicEffect[kind]);
    // The first hit on a clouded fish only frees it: no coins drop, and the fish swims on with its
    // record.
    if (pTrace->InIsCloud && !pTrace->IsCloudRemoved) {
        liftCloud(*fishLayer, *pTrace);
        return;
    }

    tableView().PlayerMusicEffect(ResourceConfig::szHitFishMusicEffect[kind]);
    // Taken while the node still exists, since HitFish_Handle() removes it and the item effect
    // below needs the place too. The way through world coordinates leads from one layer's space to
    // the other's.
    const Vec2 place = uiLayer->worldToLocal(fishLayer->GetFishWorldPos(fishId));
    uiLayer->PlayDropCoin(coins, place.x, place.y, seat, kind);
    fishLayer->HitFish_Handle(fishId, coins);
    if (itemType != kNoItem)
        uiLayer->PlayHitItemEffect(itemType, place.x, place.y, seat);
}

void FishManage::liftCloud(FishLayer& fishLayer, tagServerFishTrace& trace)
{
    // The current leg starts again from here, so the fish heads for the point that the cloud was heading for.
    const int fishId = trace.FishID;
    const Vec2 place = fishLayer.GetFishPos(fishId);
    // The record has to stay, as `trace` refers to it. The old node has to go first, because
    // DrawNewFish() refuses an id that is still in use.
    fishLayer.RemoveFish(fishId, false);
    // For a cloud at (400, 300) on the straight leg from point 2 to point 3, point 2 becomes (400,
    // 300) and point 3 stays the goal.
    trace.InitX[trace.CurPointIndex] = place.x;
    trace.InitY[trace.CurPointIndex] = place.y;
    // Set before drawing, or the cloud would be drawn again.
    trace.IsCloudRemoved = true;
    if (!fishLayer.DrawNewFish(trace))
        RemoveFishTrace(fishId);
}

void FishManage::HitItem(int propId, int itemType, enCannonBack_ID seat)
{
    FishLayer* fishLayer = layerOfProp(propId);
    CHECK_PTR(fishLayer);
    UILayer* uiLayer = tableView().uiLayer();
    CHECK_PTR(uiLayer);
    const engine::Node* item = fishLayer->findProp(propId);
    CHECK_PTR(item);

    // The place is read first, because HitItem_Handle() takes the node away.
    const Vec2 place = uiLayer->worldToLocal(item->worldPosition());
    uiLayer->PlayHitItemEffect(itemType, place.x, place.y, seat);
    fishLayer->HitItem_Handle(propId);
}

void FishManage::NotHitFish(int fishId)
{
    const tagServerFishTrace* pTrace = getFishTrace(fishId);
    CHECK_PTR(pTrace);
    // Null for a kind without a sound. The fish and its record are left as they are.
    if (const char* sound = ResourceConfig::szHitFishMusicEffect[pTrace->FishKind])
        engine::audio().playEffect(sound);
}

void FishManage::Crash_Fish_Bullet(const BulletFishContacts& contacts)
{
    UILayer* uiLayer = tableView().uiLayer();
    CHECK_PTR(uiLayer);
    for (const auto& [tag, fishes] : contacts) {
        const auto seat = netBullet(*uiLayer, tag);
        // The bullet was gone before this contact was handled, so it counts no more.
        if (!seat)
            continue;
        const bool isRobot = isRobotSeat(*seat);
        // Every bullet still there has been netted by now, but only those of this player and of
        // robots are reported.
        if (*seat != uiLayer->getMyCannonBackID() && !isRobot)
            continue;
        for (const FishCrashInfo& fish : fishes)
            fireFishBulletTouchedEvent(fish.fishTag, tag, fish.fishKind, *seat, uiLayer->GetBulletType(*seat), isRobot);
    }
}

void FishManage::fireFishBulletTouchedEvent(int fishId, int bulletTag, int fishKind, enCannonBack_ID seat,
                                            int bulletType, bool isRobot)
{
    engine::post(notify::kFishBulletCrash,
                 {fishId, bulletIdOf(bulletTag), static_cast<enFishKind>(fishKind), seat, bulletType, isRobot});
}

void FishManage::Crash_Fish_Light(const LightFishContacts& contacts)
{
    const UILayer* uiLayer = tableView().uiLayer();
    CHECK_PTR(uiLayer);
    for (const auto& [tag, touched] : contacts) {
        const auto seat = static_cast<enCannonBack_ID>(touched.seat);
        // A light that the UI layer does not know for this seat is passed over.
        if (!uiLayer->getMyLight(seat, tag))
            continue;
        std::vector<unsigned> ids;
        std::vector<enFishKind> kinds;
        for (const FishCrashInfo& fish : touched.fishes) {
            // Both lists are filled in step: the same index means the same fish.
            ids.push_back(fish.fishTag);
            kinds.push_back(static_cast<enFishKind>(fish.fishKind));
        }
        engine::post(notify::kLightBulletCrash, {seat, bulletIdOf(tag), ids, kinds});
    }
}

void FishManage::Crash_Fish_Item(const BulletItemContacts& contacts)
{
    UILayer* uiLayer = tableView().uiLayer();
    CHECK_PTR(uiLayer);
    for (const auto& [tag, props] : contacts) {
        const auto seat = netBullet(*uiLayer, tag);
        // An empty seat equals no seat, so this also passes over bullets that are gone, and
        // `*seat` below has a value. Robots' bullets are not reported here, unlike those that
        // touch fish.
        if (seat != uiLayer->getMyCannonBackID())
            continue;
        for (const int propId : props) {
            const tagServerPropTrace* trace = getPropTrace(propId);
            if (!trace) {
                LOG_ERROR("%s:%d line not found fishTrace", __FILE__, __LINE__);
                return;
            }
            engine::post(notify::kItemBulletCrash,
                         {propId, bulletIdOf(tag), trace->PropKind, *seat, uiLayer->GetBulletType(*seat)});
        }
    }
}

int FishManage::getFishIdByMaxFishType() const
{
    // Fish off the screen count too, unlike in getLockBulletTipFishid().
    return highestFish(m_fishTraces, [](int) { return true; });
}

int FishManage::getLockBulletTipFishid() const
{
    return highestFish(m_fishTraces, [](int id) { return isOnScreen(whereIsFish(id)); });
}

bool FishManage::IsNoneBullet() const
{
    const UILayer* uiLayer = tableView().uiLayer();
    CHECK_PTR(uiLayer, false);
    return uiLayer->IsNoneBullet();
}

} // namespace fish
