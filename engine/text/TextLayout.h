#pragma once

#include "engine/base/Geometry.h"

#include <string_view>
#include <vector>

namespace engine {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    float fontSize = 24;
    Size dimensions;
    float maxWidth = 0;
    Align align = Align::Left;
    VAlign verticalAlign = VAlign::Top;
};

/// A text broken into lines, with the place of each character. Making one rasterises nothing.
struct TextLayout {
    struct Glyph {
        char32_t character;
        Vec2 pen; ///< on the baseline
    };

    std::vector<Glyph> glyphs;
    Size size;
    Vec2 end;
    /// Below 1 when the text was shrunk to its greatest width.
    float shrink = 1;

    /// Lines break at "\n", and when too wide at a space, beside a Chinese character or, failing that, anywhere.
    void set(std::string_view text, const TextFormat& format);
};

/// The width of a text on one line.
float textWidth(std::string_view text, float fontSize);
float lineHeight(float fontSize);

} // namespace engine
