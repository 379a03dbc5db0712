// The yardstick for a frame: the least GL that puts the same quads with the same textures on the screen. It uses none
// of the engine's drawing code, and must live inside the engine's GL context.
#pragma once

#include "engine/gfx/Renderer.h"

namespace bench {

class BareLoop {
public:
    BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;
    ~BareLoop();

    /// Notes what the renderer has collected, so that `draw` has nothing left to work out.
    void copyFrame(const engine::Renderer& renderer);
    /// Returns when the last pixel is drawn.
    void draw() const;

private:
    /// Quads in a row that one call can draw.
    struct Run {
        unsigned texture;
        bool blended;
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    unsigned m_program = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    std::span<const engine::Renderer::Vertex> m_vertices;
    std::vector<Run> m_runs;
};

} // namespace bench
