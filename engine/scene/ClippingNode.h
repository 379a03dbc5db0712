#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a node placed like a child, is not transparent.
class ClippingNode : public Node {
public:
    /// Null without a stencil.
    static Ref<ClippingNode> create(Ref<Node> stencil);

    Node& stencil() const { return *m_stencil; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> m_stencil;
};

} // namespace engine
