#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

// The engine's plain values. Lengths are design points, y is up, and angles are degrees clockwise.
namespace engine {

constexpr float radians(float degrees)
{
    return degrees * (std::numbers::pi_v<float> / 180);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double px, double py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(double w, double h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(double px, double py, double w, double h) : Rect({px, py}, {w, h}) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

/// The channel `progress` of the way from one value to another, kept inside its range.
constexpr std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float progress)
{
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * progress + 0.5f;
    return value >= 255 ? 255 : value > 0 ? static_cast<std::uint8_t>(value) : 0;
}

constexpr Color mixColor(Color from, Color to, float progress)
{
    return {mixChannel(from.r, to.r, progress), mixChannel(from.g, to.g, progress), mixChannel(from.b, to.b, progress),
            mixChannel(from.a, to.a, progress)};
}

constexpr Color premultiplied(Color color)
{
    return {static_cast<std::uint8_t>((color.r * color.a + 127) / 255),
            static_cast<std::uint8_t>((color.g * color.a + 127) / 255),
            static_cast<std::uint8_t>((color.b * color.a + 127) / 255), color.a};
}

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Vec2 kCenter{0.5, 0.5};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// For a map that flattens the plane, one that sends every point far away, so that nothing is hit.
    Transform inverse() const;
};

} // namespace engine
