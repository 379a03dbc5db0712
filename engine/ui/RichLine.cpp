#include "engine/ui/RichLine.h"

#include <algorithm>

namespace engine {

Ref<RichLine> RichLine::create()
{
    Ref<RichLine> line = makeRef<RichLine>();
    line->setCascadeOpacity(true);
    return line;
}

Label* RichLine::addText(std::string_view text, float fontSize, Color color)
{
    const Ref<Label> label = Label::create(text, fontSize);
    label->setColor(color);
    addElement(label);
    return label.get();
}

void RichLine::addElement(Ref<Node> element)
{
    if (!element)
        return;
    element->setAnchor({});
    element->setPosition(width(), (height() - element->height()) / 2);
    addChild(element);

    const float growth = std::max(0.0f, element->height() - height());
    setSize({width() + element->width(), height() + growth});
    if (growth > 0) {
        for (const Ref<Node>& child : children())
            child->setPosition(child->position() + Vec2(0, growth / 2));
    }
}

} // namespace engine
