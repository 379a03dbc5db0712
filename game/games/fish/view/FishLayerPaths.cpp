// Swimming: a path is walked leg by leg, each leg one action that starts the next when it ends.
#include "game/games/fish/view/FishLayer.h"
#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/Motion.h"
#include "game/games/fish/view/TableParts.h"
#include "game/tools/Check.h"

#include <cstdlib>
#include <functional>

namespace fish {

using namespace engine;

namespace {

/// The kind that, when it swims alone, stops at its path's end, looks about and flees.
constexpr int kShyKind = 6;

template <class Trace>
Vec2 pointOf(const Trace& trace, int index)
{
    return {trace.InitX[index], trace.InitY[index]};
}

/// A curve takes its points in pairs: a control point and an end.
template <class Trace>
int legEnd(const Trace& trace)
{
    return trace.CurPointIndex + (trace.IsBezier ? 2 : 1);
}

/// Moves the record on to its next leg. False at the end of the path, where it stays on the last one: a cloud that is
/// lifted while it flees from there needs a leg to go on with.
template <class Trace>
bool advance(Trace& trace)
{
    const int legLength = legEnd(trace) - trace.CurPointIndex;
    if (legEnd(trace) + legLength >= trace.InitCount)
        return false;
    trace.CurPointIndex += legLength;
    return true;
}

/// Sends the node along the leg that starts at the record's current point.
template <class Trace>
void swimLeg(Node& node, Trace& trace, float speed, std::function<void()> arrived)
{
    const Vec2 from = node.position();
    const Vec2 to = pointOf(trace, legEnd(trace));
    const float seconds = (to - from).length() / speed;
    Action move;
    if (trace.IsBezier) {
        const Vec2 control = pointOf(trace, trace.CurPointIndex + 1);
        move = act::bezierTo(seconds, control, control, to);
    } else {
        trace.CurAngle = rotationFor(headingTo(from, to));
        node.setRotation(trace.CurAngle);
        move = act::moveTo(seconds, to);
    }
    node.run(act::sequence(std::move(move), act::call(std::move(arrived))));
}

Vec2 turnAlong(Node& node, Vec2 last)
{
    if (node.position() != last)
        node.setRotation(rotationFor(headingTo(last, node.position())));
    return node.position();
}

Vec2 randomEdgePoint(Size area)
{
    const long side = lrand48() % 4;
    const long along = lrand48();
    if (side % 2 == 0)
        return Vec2(side == 0 ? 0 : area.width, along % static_cast<int>(area.height));
    return Vec2(along % static_cast<int>(area.width), side == 1 ? 0 : area.height);
}

} // namespace

void FishLayer::AmendPath(tagServerFishTrace& trace, Size fishSize) const
{
    const int halfWidth = static_cast<int>(fishSize.width) / 2;
    const int halfHeight = static_cast<int>(fishSize.height) / 2;
    for (const int index : {0, trace.InitCount - 1}) {
        float& x = trace.InitX[index];
        float& y = trace.InitY[index];
        if (x == 0)
            x -= halfWidth;
        else if (x >= std::trunc(m_visibleSize.width))
            x += halfWidth;
        else if (y == 0)
            y -= halfHeight;
        else if (y >= std::trunc(m_visibleSize.height))
            y += halfHeight;
    }
}

void FishLayer::startPath(Node& fish, tagServerFishTrace& trace)
{
    fish.setPosition(pointOf(trace, trace.CurPointIndex));
    // The angle timer turns a fish on a curve, but not before its first frames are drawn.
    fish.setRotation(rotationFor(headingTo(fish.position(), pointOf(trace, trace.CurPointIndex + 1))));
    swim(fish, trace);
}

void FishLayer::startPath(Node& prop, tagServerPropTrace& trace)
{
    prop.setPosition(pointOf(trace, trace.CurPointIndex));
    const auto arrived = trace.IsBezier ? &FishLayer::ChangeBezierPath_Prop : &FishLayer::ChangeLinePath_Prop;
    swimLeg(prop, trace, m_fSpeed, std::bind_front(arrived, this, trace.PropID));
}

void FishLayer::swim(Node& fish, tagServerFishTrace& trace)
{
    const auto arrived = trace.IsBezier ? &FishLayer::ChangeBezierPath : &FishLayer::ChangeLinePath;
    swimLeg(fish, trace, m_fSpeed, std::bind_front(arrived, this, trace.FishID));
}

bool FishLayer::swimOn(int fishId)
{
    Node* fish = findFish(fishId);
    CHECK_PTR_AS("fishArmature", fish, false);
    tagServerFishTrace* pTrace = tableView().GetFishManage()->getFishTrace(fishId);
    CHECK_PTR(pTrace, false);
    if (!advance(*pTrace))
        return false;
    swim(*fish, *pTrace);
    return true;
}

void FishLayer::ChangeLinePath(int fishId)
{
    if (swimOn(fishId))
        return;
    Node* fish = findFish(fishId);
    const tagServerFishTrace* trace = tableView().GetFishManage()->getFishTrace(fishId);
    if (fish && trace && trace->FishKind == kShyKind && !trace->IsRegular)
        FishKind7SpecialHandle(*fish);
    else
        RemoveFish(fishId, true);
}

void FishLayer::ChangeBezierPath(int fishId)
{
    if (!swimOn(fishId))
        RemoveFish(fishId, true);
}

void FishLayer::ChangeLinePath_Prop(int propId)
{
    Node* prop = findProp(propId);
    CHECK_PTR(prop);
    tagServerPropTrace* pTrace = tableView().GetFishManage()->getPropTrace(propId);
    CHECK_PTR(pTrace);

    if (advance(*pTrace))
        startPath(*prop, *pTrace);
    else
        Remove_Prop(propId, true);
}

void FishLayer::FishKind7SpecialHandle(Node& fish)
{
    std::vector<Action> steps;
    for (long turns = lrand48() % 10; turns > 0; --turns) {
        const long rotation = lrand48() % 360;
        const long milliseconds = lrand48() % 500 + 300;
        steps.push_back(act::rotateTo(milliseconds / 1000.0f, rotation));
    }
    const Vec2 exit = randomEdgePoint(m_visibleSize);
    steps.push_back(act::rotateTo(0.5f, rotationFor(headingTo(fish.position(), exit))));
    steps.push_back(act::moveTo((exit - fish.position()).length() / m_fSpeed, exit));
    steps.push_back(act::call([this, id = fish.tag()] { RemoveFish(id, true); }));
    fish.run(act::sequence(std::move(steps)));
}

Vec2 FishLayer::AdjustFishAngle(int fishId, float lastX, float lastY)
{
    if (Node* fish = findFish(fishId))
        return turnAlong(*fish, {lastX, lastY});
    LOG_ERROR("<error> %s : %d Line fish is nullptr tagID:%d", __func__, __LINE__, fishId);
    return {lastX, lastY};
}

Vec2 FishLayer::AdjustPropAngle(int propId, float lastX, float lastY)
{
    if (Node* prop = findProp(propId))
        return turnAlong(*prop, {lastX, lastY});
    LOG_ERROR("<error> %s : %d Line fish is nullptr tagID:%d", __func__, __LINE__, propId);
    return {};
}

} // namespace fish
