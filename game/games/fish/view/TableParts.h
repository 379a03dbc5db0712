// What the playing layers ask about the table again and again. Nothing is remembered between calls, since layers come
// and go with the scene and the map.
#pragma once

#include "game/games/fish/view/Fish_ViewManage.h"

namespace fish {

/// The layer that a fish or prop swims on: during a map slide that may be the outgoing one. For an unknown id the
/// current one, and null while the scene has none.
FishLayer* layerOfFish(int fishId);
FishLayer* layerOfProp(int propId);
/// A fish's world position; (0, 0) when it is gone, which a shot that is under way must expect.
engine::Vec2 whereIsFish(int fishId);

/// Whether this client plays the seat for a robot.
bool isRobotSeat(enCannonBack_ID seat);

} // namespace fish
