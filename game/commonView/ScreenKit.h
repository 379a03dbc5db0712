// Pieces that the lobby's screens and the table's have in common.
#pragma once

#include "engine/scene/Node.h"
#include "game/tools/Check.h"

#include <string>

namespace screen_kit {

/// Adds the scrolling notice bar to the screen, hidden while it has nothing to show, and from then on queues every
/// "event_addRaseMessage" on it.
void addNoticeBar(engine::Node& screen, engine::Vec2 position, int tag, int zOrder = 0);

/// Moves the look of the open tab from one button of the layout, if there is one, to another. False, and logged
/// under `name`, when the new one is missing.
bool selectTab(const engine::Node* layout, int oldTag, int newTag, const char* name,
               tools::Site site = tools::Site::here());

/// Stops the music, and loops this one unless the player wants silence.
void restartMusic(const std::string& path);

} // namespace screen_kit
