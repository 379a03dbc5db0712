// The actions that change one property of a node.
#include "engine/action/Actions.h"
#include "engine/gfx/Pictures.h"
#include "engine/scene/RadialProgress.h"

#include <algorithm>

namespace engine::act {
namespace {

/// Reads a value when it begins, and hands that to `change` with each progress.
template <class Read, class Change>
class Tween : public ActionStep {
public:
    Tween(float seconds, Read read, Change change) : ActionStep(seconds), m_read(read), m_change(std::move(change)) {}

    // Read here and not when the action is made, so a step in a sequence starts from where the
    // step before it ended, and a repeated `moveBy` goes on from its last end.
    void begin(Node& node) override { m_start = std::invoke(m_read, node); }
    void apply(Node& node, float progress) override { m_change(node, m_start, progress); }

private:
    Read m_read;
    Change m_change;
    std::invoke_result_t<Read, Node&> m_start{};
};

template <class Read, class Change>
Action tween(float seconds, Read read, Change change)
{
    return std::make_unique<Tween<Read, Change>>(seconds, read, std::move(change));
}

/// Exact at the end.
template <class T>
T mix(T from, T to, float progress)
{
    // Rounding in the sum could miss `to` by a little. A progress past 1 overshoots: from 0 to 10,
    // 1.2 gives 12.
    return progress == 1 ? to : from + (to - from) * progress;
}

template <class T>
T* nodeAs(Node& node)
{
    return dynamic_cast<T*>(&node);
}

Vec2 hop(float height, int jumps, float progress)
{
    // Each jump is a parabola that peaks at `height` halfway. With 2 jumps, progress 0.25 gives
    // phase 0.5 and the full height; 0.5 and 1 give phase 0, on the ground.
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

} // namespace

Action moveTo(float seconds, Vec2 target)
{
    return tween(seconds, &Node::position,
                 [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, target, t)); });
}

Action moveBy(float seconds, Vec2 distance)
{
    // Counts from the start and not from the last frame, so rounding does not add up. It also
    // overwrites what another action does to the position meanwhile.
    return tween(seconds, &Node::position,
                 [=](Node& node, Vec2 from, float t) { node.setPosition(from + distance * t); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target)
{
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        // The four weights add up to 1. At t = 0 only `from` counts and at t = 1 only `target`, so
        // the curve ends exactly there.
        const float u = 1 - t;
        node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         target * (t * t * t));
    });
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps)
{
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        node.setPosition(mix(from, target, t) + hop(height, jumps, t));
    });
}

Action jumpBy(float seconds, Vec2 distance, float height, int jumps)
{
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        node.setPosition(from + distance * t + hop(height, jumps, t));
    });
}

Action rotateTo(float seconds, float degrees)
{
    return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes
        // 20, so the node turns through 370 and is then set to 10. Half a turn can come out with
        // either sign, and -180 is made 180 to keep one direction.
        const float turn = std::remainder(degrees - from, 360.0f);
        node.setRotation(t == 1 ? degrees : from + (turn == -180 ? 180 : turn) * t);
    });
}

Action rotateBy(float seconds, float degrees)
{
    // Dropping whole turns from the start, such as 725 to 5, keeps an endlessly repeated turn from
    // growing until a float loses its fine steps.
    return tween(seconds, &Node::rotation,
                 [=](Node& node, float from, float t) { node.setRotation(std::fmod(from, 360.0f) + degrees * t); });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, &Node::scale, [=](Node& node, Vec2 from, float t) {
        node.setScale(mix(from.x, scaleX, t), mix(from.y, scaleY, t));
    });
}

Action fadeTo(float seconds, std::uint8_t opacity)
{
    return tween(seconds, &Node::opacity,
                 [=](Node& node, std::uint8_t from, float t) { node.setOpacity(mixChannel(from, opacity, t)); });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color)
{
    return tween(seconds, &Node::color,
                 [=](Node& node, Color from, float t) { node.setColor(mixColor(from, color, t)); });
}

Action progress(float seconds, float from, float to)
{
    // The start value is the ring itself, looked up at each beginning. On another kind of node it
    // is null, and nothing changes.
    return tween(seconds, &nodeAs<RadialProgress>, [=](Node&, RadialProgress* ring, float t) {
        if (ring)
            ring->setPercent(mix(from, to, t));
    });
}

Action animate(Ref<Animation> animation)
{
    // An action without length stands in, because `sequence` and the others read the length of
    // every step they are given.
    if (!animation || animation->frames.empty())
        return delay(0);
    const auto count = static_cast<float>(animation->frames.size());
    return tween(count * animation->frameSeconds, &nodeAs<Sprite>, [=](Node&, Sprite* sprite, float t) {
        // With 4 frames, t = 0.25 picks frame 1. The clamp is for t = 1, which would pick frame 4,
        // and for an easing that leaves the range.
        if (sprite)
            sprite->setFrame(animation->frames[static_cast<std::size_t>(std::clamp(t * count, 0.0f, count - 1))]);
    });
}

} // namespace engine::act
