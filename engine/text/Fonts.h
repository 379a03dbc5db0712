#pragma once

#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"

#include <array>
#include <memory>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

/// The game's two faces, a Latin one and a fallback, and the pages that their glyphs are rasterised into; one for the
/// process. All labels draw from the same pages, so text batches like sprites.
class Fonts {
public:
    /// Both as shares of the font size.
    static constexpr float kAscent = 0.98f;
    static constexpr float kLineHeight = 1.25f;

    /// A rasterised character. `box` is in pixels from the pen; a blank has no page.
    struct Glyph {
        const Texture* page = nullptr;
        Rect source;
        Rect box;
    };

    /// On failure `error` names the file.
    bool open(std::string& error);
    void close();

    /// How far the character moves the pen, as a share of the font size.
    float advance(char32_t character);
    /// With an outline, the glyph is that much fatter all round.
    const Glyph& glyph(char32_t character, int pixels, int outline);
    /// Starts the pages anew once endless different text has filled too many. Only between frames.
    void trim();

private:
    struct FontCloser {
        void operator()(_TTF_Font* font) const;
    };
    /// A face is open twice, since changing a font's size empties its caches.
    struct Face {
        std::unique_ptr<_TTF_Font, FontCloser> measuring;
        std::unique_ptr<_TTF_Font, FontCloser> drawing;
    };

    const Face& faceOf(char32_t character) const;
    Glyph rasterise(char32_t character, int pixels, int outline);
    Glyph store(const Image& image);

    std::array<Face, 2> m_faces;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    std::vector<Ref<Texture>> m_pages;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
};

Fonts& fonts();

} // namespace engine
