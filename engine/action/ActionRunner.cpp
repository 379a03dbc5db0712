/*
 * Advances the actions of all nodes by the time of a frame. Each node keeps its own list of
 * actions, and the runner keeps a list of the nodes that have some, with each node storing its
 * slot there. Callbacks may add or stop actions while the lists are being walked, so during a walk
 * entries are only appended, flagged or nulled, and the clearing out waits until it ends.
 */
#include "engine/action/ActionRunner.h"

#include "engine/base/Immortal.h"

#include <algorithm>

namespace engine {
namespace {

/// A sum of frame times may fall a rounding error short of the duration that it is meant to reach.
constexpr float kSlack = 1e-4f;

} // namespace

ActionRunner& actionRunner()
{
    return immortal<ActionRunner>();
}

void ActionRunner::add(Node& node, Action action)
{
    // An action added by one that is just finishing starts with the time left over, so a chain
    // does not lag: if a 1 s action ends at 1.03 s, its successor starts at 0.03 s.
    node.m_actions.push_back({std::move(action), &node == m_current ? m_overrun : 0});
    if (node.m_runnerSlot < 0) {
        node.m_runnerSlot = static_cast<int>(m_nodes.size());
        m_nodes.push_back(&node);
    }
}

void ActionRunner::stopAll(Node& node)
{
    // This node's list is being walked, so its actions are flagged, and `advance` removes them
    // afterwards.
    if (&node == m_current) {
        for (auto& action : node.m_actions)
            action.stopped = true;
    } else if (node.m_runnerSlot >= 0) {
        // The slot is emptied, not erased, since erasing would shift the other nodes' slots.
        m_nodes[std::exchange(node.m_runnerSlot, -1)] = nullptr;
        // Moved out first: what a callback holds may be the last handle of the node.
        const auto stopped = std::exchange(node.m_actions, {});
    }
}

void ActionRunner::advance(float elapsed)
{
    // Nodes added during the walk lie beyond `count` and wait for the next frame.
    for (std::size_t i = 0, count = m_nodes.size(); i < count; ++i) {
        if (m_nodes[i] && m_nodes[i]->isEntered())
            advance(*m_nodes[i], elapsed);
    }
    std::erase(m_nodes, nullptr);
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        m_nodes[i]->m_runnerSlot = static_cast<int>(i);
}

void ActionRunner::advance(Node& node, float elapsed)
{
    // A callback may drop the last other handle of the node.
    const Ref<Node> alive(&node);
    m_current = &node;
    for (std::size_t i = 0, count = node.m_actions.size(); i < count; ++i) {
        if (!node.m_actions[i].stopped)
            advance(node, i, elapsed);
    }
    std::erase_if(node.m_actions, [](const auto& action) { return action.stopped; });
    // Cleared first, so that `stopAll` below takes the node off the list instead of flagging.
    m_current = nullptr;
    if (node.m_actions.empty())
        stopAll(node);
}

void ActionRunner::advance(Node& node, std::size_t index, float elapsed)
{
    // The list may grow, and move, whenever a step runs.
    const auto action = [&]() -> Node::RunningAction& { return node.m_actions[index]; };
    ActionStep& step = *action().step;
    const float time = action().elapsed += elapsed;
    if (!std::exchange(action().begun, true))
        step.begin(node);
    if (time + kSlack < step.seconds()) {
        step.apply(node, time / step.seconds());
        return;
    }

    const float overrun = step.seconds() > 0 ? std::max(time - step.seconds(), 0.0f) : 0;
    if (!step.isEndless()) {
        // Flagged before the last `apply`, whose callback can then add successors with `m_overrun`
        // as their start.
        action().stopped = true;
        m_overrun = std::min(overrun, elapsed);
    }
    step.apply(node, 1);
    m_overrun = 0;
    if (action().stopped)
        return;

    step.begin(node);
    // An endless step keeps its rhythm: 0.5 s long and at 1.2 s, it has 0.7 s over, restarts at
    // 0.2 s and is applied at 0.4.
    action().elapsed = step.seconds() > 0 ? std::fmod(overrun, step.seconds()) : 0;
    if (action().elapsed > 0)
        step.apply(node, action().elapsed / step.seconds());
}

} // namespace engine
