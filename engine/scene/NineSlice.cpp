/*
 * Stretches a picture over the node's size by cutting both the target and the source into a grid
 * of three by three. The same insets cut both, so a corner is drawn at its own size until the
 * target becomes too small. Where a grid is not needed or cannot be used, the frame is drawn in
 * one piece.
 */
#include "engine/scene/NineSlice.h"

#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

/// The four lines that cut a length into border, middle and border.
std::array<float, 4> cuts(float length, float first, float last)
{
    // With borders of 30 and 30, a length of 100 gives 0, 30, 70, 100. A length of 40 scales them
    // by 2/3 and gives 0, 20, 20, 40, which leaves no middle.
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

} // namespace

Ref<NineSlice> NineSlice::create(const std::string& picture)
{
    Ref<NineSlice> slice = makeRef<NineSlice>();
    return slice->setPicture(picture) ? slice : nullptr;
}

Ref<NineSlice> NineSlice::create(const std::string& picture, Size size)
{
    Ref<NineSlice> slice = create(picture);
    if (slice)
        slice->setSize(size);
    return slice;
}

void NineSlice::draw(Renderer& renderer, const DrawState& state)
{
    if (!frame() || width() <= 0 || height() <= 0)
        return;
    const Transform toWorld = flipped(state.toWorld, size());
    const Rect& source = frame().source;
    if (size() == frame().size || source.size() != frame().size) {
        renderer.drawFrame(toWorld, Rect({}, size()), frame(), paint(state));
        return;
    }

    const Vec2 third{std::floor(source.width / 3), std::floor(source.height / 3)};
    const Insets insets = m_insets.value_or(Insets{third.x, third.y, third.x, third.y});
    const auto x = cuts(width(), insets.left, insets.right);
    const auto y = cuts(height(), insets.bottom, insets.top);
    const auto u = cuts(source.width, insets.left, insets.right);
    const auto v = cuts(source.height, insets.bottom, insets.top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect target{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            // The cuts count up from the bottom but the source counts down from its top edge. With
            // a source y of 0, a height of 30 and cuts 0, 10, 20, 30, row 0 takes y 20 to 30.
            const Rect part{source.x + u[column], source.top() - v[row + 1], u[column + 1] - u[column],
                            v[row + 1] - v[row]};
            if (target.width > 0 && target.height > 0)
                renderer.drawRect(toWorld, target, *frame().texture, part, paint(state));
        }
    }
}

} // namespace engine
