// The renderer's first half: collecting a frame's quads into batches.
#include "engine/gfx/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

bool isOffScreen(const Renderer::Quad& clip)
{
    const auto all = [&clip](auto outside) { return std::all_of(clip.begin(), clip.end(), outside); };
    return all([](Vec2 p) { return p.x < -1; }) || all([](Vec2 p) { return p.x > 1; }) ||
           all([](Vec2 p) { return p.y < -1; }) || all([](Vec2 p) { return p.y > 1; });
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
    m_toClip = {2 / visible.width, 0, 0, 2 / visible.height, -1, -1};
    m_stencil = Stencil::Test;
    m_stencilDepth = 0;
    m_clips.clear();
    m_vertices.clear();
    m_batches.clear();
}

void Renderer::drawRect(const Transform& toWorld, const Rect& target, const Texture& texture, const Rect& source,
                        const Paint& paint)
{
    const Rect upright{source.x, source.top(), source.width, -source.height};
    drawQuad(toWorld, cornersOf(target), texture, cornersOf(upright), paint);
}

void Renderer::drawFrame(const Transform& toWorld, const Rect& target, const SpriteFrame& frame, const Paint& paint)
{
    if (!frame || frame.size.width <= 0 || frame.size.height <= 0)
        return;
    const float scaleX = target.width / frame.size.width;
    const float scaleY = target.height / frame.size.height;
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
    if (isOffScreen(clip))
        return;

    // With premultiplied colours, light that adds is colour without coverage, so it needs no batch of its own.
    Color color = premultiplied(paint.color);
    if (paint.additive)
        color.a = 0;

    const Program* program = m_stencil != Stencil::Test ? m_stencilProgram.get()
                             : paint.program            ? paint.program
                             : paint.grey               ? m_greyProgram.get()
                                                        : m_plainProgram.get();
    const bool blended = !texture.isOpaque() || color.a != 255 || paint.program;
    const State state{&texture,  program,        blended,
                      m_stencil, m_stencilDepth, m_clips.empty() ? m_viewport : m_clips.back()};
    if (m_batches.empty() || m_batches.back().state != state || m_batches.back().quadCount == kMostQuadsInBatch)
        m_batches.push_back({state, m_vertices.size() / 4, 0});
    ++m_batches.back().quadCount;

    const Size size = texture.size();
    for (std::size_t i = 0; i < 4; ++i)
        m_vertices.push_back({clip[i], {pixels[i].x / size.width, pixels[i].y / size.height}, color});
}

bool Renderer::mayShow(const Rect& world, float margin) const
{
    const PixelRect clip = m_clips.empty() ? m_viewport : m_clips.back();
    const float scale = pixelsPerPoint();
    const Rect shown((clip.x - m_viewport.x) / scale, (clip.y - m_viewport.y) / scale, clip.width / scale,
                     clip.height / scale);
    return world.right() + margin >= shown.x && world.x - margin <= shown.right() && world.top() + margin >= shown.y &&
           world.y - margin <= shown.top();
}

void Renderer::pushClip(const Rect& world)
{
    const PixelRect outer = m_clips.empty() ? m_viewport : m_clips.back();
    const auto pixel = [scale = pixelsPerPoint()](float point, int origin, int least, int extent) {
        const float exact = static_cast<float>(origin) + point * scale;
        return exact > least ? static_cast<int>(std::lround(std::min<float>(exact, least + extent))) : least;
    };
    const int left = pixel(world.x, m_viewport.x, outer.x, outer.width);
    const int right = pixel(world.right(), m_viewport.x, outer.x, outer.width);
    const int bottom = pixel(world.y, m_viewport.y, outer.y, outer.height);
    const int top = pixel(world.top(), m_viewport.y, outer.y, outer.height);
    m_clips.push_back({left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)});
}

void Renderer::popClip()
{
    m_clips.pop_back();
}

void Renderer::setStencil(Stencil mode)
{
    if (m_stencil == Stencil::Raise)
        ++m_stencilDepth;
    else if (m_stencil == Stencil::Lower)
        --m_stencilDepth;
    m_stencil = mode;
}

} // namespace engine
