#pragma once

#include "engine/gfx/Image.h"
#include "engine/gfx/Program.h"
#include "engine/gfx/Texture.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// How a picture is put down.
struct Paint {
    Color color;
    bool grey = false;
    bool additive = false;
    const Program* program = nullptr;
};

/// A rectangle of the window, in pixels from its bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Collects a frame's quads while the tree is walked, then hands them to GL: one call for each batch of quads that
/// share their texture and state. A quad joins an earlier batch when nothing drawn since lies near it, so that things
/// which stand side by side share their calls. Owned by the director. Its buffers are kept, so a steady frame allocates
/// nothing.
class Renderer {
public:
    struct Vertex {
        Vec2 position; ///< in clip space
        Vec2 texCoord;
        Color color;
    };
    /// What a run of quads does with the stencil buffer.
    enum class Stencil { Test, Raise, Lower };
    struct State {
        const Texture* texture = nullptr;
        const Program* program = nullptr;
        bool blended = true;
        Stencil stencil = Stencil::Test;
        int stencilDepth = 0;
        PixelRect scissor;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        /// Where its quads lie: a bit for each cell of an 8 by 8 grid over the screen.
        std::uint64_t cells = 0;
    };
    /// Corners in the order bottom left, bottom right, top left, top right.
    using Quad = std::array<Vec2, 4>;

    /// Null, and logged, when the shaders do not build.
    static std::unique_ptr<Renderer> create();
    ~Renderer();

    /// Starts a frame that shows `visible` points in `viewport`.
    void begin(Size visible, const PixelRect& viewport);

    /// Draws the pixels `source` of the texture over the rectangle `target`. A negative extent flips.
    void drawRect(const Transform& toWorld, const Rect& target, const Texture& texture, const Rect& source,
                  const Paint& paint);
    /// Draws a frame stretched over `target`.
    void drawFrame(const Transform& toWorld, const Rect& target, const SpriteFrame& frame, const Paint& paint);
    void drawQuad(const Transform& toWorld, const Quad& corners, const Texture& texture, const Quad& pixels,
                  const Paint& paint);
    void fillRect(const Transform& toWorld, const Rect& target, Color color);

    /// False when nothing within `margin` of that world rectangle can be seen.
    bool mayShow(const Rect& world, float margin) const;

    /// Until the matching `popClip`, draws only inside this world rectangle.
    void pushClip(const Rect& world);
    void popClip();
    /// What is drawn after `Raise` narrows where later quads show; the same drawn after `Lower` undoes that. `Test`
    /// goes back to ordinary drawing.
    void setStencil(Stencil mode);

    /// Ends the frame: puts the quads in the order of their batches.
    void end();
    /// Draws what was collected.
    void submit();
    Image readPixels() const;

    float pixelsPerPoint() const { return static_cast<float>(m_viewport.height) / m_visible.height; }
    const Ref<Texture>& whiteTexture() const { return m_white; }
    std::span<const Batch> batches() const { return m_batches; }
    std::span<const Vertex> vertices() const { return m_vertices; }

private:
    /// What 16-bit indexes can reach.
    static constexpr std::size_t kMostQuadsInBatch = 16384;

    struct Collected {
        std::array<Vertex, 4> vertices;
        std::size_t batch;
    };

    Renderer() = default;
    std::size_t batchFor(const State& state, std::uint64_t cells);
    void applyState(const State& state, const State* previous) const;

    Ref<Program> m_plainProgram, m_greyProgram, m_stencilProgram;
    Ref<Texture> m_white;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;

    Size m_visible;
    PixelRect m_viewport;
    Transform m_toClip;
    Stencil m_stencil = Stencil::Test;
    int m_stencilDepth = 0;
    std::vector<PixelRect> m_clips;
    std::vector<Collected> m_collected;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

} // namespace engine
