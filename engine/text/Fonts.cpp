/*
 * Turns characters into advances and into images packed on shared texture pages. Advances are
 * cached by character alone, glyphs by character, pixel size and outline. The fonts must be open
 * before a glyph is asked for. Cached glyphs hold plain pointers to the pages, so the two are
 * dropped together.
 */
#include "engine/text/Fonts.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/gfx/Surface.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace engine {
namespace {

constexpr const char* kFontFiles[] = {"fonts/main.ttf", "fonts/fallback.ttc"};
// Advances come in whole pixels, so a large size keeps the rounding small: one pixel is 0.002 of
// the font size.
constexpr int kMeasuringSize = 500;
constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 12;

/// The image's inked part with a clear border of one pixel, and where that part begins.
std::optional<Image> cropToInk(const Image& image, int& left, int& top)
{
    left = image.width;
    top = image.height;
    // The bounds start inside out. If no pixel has ink, right stays at -1.
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return std::nullopt;

    // Ink in columns 3 to 5 gives left = 2 and a width of 5 - 2 + 2 = 5, a clear column on either
    // side. Left may become -1, but only the inked part is read from the image.
    --left;
    --top;
    Image cropped(right - left + 2, bottom - top + 2);
    for (int y = top + 1; y <= bottom; ++y) {
        for (int x = left + 1; x <= right; ++x)
            cropped.at(x - left, y - top) = image.at(x, y);
    }
    return cropped;
}

} // namespace

Fonts& fonts()
{
    return immortal<Fonts>();
}

void Fonts::FontCloser::operator()(TTF_Font* font) const
{
    TTF_CloseFont(font);
}

bool Fonts::open(std::string& error)
{
    TTF_Init();
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        const std::string path = files::fullPath(kFontFiles[i]);
        for (auto* font : {&m_faces[i].measuring, &m_faces[i].drawing}) {
            font->reset(TTF_OpenFont(path.c_str(), kMeasuringSize));
            if (!*font) {
                error = "cannot open the font " + path;
                return false;
            }
            // Unhinted shapes are not fitted to the pixel grid, so an advance measured at one size
            // scales to the others.
            TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
        }
    }
    return true;
}

// The assignment closes the fonts, which has to happen while SDL_ttf is still running.
void Fonts::close()
{
    *this = {};
    if (TTF_WasInit())
        TTF_Quit();
}

const Fonts::Face& Fonts::faceOf(char32_t character) const
{
    return m_faces[TTF_GlyphIsProvided32(m_faces[0].measuring.get(), character) ? 0 : 1];
}

float Fonts::advance(char32_t character)
{
    // open fills this font last, so once it is there after a first open, the others are too.
    // Nothing is cached before that.
    if (!m_faces[1].drawing)
        return 0;
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(faceOf(character).measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

// The reference outlives later additions to the map, but not trim or close.
const Fonts::Glyph& Fonts::glyph(char32_t character, int pixels, int outline)
{
    // The character takes the low 32 bits, the outline the next 8 and the size those above, so an
    // outline must stay below 256.
    const std::uint64_t key = character | static_cast<std::uint64_t>(pixels << 8 | outline) << 32;
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    // A blank is cached as well, with no page, and is not rasterised again.
    if (isNew)
        entry->second = rasterise(character, pixels, outline);
    return entry->second;
}

Fonts::Glyph Fonts::rasterise(char32_t character, int pixels, int outline)
{
    TTF_Font* font = faceOf(character).drawing.get();
    // The ink is measured without the outline, which is then added by hand to penX and baseline.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixels);
    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(font, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // The surface starts at the pen and the ascent, or further out where the ink does.
    const int penX = std::max(-inkLeft, 0) + outline;
    const int baseline = std::max(TTF_FontAscent(font), inkTop) + outline;
    TTF_SetFontOutline(font, outline);

    const auto whole = toImage(Surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})));
    int left = 0;
    int top = 0;
    const auto ink = whole ? cropToInk(*whole, left, top) : std::nullopt;
    if (!ink)
        return {};
    Glyph glyph = store(*ink);
    // Image rows count down and the box counts up: with baseline 35, top 9 and height 20, the box
    // starts 6 above the baseline.
    glyph.box = Rect(left - penX, baseline - top - ink->height, ink->width, ink->height);
    return glyph;
}

Fonts::Glyph Fonts::store(const Image& image)
{
    // Images fill a shelf from left to right, and the tallest sets where the next shelf starts. At
    // x = 1000 an image 30 wide no longer fits, so it opens a new one.
    if (m_shelfX + image.width > kPageSize) {
        m_shelfY += std::exchange(m_shelfHeight, 0);
        m_shelfX = 0;
    }
    // Tested after the wrap, which may just have moved the shelf down.
    if (m_pages.empty() || m_shelfY + image.height > kPageSize) {
        m_pages.push_back(makeRef<Texture>(Image(kPageSize, kPageSize)));
        m_shelfX = m_shelfY = m_shelfHeight = 0;
    }
    m_pages.back()->update(m_shelfX, m_shelfY, image);
    const Glyph glyph{m_pages.back(), Rect(m_shelfX, m_shelfY, image.width, image.height), {}};
    m_shelfX += image.width;
    m_shelfHeight = std::max(m_shelfHeight, image.height);
    return glyph;
}

void Fonts::trim()
{
    if (m_pages.size() <= kMostPages)
        return;
    // The shelf position can stay as it is, since store resets it when there is no page.
    m_glyphs.clear();
    m_pages.clear();
}

} // namespace engine
