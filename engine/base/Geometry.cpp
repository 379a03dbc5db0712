/*
 * Works out bounding boxes and inverses of affine maps.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 center = apply(rect.center());
    // Absolute values keep the extents positive however the axes turn: with a = d = 0, b = -1, c =
    // 1, a 4 by 2 rectangle becomes 2 by 4.
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {center - size.center(), size};
}

Transform Transform::inverse() const
{
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f)
        return {0, 0, 0, 0, -1e9f, -1e9f};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace engine
