#pragma once

#include "engine/scene/Node.h"
#include "game/tools/Lifetime.h"

#include <map>
#include <memory>
#include <set>
#include <unordered_map>

class b2Body;
class b2Shape;
class b2World;

namespace fish {

class MyContactListener2;

/// A fish that a bullet or beam touched.
struct FishCrashInfo {
    int fishKind = 0;
    int fishTag = 0;

    bool operator<(const FishCrashInfo& other) const { return fishTag < other.fishTag; }
};

struct LigthCrashInfo {
    int seat = 0;
    std::set<FishCrashInfo> fishes;
};

/// The contacts that began in one frame, by the tag of the bullet or beam.
using BulletFishContacts = std::map<int, std::vector<FishCrashInfo>>;
using BulletItemContacts = std::map<int, std::vector<int>>;
using LightFishContacts = std::map<int, LigthCrashInfo>;

/// Finds the fish that bullets and beams touch, and hands them to the `FishManage` once a frame. Each node has a sensor
/// body that follows it, so the physics world only detects overlaps. A body goes at the latest with its node.
///
/// A member of the view manager; it is in no scene.
class CrashManage : public engine::Node {
public:
    CrashManage();
    ~CrashManage() override;

    bool init();
    void update(float elapsed);

    /// A box of the node's size, at a world position.
    void addBoxBodyForNode(engine::Node* node, engine::Vec2 position, float rotation);
    /// For nodes that are on their layer already. Bodies of one negative group never touch each other.
    void addBoxBodyForFish(int kind, engine::Node* node, int group);
    void addBoxBodyCloud(engine::Node* node, int group);
    void RemoveBoxBody(engine::Node* node);
    std::size_t bodyCount() const { return m_bodies.size(); }

    void push_Crash_Bullet_Fish(engine::Node* bullet, engine::Node* fish);
    void push_Crash_Light_Fish(engine::Node* beam, engine::Node* fish);
    void push_Crash_Bullet_Item(engine::Node* bullet, engine::Node* prop);

private:
    void addBody(engine::Node& node, const b2Shape& shape, engine::Vec2 position, float rotation, int group);
    void moveBodiesToNodes();

    std::unique_ptr<MyContactListener2> m_contactListener;
    std::unique_ptr<b2World> m_pWorld;
    std::unordered_map<engine::Node*, b2Body*> m_bodies;
    BulletFishContacts m_bulletFishContacts;
    BulletItemContacts m_bulletItemContacts;
    std::set<engine::Node*> m_setLightToRemove;
    LightFishContacts m_lightFishContacts;
    tools::Lifetime m_lifetime;
};

} // namespace fish
