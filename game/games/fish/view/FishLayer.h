#pragma once

#include "engine/gfx/Pictures.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/games/fish/paths/FishTrace.h"

#include <map>
#include <unordered_map>

namespace fish {

/// The layer on which the fish and the dropped items (props) swim along their paths, and die. Fish and props are found
/// apart, by their ids. The game scene owns it, and gets a new one with each map.
class FishLayer : public engine::Layer {
public:
    using Nodes = std::unordered_map<int, engine::Ref<engine::Node>>;

    static engine::Ref<FishLayer> create() { return engine::make<FishLayer>(); }
    bool init();
    ~FishLayer() override;

    /// False, and logged, when nothing was drawn.
    bool DrawNewFish(tagServerFishTrace& trace);
    bool DrawNewProp(tagServerPropTrace& trace);
    /// A sprite that plays the frames "<prefix>01.png" and on, for ever when `loops` is -1. Null when one is missing.
    engine::Ref<engine::Sprite> CreateAnimation(const char* prefix, int frameCount, float frameSeconds, int loops,
                                                std::function<void(engine::Sprite*)> done = {});

    void HitFish_Handle(int fishId, int coins);
    void HitItem_Handle(int propId);
    void RemoveFish(int fishId, bool removeTrace);
    void Remove_Prop(int propId, bool removeTrace);
    void RemoveAllFishAndProp();

    /// Null when it is not on this layer.
    engine::Node* findFish(int fishId) const;
    engine::Node* findProp(int propId) const;
    const Nodes& GetAllFishs() const { return m_mapFishs; }
    /// (0, 0), and logged, for a fish that is gone.
    engine::Vec2 GetFishWorldPos(int fishId) const;
    engine::Vec2 GetFishPos(int fishId) const;
    /// For a robot to aim at: (0, 0) when the fish drawn by lot is off the screen.
    engine::Vec2 RandomGetFishPos() const;
    /// The fish of the highest kind under the point, or -1.
    int getTouchedFishTag(engine::Vec2 worldPoint) const;
    static bool isTouchedFish(const engine::Node* fish, engine::Vec2 layerPoint);

    void fishAddLockEffect(int fishId, const std::string& picture);
    void clearLockEffect(int fishId);
    void showDyingFishEffect(int fishId);

    /// Turns the node along the way it came from the last point, and returns where it is now.
    engine::Vec2 AdjustFishAngle(int fishId, float lastX, float lastY);
    engine::Vec2 AdjustPropAngle(int propId, float lastX, float lastY);

    /// During a parade, the last fish to leave brings the map's music back.
    void SetbInYueBing(bool inParade) { m_bInYueBing = inParade; }

private:
    void AmendPath(tagServerFishTrace& trace, engine::Size fishSize) const;
    void showBossFishTip();

    /// Puts the node at the record's current point and sends it on; `Change...Path` runs at the end of each leg.
    void startPath(engine::Node& fish, tagServerFishTrace& trace);
    void startPath(engine::Node& prop, tagServerPropTrace& trace);
    void swim(engine::Node& fish, tagServerFishTrace& trace);
    /// Sends the fish along its next leg. False at the end of its path.
    bool swimOn(int fishId);
    void ChangeLinePath(int fishId);
    void ChangeBezierPath(int fishId);
    void ChangeLinePath_Prop(int propId);
    void ChangeBezierPath_Prop(int propId) { ChangeLinePath_Prop(propId); } ///< a prop's paths all end alike
    void FishKind7SpecialHandle(engine::Node& fish);

    float m_fSpeed = 0;
    engine::Size m_visibleSize;
    Nodes m_mapFishs;
    Nodes m_propNodes;
    bool m_bInYueBing = false;
    /// By prefix, frame count and frame time: all fish of a kind share one.
    std::map<std::tuple<std::string, int, float>, engine::Ref<engine::Animation>> m_animations;
};

} // namespace fish
