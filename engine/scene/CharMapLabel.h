#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Text drawn from a picture of equal cells, one for each character from `first` on, in rows from the top left.
/// Anchored at its centre. A character that the picture lacks leaves a gap.
class CharMapLabel : public Node {
public:
    /// Null when the picture is missing.
    static Ref<CharMapLabel> create(std::string_view text, const std::string& picture, Size cell, char first);

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string m_text;
    SpriteFrame m_map;
    Size m_cell;
    char m_first = '0';
};

} // namespace engine
