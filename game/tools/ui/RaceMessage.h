// The notice bar of the lobby and the table: queued notices run through it from right to left, one after another. Its
// position is the centre of the bar. The screen that shows it owns it.
#pragma once

#include "engine/scene/Node.h"
#include "game/tools/ui/Emoji.h"

#include <deque>

namespace tools::ui {

/// One coloured segment of a notice; the text may hold emoji tags.
struct RaceMessageItem {
    RaceMessageItem(std::string segmentText, engine::Color segmentColor)
        : color(segmentColor), text(std::move(segmentText))
    {}

    engine::Color color;
    std::string text;
};

struct RACE_MSG_TYPE {
    std::vector<RaceMessageItem> items;
    int repeatCount = 1; ///< 1 or less shows it once.
};

class RaceMessage : public engine::Node {
public:
    static constexpr int kClipTag = 111;
    static constexpr int kBackgroundTag = 110; ///< in the clipping node

    static engine::Ref<RaceMessage> create(const std::string& stencil, const std::string& background,
                                           EmojiList emojis = {});
    bool init(const std::string& stencil, const std::string& background, EmojiList emojis);

    /// Whether the bar hides while it has nothing to show.
    void setNoMsgEnsconce(bool hideWhenEmpty);
    void addRaceMessage(const RACE_MSG_TYPE& notice);

private:
    bool isIdle() const { return m_background->children().empty(); }
    void _showNewRaceMsg();
    void _raceMsgOver();

    std::deque<RACE_MSG_TYPE> m_queue;
    EmojiList m_emojis;
    engine::Node* m_clip = nullptr;
    engine::Node* m_background = nullptr;
    bool m_hideWhenEmpty = false;
};

} // namespace tools::ui
