#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Steps the actions of every entered node; one for the process, driven by the director. The nodes own their actions,
/// and this only knows which nodes have some.
class ActionRunner {
public:
    void add(Node& node, Action action);
    void stopAll(Node& node);
    void advance(float elapsed);

private:
    void advance(Node& node, float elapsed);
    void advance(Node& node, std::size_t index, float elapsed);

    /// Null where a node has left since the last frame.
    std::vector<Node*> m_nodes;
    Node* m_current = nullptr;
    /// How far this frame reached past the end of the action that is finishing. An action that its last callback
    /// starts on the same node begins with that, so that a path of many legs keeps its pace at any frame rate.
    float m_overrun = 0;
};

ActionRunner& actionRunner();

} // namespace engine
