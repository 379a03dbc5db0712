#pragma once

#include "game/games/fish/FishTypes.h"
#include "game/games/fish/paths/FishTrace.h"
#include "game/games/fish/view/CrashManage.h"

namespace fish {

class FishLayer;

/// Keeps the path of every live fish and prop, has the fish layer draw them, and turns hits into pictures and
/// notifications. A member of the view manager; it is in no scene.
class FishManage : public engine::Node {
public:
    /// A record is kept only when it was drawn; drawing moves its ends off the screen.
    void AddFishDraw(tagServerFishTrace& trace);
    void AddPropDraw(tagServerPropTrace& trace);
    /// Null for an unknown id; valid until that id is removed.
    tagServerFishTrace* getFishTrace(int fishId);
    tagServerPropTrace* getPropTrace(int propId);
    void RemoveFishTrace(int fishId);
    void RemovePropTrace(int propId);
    int getFishesNum() const { return static_cast<int>(m_fishTraces.size()); }

    /// The server's word that a seat caught something. `itemType` is -1 when no item came with the fish.
    void HitFish(int fishId, int coins, int itemType, enCannonBack_ID seat, bool playDyingSound);
    void HitItem(int propId, int itemType, enCannonBack_ID seat);
    void NotHitFish(int fishId);

    /// A frame's contacts. Only those of the local seat, and of the robots that this client plays, are reported.
    void Crash_Fish_Bullet(const BulletFishContacts& contacts);
    void Crash_Fish_Light(const LightFishContacts& contacts);
    void Crash_Fish_Item(const BulletItemContacts& contacts);
    void fireFishBulletTouchedEvent(int fishId, int bulletTag, int fishKind, enCannonBack_ID seat, int bulletType,
                                    bool isRobot);

    /// The fish of the highest kind, and the highest on the screen; -1 when there is none.
    int getFishIdByMaxFishType() const;
    int getLockBulletTipFishid() const;
    bool IsNoneBullet() const;

    /// The timer that turns the fish on curves toward their motion.
    void StartTimer();
    void StopTimer();
    void StartRegularFish();

private:
    void AdjustFishAngle();
    void liftCloud(FishLayer& fishLayer, tagServerFishTrace& trace);

    std::unordered_map<int, tagServerFishTrace> m_fishTraces;
    std::unordered_map<int, tagServerPropTrace> m_propTraces;
    /// Of the fish on curves, where each was at the last tick.
    std::unordered_map<int, engine::Vec2> m_fishLastPos;
    /// The same for props, but the timer does not turn those, so each stays at its first point.
    std::unordered_map<int, engine::Vec2> m_propLastPos;
    engine::Timers m_angleTimer;
};

} // namespace fish
