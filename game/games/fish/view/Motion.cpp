/*
 * Holds the geometry of moving things and the sprites of short effects. Headings are in degrees
 * clockwise from straight up, so directionOf(90) is (1, 0); its unit vectors suit exitPoint() and
 * bounced().
 */
#include "game/games/fish/view/Motion.h"

#include "engine/app/Director.h"
#include "game/tools/BaseFunc.h"

#include <algorithm>
#include <limits>

namespace fish {

using namespace engine;

float headingTo(Vec2 from, Vec2 to)
{
    const float angle = tools::CalAngleA(from.x, from.y, to.x, to.y);
    // Brings -90 to 270. The fmod matters for a tiny negative angle, where adding 360 rounds to
    // 360 itself and must become 0.
    return angle < 0 ? std::fmod(angle + 360, 360.0f) : angle;
}

Vec2 directionOf(float heading)
{
    // The cosine of 90 degrees comes out as a tiny non-zero float. Snapping it to 0 lets
    // exitPoint() recognise a motion along one axis.
    const auto snapped = [](float value) { return std::abs(value) < 1e-6f ? 0 : value; };
    const float angle = radians(std::fmod(heading, 360.0f));
    return {snapped(std::sin(angle)), snapped(std::cos(angle))};
}

Vec2 exitPoint(Vec2 from, Vec2 direction, Size area)
{
    constexpr float kNever = std::numeric_limits<float>::infinity();
    // Takes the two edges ahead and keeps the nearer. From (100, 100) along (0.6, 0.8) in 800 by
    // 600, the side is about 1167 away and the top 625, giving (475, 600). The start must lie
    // inside the area and the direction must not be zero.
    const Vec2 corner(direction.x > 0 ? area.width : 0, direction.y > 0 ? area.height : 0);
    const float toSide = direction.x == 0 ? kNever : (corner.x - from.x) / direction.x;
    const float toTopOrBottom = direction.y == 0 ? kNever : (corner.y - from.y) / direction.y;
    if (toSide < toTopOrBottom)
        return {corner.x, std::clamp(from.y + direction.y * toSide, 0.0f, area.height)};
    return {std::clamp(from.x + direction.x * toTopOrBottom, 0.0f, area.width), corner.y};
}

Vec2 bounced(Vec2 point, Vec2 direction, Size area)
{
    // Sets the sign by the edge instead of flipping it, so a point still outside on the next call
    // keeps heading inward: at -2, -0.5 becomes 0.5 and then stays so.
    const auto mirrored = [](float at, float along, float extent) {
        return at <= 0 ? std::abs(along) : at >= extent ? -std::abs(along) : along;
    };
    return {mirrored(point.x, direction.x, area.width), mirrored(point.y, direction.y, area.height)};
}

bool isOnScreen(Vec2 worldPosition)
{
    // The exact origin counts as off the screen, before the rectangle is asked.
    return worldPosition != Vec2() && Rect({}, visibleSize()).contains(worldPosition);
}

Action spinForever(float secondsPerTurn)
{
    return act::forever(act::rotateBy(secondsPerTurn, 360));
}

namespace {

std::function<void(Sprite*)> removingSelf(std::function<void()> then)
{
    return [then = std::move(then)](Sprite* sprite) {
        // Removal comes first, so `then` runs with the effect already out of its parent.
        sprite->removeFromParent();
        if (then)
            then();
    };
}

} // namespace

Ref<Sprite> passingEffect(const char* prefix, int frameCount, float frameSeconds, tools::PictureSource source,
                          int loops, std::function<void()> then)
{
    return tools::CreateAnimation(prefix, frameCount, frameSeconds, loops, removingSelf(std::move(then)), source);
}

Ref<Sprite> passingEffect(const tools::FrameStrip* strip, std::function<void()> then)
{
    // A null strip gives a null sprite, and `then` is not called.
    return strip ? tools::CreateAnimation(*strip, 1, removingSelf(std::move(then))) : nullptr;
}

Ref<Sprite> lastingEffect(const char* prefix, int frameCount, float frameSeconds, tools::PictureSource source)
{
    return tools::CreateAnimation(prefix, frameCount, frameSeconds, tools::kLoopForever, {}, source);
}

Ref<Sprite> lastingEffect(const tools::FrameStrip* strip)
{
    return strip ? tools::CreateAnimation(*strip, tools::kLoopForever, {}) : nullptr;
}

} // namespace fish
