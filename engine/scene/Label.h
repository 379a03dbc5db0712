#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Text in the game's font, anchored at its centre and drawn in the node's colour. Its size follows the text at once;
/// glyphs are rasterised when first drawn. An empty label has size 0, unless it has dimensions.
class Label : public Node {
public:
    static Ref<Label> create(std::string_view text, float fontSize);
    Label();

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    float fontSize() const { return m_format.fontSize; }
    void setFontSize(float fontSize);
    /// A width wraps the text. A height cuts off the lines that do not fit, though never the first. 0 is free.
    void setDimensions(Size dimensions);
    void setAlignment(Align horizontal, VAlign vertical = VAlign::Top);
    /// Draws the text smaller whenever it would be wider than this. 0 is no limit.
    void setMaxWidth(float width);
    /// The outline lies outside the label's size.
    void setOutline(Color color, float width);
    /// Where the next character would go: the bottom of its line, in the label's space.
    Vec2 endOfText() const { return m_layout.end; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    std::string m_text;
    TextFormat m_format;
    TextLayout m_layout;
    Color m_outlineColor = kBlack;
    float m_outlineWidth = 0;
};

} // namespace engine
