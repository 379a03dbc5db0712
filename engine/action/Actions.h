#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;
struct Animation;

/// A change of a node over time. Made by the functions of `act`, and owned by the node that runs it.
class ActionStep {
public:
    explicit ActionStep(float seconds) : m_seconds(seconds > 0 ? seconds : 0) {}
    virtual ~ActionStep() = default;

    /// Called before the first `apply`, and again for each repetition.
    virtual void begin(Node&) {}
    /// `progress` runs from 0 to exactly 1; under an easing it may pass 1 on the way.
    virtual void apply(Node& node, float progress) = 0;
    virtual bool isEndless() const { return false; }

    float seconds() const { return m_seconds; }

private:
    float m_seconds;
};

using Action = std::unique_ptr<ActionStep>;

/// The actions. `node->run(act::sequence(act::fadeOut(1), act::removeSelf()))`.
namespace act {

Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 distance);
/// A cubic curve from where the node is.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target);
Action jumpTo(float seconds, Vec2 target, float height, int jumps);
Action jumpBy(float seconds, Vec2 distance, float height, int jumps);
/// Turns the shorter way; half a turn goes clockwise.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// For a `RadialProgress`, in percent.
Action progress(float seconds, float from, float to);
/// For a `Sprite`: each frame once.
Action animate(Ref<Animation> animation);
Action delay(float seconds);
Action call(std::function<void()> callback);
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> steps);
Action repeat(Action step, int times);
/// Only as the outermost action.
Action forever(Action step);
Action elasticOut(Action step);

namespace detail {
template <class... Steps>
std::vector<Action> list(Steps... steps)
{
    std::vector<Action> all;
    all.reserve(sizeof...(steps));
    (all.push_back(std::move(steps)), ...);
    return all;
}
} // namespace detail

template <class... Rest>
Action sequence(Action first, Rest... rest)
{
    return sequence(detail::list(std::move(first), std::move(rest)...));
}

template <class... Rest>
Action together(Action first, Rest... rest)
{
    return together(detail::list(std::move(first), std::move(rest)...));
}

} // namespace act
} // namespace engine
