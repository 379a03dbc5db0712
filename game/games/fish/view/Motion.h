// The geometry and the little actions that fish, cannons and bullets share. A heading is in degrees clockwise from up.
#pragma once

#include "engine/scene/Sprite.h"
#include "game/tools/NodeFunc.h"

namespace fish {

/// From 0 up to 360.
float headingTo(engine::Vec2 from, engine::Vec2 to);
/// The step of length 1 along a heading; exact for the four right angles.
engine::Vec2 directionOf(float heading);
/// The rotation that points a fish or bullet, drawn facing right, along a heading.
constexpr float rotationFor(float heading)
{
    return heading - 90;
}

/// Where a ray from inside the area leaves it: exactly on an edge.
engine::Vec2 exitPoint(engine::Vec2 from, engine::Vec2 direction, engine::Size area);
/// The direction after a bounce at `point`, mirrored in each edge that it runs into there.
engine::Vec2 bounced(engine::Vec2 point, engine::Vec2 direction, engine::Size area);

/// Whether a fish at that world position can be aimed at. (0, 0) stands for a fish that is gone.
bool isOnScreen(engine::Vec2 worldPosition);

engine::Action spinForever(float secondsPerTurn);
/// A sprite that plays "<prefix>1.png" and on and then removes itself. Null, and logged, when a picture is missing.
engine::Ref<engine::Sprite> passingEffect(const char* prefix, int frameCount, float frameSeconds,
                                          tools::PictureSource source = tools::PictureSource::Files, int loops = 1,
                                          std::function<void()> then = {});
/// The same for pictures that were looked up before; null for none.
engine::Ref<engine::Sprite> passingEffect(const tools::FrameStrip* strip, std::function<void()> then = {});
engine::Ref<engine::Sprite> lastingEffect(const char* prefix, int frameCount, float frameSeconds,
                                          tools::PictureSource source = tools::PictureSource::Files);
engine::Ref<engine::Sprite> lastingEffect(const tools::FrameStrip* strip);

} // namespace fish
