/*
 * Cuts a text into runs at its emoji tags and makes the small pictures for them. A tag's digits
 * are turned into a list position by arithmetic instead of a search, which relies on the order of
 * the list. The runs only view the text and point into the list, so both must outlive them.
 */
#include "game/tools/ui/Emoji.h"

#include "engine/scene/Sprite.h"

namespace tools::ui {
namespace {

constexpr std::string_view kTagStart = "<e>";
constexpr std::size_t kIdDigits = 4;
constexpr float kInlineScale = 0.6f;

/// The entry that `digits` name, or null.
const Emoji* findEmoji(std::string_view digits, const EmojiList& emojis)
{
    if (emojis.empty() || digits.size() != kIdDigits || digits.find_first_not_of("0123456789") != digits.npos)
        return nullptr;
    const int id = std::stoi(std::string(digits));
    // In a list with the ids 1001 to 1020, "1005" gives position 4. "2005" gives 4 as well, so the
    // id must also lie between the first and the last.
    const int position = id % 1000 - 1;
    const bool known =
        id >= emojis.front().m_id && id <= emojis.back().m_id && position >= 0 && position < std::ssize(emojis);
    return known ? &emojis[position] : nullptr;
}

} // namespace

std::vector<EmojiRun> splitAtEmoji(std::string_view text, const EmojiList& emojis)
{
    std::vector<EmojiRun> runs;
    std::size_t runStart = 0;
    for (std::size_t tag = text.find(kTagStart); tag != text.npos; tag = text.find(kTagStart, tag + 1)) {
        // An unknown tag leaves the start of the run where it was, so its characters become part
        // of the next run.
        if (const Emoji* emoji = findEmoji(text.substr(tag + kTagStart.size(), kIdDigits), emojis)) {
            runs.push_back({text.substr(runStart, tag - runStart), emoji});
            runStart = tag + kTagStart.size() + kIdDigits;
        }
    }
    runs.push_back({text.substr(runStart)});
    return runs;
}

engine::Ref<engine::Node> makeInlineEmoji(const Emoji& emoji)
{
    const engine::Ref<engine::Sprite> face = engine::Sprite::create(emoji.m_path);
    if (face) {
        face->setScale(kInlineScale);
        face->setSize(face->size() * kInlineScale);
    }
    return face;
}

} // namespace tools::ui
