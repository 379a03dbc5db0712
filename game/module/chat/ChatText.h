// Chat text as the player types it and as it is shown: with face tokens in it, and, on the private tab, with the
// receiver's nickname in front.
#pragma once

#include "engine/base/Geometry.h"
#include "game/tools/ui/Emoji.h"

class RichTextUI;

namespace social {

std::string faceToken(int faceId);
/// Removes the face at the end of the text, or else its last character.
void eraseLast(std::string& text, const tools::ui::EmojiList& faces);

/// What the input line starts with while it is addressed to that friend.
std::string addressTo(const std::string& nickName);
/// The message in a line that is addressed to that friend, or that the player began with any "@name:".
std::string withoutAddress(const std::string& line, const std::string& nickName);

/// Appends the text to the view, with pictures in the place of its face tokens.
void appendWithFaces(RichTextUI& view, std::string_view text, const tools::ui::EmojiList& faces, engine::Color color,
                     float fontSize);

} // namespace social
