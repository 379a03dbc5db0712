#include "game/games/fish/view/CrashManage.h"

#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/FishShapes.h"
#include "game/games/fish/view/TableNodes.h"
#include "game/games/fish/view/TableParts.h"
#include "game/tools/Check.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace fish {

using engine::Node;
using engine::Vec2;

namespace {

constexpr float kPointsPerMetre = 32;
constexpr int kIterations = 10;
/// Bullets and beams that cross mean nothing to each other, so no contact is kept for them.
constexpr int kShotGroup = -2;

b2Vec2 toMetres(Vec2 point)
{
    return {point.x / kPointsPerMetre, point.y / kPointsPerMetre};
}

float toBodyAngle(float rotation)
{
    return -engine::radians(rotation);
}

/// A layer that is turned for a top seat turns its nodes too, and a fish's outline has a head and a tail.
float worldRotation(const Node& node)
{
    return node.rotation() + (node.parent() ? node.parent()->rotation() : 0);
}

b2PolygonShape boxOf(const Node& node)
{
    // The physics library aborts on a box without area.
    const b2Vec2 half = toMetres(Vec2(std::max(node.width(), 1.0f), std::max(node.height(), 1.0f)) / 2);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    return box;
}

b2PolygonShape shapeOfFish(int kind, const Node& node)
{
    const auto outline = fishOutline(kind);
    if (outline.empty())
        return boxOf(node);
    b2Vec2 vertices[b2_maxPolygonVertices];
    std::transform(outline.begin(), outline.end(), vertices, toMetres);
    b2PolygonShape polygon;
    polygon.Set(vertices, static_cast<int32>(outline.size()));
    return polygon;
}

Node* nodeOf(b2Body* body)
{
    return reinterpret_cast<Node*>(body->GetUserData().pointer);
}

FishCrashInfo crashInfoOf(const Node& fish)
{
    return {static_cast<int>(fish.userData()), fish.tag()};
}

} // namespace

/// Sorts the contacts that begin during a step into the manager's lists.
class MyContactListener2 : public b2ContactListener {
public:
    explicit MyContactListener2(CrashManage& manager) : m_manager(manager) {}

    void BeginContact(b2Contact* contact) override
    {
        Node* fish = nodeOf(contact->GetFixtureA()->GetBody());
        Node* shot = nodeOf(contact->GetFixtureB()->GetBody());
        if (crashKindOf(fish->userData()) != CrashNodeKind::Fish)
            std::swap(fish, shot);
        if (crashKindOf(fish->userData()) != CrashNodeKind::Fish)
            return;

        if (crashKindOf(shot->userData()) == CrashNodeKind::Bullet)
            m_manager.push_Crash_Bullet_Fish(shot, fish);
        else if (crashKindOf(shot->userData()) == CrashNodeKind::Beam)
            m_manager.push_Crash_Light_Fish(shot, fish);
    }

private:
    CrashManage& m_manager;
};

CrashManage::CrashManage() : m_contactListener(std::make_unique<MyContactListener2>(*this)) {}

CrashManage::~CrashManage()
{
    exit();
}

bool CrashManage::init()
{
    enter();
    m_pWorld = std::make_unique<b2World>(b2Vec2(0, 0));
    m_pWorld->SetAllowSleeping(false);
    m_pWorld->SetContinuousPhysics(false); // it never applies to sensors
    m_pWorld->SetContactListener(m_contactListener.get());
    timers().everyFrame("update", [this](float elapsed) { update(elapsed); });
    return true;
}

void CrashManage::update(float /*elapsed*/)
{
    if (!tableView().fishLayer())
        return;
    CHECK_PTR_AS("uiLayer", tableView().uiLayer());

    // The bodies have no motion of their own to solve, and a step of no time finds the same contacts for less.
    m_pWorld->Step(0, kIterations, kIterations);

    FishManage* fishManage = tableView().GetFishManage();
    fishManage->Crash_Fish_Bullet(m_bulletFishContacts);
    fishManage->Crash_Fish_Light(m_lightFishContacts);
    // A beam strikes once: the fish that it overlaps in the first frame in which it overlaps any.
    for (Node* beam : m_setLightToRemove)
        RemoveBoxBody(beam);
    m_bulletFishContacts.clear();
    m_lightFishContacts.clear();
    m_setLightToRemove.clear();

    moveBodiesToNodes();
}

void CrashManage::moveBodiesToNodes()
{
    for (b2Body* body = m_pWorld->GetBodyList(); body; body = body->GetNext()) {
        const Node& node = *nodeOf(body);
        if (crashKindOf(node.userData()) != CrashNodeKind::Beam)
            body->SetTransform(toMetres(node.worldPosition()), toBodyAngle(worldRotation(node)));
    }
}

void CrashManage::addBoxBodyForNode(Node* node, Vec2 position, float rotation)
{
    addBody(*node, boxOf(*node), position, rotation, kShotGroup);
}

void CrashManage::addBoxBodyForFish(int kind, Node* node, int group)
{
    CHECK_PTR_AS("fishLayer", node->parent());
    addBody(*node, shapeOfFish(kind, *node), node->worldPosition(), worldRotation(*node), group);
}

void CrashManage::addBoxBodyCloud(Node* node, int group)
{
    CHECK_PTR_AS("fishLayer", node->parent());
    addBody(*node, boxOf(*node), node->worldPosition(), worldRotation(*node), group);
}

void CrashManage::addBody(Node& node, const b2Shape& shape, Vec2 position, float rotation, int group)
{
    CHECK_PTR(m_pWorld);
    RemoveBoxBody(&node);

    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.position = toMetres(position);
    body.angle = toBodyAngle(rotation);
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(&node);

    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 10;
    fixture.isSensor = true;
    fixture.filter.groupIndex = static_cast<int16>(group);

    b2Body* created = m_pWorld->CreateBody(&body);
    created->CreateFixture(&fixture);
    m_bodies[&node] = created;

    // However the node goes, be it with a seat's panel or with the scene, no body is left pointing at it.
    node.keep(engine::Subscription([this, node = &node, manager = m_lifetime.watch()] {
        if (!manager.expired())
            RemoveBoxBody(node);
    }));
}

void CrashManage::RemoveBoxBody(Node* node)
{
    if (const auto entry = m_bodies.extract(node))
        m_pWorld->DestroyBody(entry.mapped());
}

void CrashManage::push_Crash_Bullet_Fish(Node* bullet, Node* fish)
{
    m_bulletFishContacts[bullet->tag()].push_back(crashInfoOf(*fish));
}

void CrashManage::push_Crash_Light_Fish(Node* beam, Node* fish)
{
    LigthCrashInfo& contacts = m_lightFishContacts[beam->tag()];
    contacts.seat = shooterOf(beam->userData());
    contacts.fishes.insert(crashInfoOf(*fish));
    m_setLightToRemove.insert(beam);
}

void CrashManage::push_Crash_Bullet_Item(Node* bullet, Node* prop)
{
    m_bulletItemContacts[bullet->tag()].push_back(prop->tag());
}

} // namespace fish
