// Faces inside chat texts. "<e>" and four digits stand for a picture of the emoji list, which the lobby reads and hands
// to whatever shows such texts.
#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace tools::ui {

struct Emoji {
    int m_id = 0;
    std::string m_path; ///< of its picture
};
/// The ids rise with the position: an id's entry is at (id mod 1000) - 1.
using EmojiList = std::vector<Emoji>;

/// A stretch of text, maybe empty, and the face after it.
struct EmojiRun {
    std::string_view text;
    const Emoji* emoji = nullptr;
};

/// The last run, and only that, has no face. A tag that names no entry of the list stays in the text.
std::vector<EmojiRun> splitAtEmoji(std::string_view text, const EmojiList& emojis);

/// The face at the size it has in a line of text. Null when its picture is missing.
engine::Ref<engine::Node> makeInlineEmoji(const Emoji& emoji);

} // namespace tools::ui
