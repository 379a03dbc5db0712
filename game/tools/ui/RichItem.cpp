/*
 * Builds the layout items and works out how much indent a text run takes on each of its lines. The
 * layout asks in two steps that share m_firstLinePending: retractPixNum as a label is placed, then
 * amendLeftSpaceWidth as the run wraps onto a new line.
 */
#include "game/tools/ui/RichItem.h"

engine::Ref<RichItemText> RichItemText::create(int tag, engine::Color color, std::uint8_t opacity, std::string text,
                                               float fontSize, int indent, bool indentFirstLine)
{
    auto item = engine::makeRef<RichItemText>(Type::Text, tag, color, opacity);
    item->m_text = std::move(text);
    item->m_fontSize = fontSize;
    item->m_indent = indent;
    item->m_indentFirstLine = indentFirstLine;
    return item;
}

void RichItemText::amendLeftSpaceWidth(float& room) const
{
    // With an indent of 20 and an unindented first line, a room of 300 stays 300 while the first
    // label is pending, and becomes 280 for the lines after it.
    if (!m_firstLinePending || m_indentFirstLine)
        room -= static_cast<float>(m_indent);
}

// More than a query: it marks the first line as done, so it must run once for each label, in
// order.
float RichItemText::retractPixNum()
{
    const bool isFirstLine = std::exchange(m_firstLinePending, false);
    return isFirstLine && !m_indentFirstLine ? 0 : static_cast<float>(m_indent);
}

engine::Ref<RichItemImage> RichItemImage::create(int tag, engine::Color color, std::uint8_t opacity,
                                                 std::string picture)
{
    auto item = engine::makeRef<RichItemImage>(Type::Image, tag, color, opacity);
    item->m_picture = std::move(picture);
    return item;
}

engine::Ref<RichItemCustom> RichItemCustom::create(int tag, engine::Color color, std::uint8_t opacity,
                                                   engine::Ref<engine::Node> node)
{
    auto item = engine::makeRef<RichItemCustom>(Type::Custom, tag, color, opacity);
    item->m_node = std::move(node);
    return item;
}

engine::Ref<RichItemNewLine> RichItemNewLine::create(int tag)
{
    return engine::makeRef<RichItemNewLine>(Type::NewLine, tag, engine::kBlack, 0);
}
