#pragma once

#include "engine/scene/Label.h"

namespace engine {

/// One line of texts and other nodes, side by side and centred on its middle. It grows to hold them.
class RichLine : public Node {
public:
    static Ref<RichLine> create();

    Label* addText(std::string_view text, float fontSize, Color color);
    /// Takes the room of its content size.
    void addElement(Ref<Node> element);
};

} // namespace engine
