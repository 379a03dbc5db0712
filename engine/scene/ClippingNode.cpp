/*
 * Clips by drawing the stencil node twice around the children: once to raise the stencil depth,
 * once to lower it again.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/gfx/Renderer.h"

namespace engine {

Ref<ClippingNode> ClippingNode::create(Ref<Node> stencil)
{
    if (!stencil)
        return nullptr;
    Ref<ClippingNode> node = makeRef<ClippingNode>();
    node->m_stencil = std::move(stencil);
    return node;
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state)
{
    const auto drawStencil = [&](Renderer::Stencil mode) {
        renderer.setStencil(mode);
        // Full opacity, so fading this node does not shrink the mask.
        m_stencil->visit(renderer, {state.toWorld, 1});
        renderer.setStencil(Renderer::Stencil::Test);
    };
    drawStencil(Renderer::Stencil::Raise);
    Node::drawTree(renderer, state);
    // Must cover the same shape as before, or raised pixels would remain for later nodes.
    drawStencil(Renderer::Stencil::Lower);
}

} // namespace engine
