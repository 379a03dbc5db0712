/*
 * Breaks UTF-8 text into lines and places each character from the fonts' advances. TextLayout::set
 * walks the lines twice: first to count and measure them, which settles the shrink, the size and
 * the line step, then to place the glyphs. Both walks break lines at the unshrunk font size, so
 * they see the same lines. Heights count up from the bottom, so lines step down from the top.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Utf8.h"
#include "engine/text/Fonts.h"

#include <algorithm>

namespace engine {
namespace {

/// The bytes of one line, and where the next begins: past the end of the text after the last.
struct Line {
    std::string_view text;
    std::size_t next;
};

float advanceOf(char32_t character, float fontSize)
{
    return character < ' ' ? 0 : fonts().advance(character) * fontSize;
}

bool isIdeograph(char32_t character)
{
    // Kana and Hangul lie in this range too and break like Chinese. The replacement character for
    // broken bytes does not.
    return character >= 0x2E80 && character != 0xFFFD;
}

Line lineAt(std::string_view text, std::size_t start, float fontSize, float limit)
{
    const auto upTo = [&](std::size_t end, std::size_t next) { return Line{text.substr(start, end - start), next}; };
    std::optional<Line> lastBreak;
    float width = 0;
    for (std::size_t position = start; position < text.size();) {
        const std::size_t before = position;
        const char32_t character = utf8::next(text, position);
        if (character == '\n')
            return upTo(before, position);
        // The space is left out of both lines. It is noted before the width test, so a space that
        // itself overflows still serves as the break.
        if (character == ' ')
            lastBreak = upTo(before, position);
        else if (isIdeograph(character) && before > start)
            lastBreak = upTo(before, before);

        width += advanceOf(character, fontSize);
        // With advances of 10 and a limit of 45, "abc def" overflows at the d and breaks at the
        // space. The first character stays even when it is too wide, so each line makes progress.
        if (limit > 0 && width > limit && before > start)
            return lastBreak.value_or(upTo(before, before));
        // A break after the character counts only once the character has fitted.
        if (isIdeograph(character))
            lastBreak = upTo(position, position);
    }
    // One past the end stops the caller's loop. A text that ends in "\n" stops at its size instead
    // and so gets one more, empty line.
    return upTo(text.size(), text.size() + 1);
}

/// How much of the spare room lies before the text: none, half or all.
template <class Alignment>
float leadingShare(Alignment alignment)
{
    // Relies on both enums listing their values in this order: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

float textWidth(std::string_view text, float fontSize)
{
    float width = 0;
    for (std::size_t position = 0; position < text.size();)
        width += advanceOf(utf8::next(text, position), fontSize);
    return width;
}

float lineHeight(float fontSize)
{
    return std::ceil(fontSize * Fonts::kLineHeight);
}

void TextLayout::set(std::string_view text, const TextFormat& format)
{
    const Size box = format.dimensions;
    const auto forEachLine = [&](float fontSize, auto visit) {
        int count = 0;
        for (std::size_t start = 0; start <= text.size(); ++count) {
            // The first line is kept however low the box. At a line height of 30, a box of 60
            // holds two lines and the third is dropped.
            if (count > 0 && box.height > 0 && static_cast<float>(count + 1) * lineHeight(fontSize) > box.height + 1)
                break;
            // With a greatest width, the text shrinks instead of wrapping.
            const Line line = lineAt(text, start, fontSize, format.maxWidth > 0 ? 0 : box.width);
            visit(line.text);
            start = line.next;
        }
        return count;
    };

    float widest = 0;
    const int lineCount = forEachLine(
        format.fontSize, [&](std::string_view line) { widest = std::max(widest, textWidth(line, format.fontSize)); });
    // A widest line of 200 with room for 150 gives 0.75, so size 24 becomes 18.
    shrink = format.maxWidth > 0 && widest > format.maxWidth ? format.maxWidth / widest : 1;
    const float fontSize = format.fontSize * shrink;
    const float step = lineHeight(fontSize);
    const float blockHeight = step * static_cast<float>(lineCount);
    // The 0.01 keeps float noise from adding a whole point: 100.005 stays 100.
    size = {box.width > 0 ? box.width : std::ceil(widest * shrink - 0.01f), box.height > 0 ? box.height
                                                                            : text.empty() ? 0
                                                                                           : blockHeight};

    glyphs.clear();
    // A block of 60 centred in a height of 100 starts at 80.
    float top = size.height - (size.height - blockHeight) * leadingShare(format.verticalAlign);
    forEachLine(format.fontSize, [&](std::string_view line) {
        Vec2 pen{(size.width - textWidth(line, fontSize)) * leadingShare(format.align),
                 top - fontSize * Fonts::kAscent};
        for (std::size_t position = 0; position < line.size();) {
            const char32_t character = utf8::next(line, position);
            if (character > ' ')
                glyphs.push_back({character, pen});
            pen.x += advanceOf(character, fontSize);
        }
        top -= step;
        // Taken after the step down, so it marks the last line's lower edge, not its baseline.
        end = {pen.x, top};
    });
}

} // namespace engine
