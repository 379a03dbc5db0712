/*
 * Keeps a text layout up to date with the text and format, and draws its glyphs from font pages.
 * Setters that affect the layout rerun it at once; the raster size is chosen when drawing, from
 * the shrunken font size and the screen's density.
 */
#include "engine/scene/Label.h"

#include "engine/gfx/Renderer.h"
#include "engine/text/Fonts.h"

#include <algorithm>

namespace engine {
namespace {

/// Glyphs are rasterised larger than they show, which keeps them even wherever they fall between pixels, and in a
/// ladder of sizes, so that labels of nearly one size share them.
int rasterSize(float fontSize, float pixelsPerPoint)
{
    const float wanted = std::clamp(fontSize * std::max(1.6f, pixelsPerPoint), 8.0f, 256.0f);
    // Rounds up to the next quarter power of two: 32 stays 32, while 33 becomes 38, which also
    // serves the sizes between.
    return static_cast<int>(std::lround(std::exp2(std::ceil(std::log2(wanted) * 4) / 4)));
}

} // namespace

Ref<Label> Label::create(std::string_view text, float fontSize)
{
    Ref<Label> label = makeRef<Label>();
    label->m_format.fontSize = fontSize;
    label->setText(text);
    return label;
}

Label::Label()
{
    setAnchor(kCenter);
}

void Label::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Label::setFontSize(float fontSize)
{
    m_format.fontSize = fontSize;
    layOut();
}

void Label::setDimensions(Size dimensions)
{
    m_format.dimensions = dimensions;
    layOut();
}

void Label::setAlignment(Align horizontal, VAlign vertical)
{
    m_format.align = horizontal;
    m_format.verticalAlign = vertical;
    layOut();
}

void Label::setMaxWidth(float width)
{
    m_format.maxWidth = width;
    layOut();
}

void Label::setOutline(Color color, float width)
{
    // No new layout, as the outline does not count toward the size.
    m_outlineColor = color;
    m_outlineWidth = width;
}

void Label::layOut()
{
    m_layout.set(m_text, m_format);
    setSize(m_layout.size);
}

void Label::draw(Renderer& renderer, const DrawState& state)
{
    const float fontSize = m_format.fontSize * m_layout.shrink;
    // Written as a negation so that NaN is turned away as well.
    if (m_layout.glyphs.empty() || !(fontSize > 0) ||
        !renderer.mayShow(state.toWorld.apply(Rect({}, size())), fontSize))
        return;
    const int pixels = rasterSize(fontSize, renderer.pixelsPerPoint());
    // Leads from raster pixels back to points: size 20 rasterised at 32 gives 0.625.
    const float scale = fontSize / static_cast<float>(pixels);

    const auto drawGlyphs = [&](int outline, Color color) {
        for (const auto& [character, pen] : m_layout.glyphs) {
            const Fonts::Glyph& glyph = fonts().glyph(character, pixels, outline);
            const Rect target(pen + Vec2(glyph.box.x, glyph.box.y) * scale, glyph.box.size() * scale);
            // A glyph without a page has nothing to draw.
            if (glyph.page)
                renderer.drawRect(state.toWorld, target, *glyph.page, glyph.source, {color});
        }
    };
    // The whole outline goes first, so that no glyph's outline covers its neighbour's face.
    if (m_outlineWidth > 0) {
        Color color = m_outlineColor;
        color.a = mixChannel(0, color.a, state.opacity);
        // The width is converted to raster pixels: 2 points at scale 0.625 are 3.2, rounded to 3.
        // The lower limit of 1 keeps a thin outline from vanishing.
        drawGlyphs(static_cast<int>(std::clamp(std::round(m_outlineWidth * m_layout.shrink / scale), 1.0f, 32.0f)),
                   color);
    }
    drawGlyphs(0, drawColor(state));
}

} // namespace engine
