// Reading a text that is shown in pieces, such as a conversation in a rich-text view.
#pragma once

#include "game/tools/ui/RichTextUI.h"
#include "tests/e2e/harness/Screen.h"

#include <numeric>

namespace e2e {

/// All that the node shows, with nothing between the pieces or the lines.
inline std::string joinedText(engine::Node& node)
{
    if (auto* richText = dynamic_cast<RichTextUI*>(&node))
        richText->formatText();
    const std::vector<std::string> pieces = shownTexts(&node);
    return std::accumulate(pieces.begin(), pieces.end(), std::string());
}

} // namespace e2e
