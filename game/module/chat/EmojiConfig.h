// The faces and the ready-made phrases of the chat boxes. The lobby's and the table's chat modules each hold a copy.
#pragma once

#include <string>
#include <vector>

struct EmojiConfig {
    /// A chat text holds it as "<e>" and the id.
    struct Face {
        int id = 0;
        std::string path;
    };
    struct Phrase {
        int id = 0;
        std::string content;
    };

    /// Appends what FriendsChat/emoji/emoji.xml lists. A fault is logged, and what was read before it stays.
    bool read();

    std::vector<Face> faces;
    std::vector<Phrase> phrases;
};
