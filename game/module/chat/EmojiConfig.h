// The faces and the ready-made phrases of the chat boxes. The lobby's and the table's chat modules each hold a copy.
#pragma once

#include "game/tools/ui/Emoji.h"

#include <string>
#include <vector>

struct EmojiConfig {
    struct Phrase {
        int id = 0;
        std::string content;
    };

    /// Appends what FriendsChat/emoji/emoji.xml lists. A fault is logged, and what was read before it stays.
    bool read();

    tools::ui::EmojiList faces;
    std::vector<Phrase> phrases;
};
