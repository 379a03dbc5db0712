// The renderer's first half: collecting a frame's quads into batches.
#include "engine/gfx/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// The cells that the quad's bounding box touches; none when it is off the screen.
std::uint64_t cellsOf(const Renderer::Quad& clip)
{
    const auto [left, right] = std::minmax({clip[0].x, clip[1].x, clip[2].x, clip[3].x});
    const auto [bottom, top] = std::minmax({clip[0].y, clip[1].y, clip[2].y, clip[3].y});
    // A quad that only touches an edge counts as outside. The test is negated so that NaN bounds
    // are refused as well.
    if (!(right > -1 && left < 1 && top > -1 && bottom < 1))
        return 0;

    // Maps -1 to 1 onto columns 0 to 7: -0.5 falls in cell 2 and 0.3 in cell 5. The clamp puts
    // whatever sticks out into the outermost cells.
    const auto cell = [](float at) { return static_cast<int>(std::clamp((at + 1) * 4, 0.0f, 7.0f)); };
    // Sets the bits from left to right inclusive: for cells 2 to 5, 64 - 4 = 60, which is bits 2,
    // 3, 4 and 5. Each row then takes eight bits of the mask.
    const std::uint64_t inRow = (2u << cell(right)) - (1u << cell(left));
    std::uint64_t cells = 0;
    for (int row = cell(bottom); row <= cell(top); ++row)
        cells |= inRow << row * 8;
    return cells;
}

/// Whether the quad has a corner at or beyond each corner of the screen.
bool fillsScreen(const Renderer::Quad& clip)
{
    constexpr float kEdge = 0.9999f; // allows for rounding, and is far less than half a pixel
    // Multiplying by the signs of a screen corner turns the four tests into one.
    const auto reaches = [&clip](float x, float y) {
        return std::any_of(clip.begin(), clip.end(), [=](Vec2 p) { return p.x * x >= kEdge && p.y * y >= kEdge; });
    };
    return reaches(-1, -1) && reaches(1, -1) && reaches(-1, 1) && reaches(1, 1);
}

Renderer::Quad cornersOf(const Rect& r)
{
    return {{{r.x, r.y}, {r.right(), r.y}, {r.x, r.top()}, {r.right(), r.top()}}};
}

} // namespace

void Renderer::begin(Size visible, const PixelRect& viewport)
{
    m_visible = visible;
    m_viewport = viewport;
    // Scales points to a span of 2 and moves the origin to the bottom left: at a width of 800, 0
    // becomes -1, 400 becomes 0 and 800 becomes 1.
    m_toClip = {2 / visible.width, 0, 0, 2 / visible.height, -1, -1};
    m_stencil = Stencil::Test;
    m_stencilDepth = 0;
    m_clips.clear();
    m_collected.clear();
    m_batches.clear();
}

void Renderer::drawRect(const Transform& toWorld, const Rect& target, const Texture& texture, const Rect& source,
                        const Paint& paint)
{
    // Texture rows run down while the target runs up, so the source is turned over: y 10 with
    // height 20 becomes y 30 with height -20, and the target's bottom edge gets the lowest row.
    const Rect upright{source.x, source.top(), source.width, -source.height};
    drawQuad(toWorld, cornersOf(target), texture, cornersOf(upright), paint);
}

void Renderer::drawFrame(const Transform& toWorld, const Rect& target, const SpriteFrame& frame, const Paint& paint)
{
    if (!frame || frame.size.width <= 0 || frame.size.height <= 0)
        return;
    const float scaleX = target.width / frame.size.width;
    const float scaleY = target.height / frame.size.height;
    // Only the trimmed part is drawn, placed where it lay in the full frame. A frame 100 wide over
    // a target 200 wide has scale 2, so an offset of 10 moves it by 20.
    const Rect covered{target.x + frame.offset.x * scaleX, target.y + frame.offset.y * scaleY,
                       frame.source.width * scaleX, frame.source.height * scaleY};
    drawRect(toWorld, covered, *frame.texture, frame.source, paint);
}

void Renderer::fillRect(const Transform& toWorld, const Rect& target, Color color)
{
    drawRect(toWorld, target, *m_white, {0, 0, 1, 1}, {color});
}

void Renderer::drawQuad(const Transform& toWorld, const Quad& corners, const Texture& texture, const Quad& pixels,
                        const Paint& paint)
{
    if (paint.color.a == 0)
        return;
    const Transform toClip = m_toClip * toWorld;
    const Quad clip{toClip.apply(corners[0]), toClip.apply(corners[1]), toClip.apply(corners[2]),
                    toClip.apply(corners[3])};
    const std::uint64_t cells = cellsOf(clip);
    if (cells == 0)
        return;

    // With premultiplied colours, light that adds is colour without coverage, so it needs no batch of its own.
    Color color = premultiplied(paint.color);
    if (paint.additive)
        color.a = 0;

    // Stencil passes override the paint's program, and a program of the paint's own overrides
    // `grey`.
    const Program* program = m_stencil != Stencil::Test ? m_stencilProgram.get()
                             : paint.program            ? paint.program
                             : paint.grey               ? m_greyProgram.get()
                                                        : m_plainProgram.get();
    // A custom program may put out any alpha, so its quads always count as blended.
    const bool blended = !texture.isOpaque() || color.a != 255 || paint.program;
    const State state{&texture,  program,        blended,
                      m_stencil, m_stencilDepth, m_clips.empty() ? m_viewport : m_clips.back()};
    // What lies under an opaque backdrop, such as the table under its loading screen, need not be drawn.
    if (!blended && m_stencil == Stencil::Test && m_stencilDepth == 0 && m_clips.empty() && fillsScreen(clip)) {
        // With a clip or a stencil in force, earlier quads could still show around this one. Both
        // lists go together, since collected quads refer to batches by index.
        m_collected.clear();
        m_batches.clear();
    }
    Collected& quad = m_collected.emplace_back();
    quad.batch = batchFor(state, cells);
    // Marked after the batch is chosen, so that later quads see this one as an obstacle.
    m_batches[quad.batch].cells |= cells;
    ++m_batches[quad.batch].quadCount;

    const Size size = texture.size();
    for (std::size_t i = 0; i < 4; ++i)
        quad.vertices[i] = {clip[i], {pixels[i].x / size.width, pixels[i].y / size.height}, color};
}

std::size_t Renderer::batchFor(const State& state, std::uint64_t cells)
{
    // Joining an older batch draws this quad before all newer batches, which is harmless only
    // while none of them shares a cell with it. So the walk goes from the newest back and stops at
    // the first overlap. The state is compared first, because quads within one batch keep their
    // order and may overlap. A full batch is passed over if it lies elsewhere.
    for (std::size_t i = m_batches.size(); i-- > 0;) {
        if (m_batches[i].state == state && m_batches[i].quadCount < kMostQuadsInBatch)
            return i;
        if (m_batches[i].cells & cells)
            break;
    }
    m_batches.push_back({state});
    return m_batches.size() - 1;
}

void Renderer::end()
{
    // Each batch is filled from its end, which leaves `firstQuad` at its start.
    std::size_t quads = 0;
    // Puts each `firstQuad` just past its batch's last quad: counts of 3 and 2 give 3 and 5.
    for (Batch& batch : m_batches)
        batch.firstQuad = quads += batch.quadCount;
    m_vertices.resize(quads * 4);
    // Walking backwards keeps the drawing order within a batch. With those counts, the last quad
    // of the first batch lands in slot 2 and its first in slot 0, so the starts end up as 0 and 3.
    for (auto quad = m_collected.rbegin(); quad != m_collected.rend(); ++quad)
        std::copy_n(quad->vertices.begin(), 4, &m_vertices[--m_batches[quad->batch].firstQuad * 4]);
}

bool Renderer::mayShow(const Rect& world, float margin) const
{
    const PixelRect clip = m_clips.empty() ? m_viewport : m_clips.back();
    const float scale = pixelsPerPoint();
    // Turns the clip from window pixels back into points, the units of `world`.
    const Rect shown((clip.x - m_viewport.x) / scale, (clip.y - m_viewport.y) / scale, clip.width / scale,
                     clip.height / scale);
    return world.right() + margin >= shown.x && world.x - margin <= shown.right() && world.top() + margin >= shown.y &&
           world.y - margin <= shown.top();
}

void Renderer::pushClip(const Rect& world)
{
    const PixelRect outer = m_clips.empty() ? m_viewport : m_clips.back();
    // Converts to a whole pixel, held within the outer clip. At scale 2 and an outer clip from 0
    // to 100, points 10 to 80 become 20 to 160, cut to 20 to 100. The limit comes before the
    // rounding, so a huge value cannot overflow the int.
    const auto pixel = [scale = pixelsPerPoint()](float point, int origin, int least, int extent) {
        const float exact = static_cast<float>(origin) + point * scale;
        return exact > least ? static_cast<int>(std::lround(std::min<float>(exact, least + extent))) : least;
    };
    const int left = pixel(world.x, m_viewport.x, outer.x, outer.width);
    const int right = pixel(world.right(), m_viewport.x, outer.x, outer.width);
    const int bottom = pixel(world.y, m_viewport.y, outer.y, outer.height);
    const int top = pixel(world.top(), m_viewport.y, outer.y, outer.height);
    // A rectangle outside the outer clip gets zero extent but is still pushed, so that `popClip`
    // stays paired.
    m_clips.push_back({left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)});
}

void Renderer::popClip()
{
    // Needs an earlier `pushClip` that has not been popped yet.
    m_clips.pop_back();
}

void Renderer::setStencil(Stencil mode)
{
    // The depth changes on leaving a mode, so a mask's own quads carry the depth from before the
    // change. From depth 0, the mask after `Raise` has 0, the content after `Test` has 1, the mask
    // after `Lower` has 1, and the next `Test` is back at 0.
    if (m_stencil == Stencil::Raise)
        ++m_stencilDepth;
    else if (m_stencil == Stencil::Lower)
        --m_stencilDepth;
    m_stencil = mode;
}

} // namespace engine
