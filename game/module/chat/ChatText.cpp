/*
 * Writes, edits and draws chat text in which a face is a token, "<e>" and its id. faceToken makes
 * the tokens, and splitAtEmoji finds them again for eraseLast and appendWithFaces. addressTo and
 * withoutAddress are a like pair for the receiver's name.
 */
#include "game/module/chat/ChatText.h"

#include "engine/base/Utf8.h"
#include "game/tools/ui/RichTextUI.h"

namespace social {

using tools::ui::EmojiList;
using tools::ui::EmojiRun;

namespace {
constexpr std::string_view kTokenStart = "<e>";
}

std::string faceToken(int faceId)
{
    return std::string(kTokenStart) + std::to_string(faceId);
}

void eraseLast(std::string& text, const EmojiList& faces)
{
    const std::vector<EmojiRun> runs = splitAtEmoji(text, faces);
    // A text that ends in a face has a last run without text: "hi<e>1003" gives "hi" with the
    // face, then an empty run, and is cut back to "hi".
    if (runs.size() > 1 && runs.back().text.empty())
        text.erase(text.rfind(kTokenStart));
    else
        engine::utf8::popBack(text);
}

std::string addressTo(const std::string& nickName)
{
    return "@" + nickName + ":";
}

// Tries the known nickname first: for "A:B" the line "@A:B:hi" gives "hi", where a cut at the
// first colon would leave "B:hi".
std::string withoutAddress(const std::string& line, const std::string& nickName)
{
    // The nickname may itself hold a colon.
    if (const std::string address = addressTo(nickName); line.starts_with(address))
        return line.substr(address.size());
    const std::size_t colon = line.find(':');
    const bool isAddressed = line.find('@') != line.npos && colon != line.npos && colon != 0;
    return isAddressed ? line.substr(colon + 1) : line;
}

void appendWithFaces(RichTextUI& view, std::string_view text, const EmojiList& faces, engine::Color color,
                     float fontSize)
{
    for (const EmojiRun& run : splitAtEmoji(text, faces)) {
        view.insertElement(RichItemText::create(0, color, 255, std::string(run.text), fontSize));
        if (const engine::Ref<engine::Node> face = run.emoji ? makeInlineEmoji(*run.emoji) : nullptr)
            view.insertElement(RichItemCustom::create(0, color, 255, face));
    }
}

} // namespace social
