/*
 * Draws text as one textured rectangle per character, cut from a grid picture. The cell size has
 * to be known before `setText`, which derives the node's size from it.
 */
#include "engine/scene/CharMapLabel.h"

#include "engine/gfx/Pictures.h"
#include "engine/gfx/Renderer.h"

namespace engine {

Ref<CharMapLabel> CharMapLabel::create(std::string_view text, const std::string& picture, Size cell, char first)
{
    Ref<CharMapLabel> label = makeRef<CharMapLabel>();
    label->m_map = pictures().find(picture);
    if (!label->m_map || cell.width < 1 || cell.height < 1)
        return nullptr;
    label->m_cell = cell;
    label->m_first = first;
    label->setAnchor(kCenter);
    label->setText(text);
    return label;
}

void CharMapLabel::setText(std::string_view text)
{
    m_text = text;
    // Counts bytes: three characters in cells 10 wide make a width of 30.
    setSize({m_cell.width * static_cast<float>(m_text.size()), m_text.empty() ? 0 : m_cell.height});
}

void CharMapLabel::draw(Renderer& renderer, const DrawState& state)
{
    // Rounds down, so an incomplete cell at the edge is not used.
    const int columns = static_cast<int>(m_map.source.width / m_cell.width);
    const int rows = static_cast<int>(m_map.source.height / m_cell.height);
    Rect target({}, m_cell);
    for (const char character : m_text) {
        // With '0' first and 4 columns, '5' has index 5: row 1, column 1. If no cell fits, the
        // range is empty and the division by `columns` is never reached.
        if (const int index = character - m_first; index >= 0 && index < columns * rows) {
            const auto [row, column] = std::div(index, columns);
            const Rect source({m_map.source.x + column * m_cell.width, m_map.source.y + row * m_cell.height}, m_cell);
            renderer.drawRect(state.toWorld, target, *m_map.texture, source, {drawColor(state)});
        }
        target.x += m_cell.width;
    }
}

} // namespace engine
