#include "engine/ui/ListView.h"

namespace engine {

Ref<ListView> ListView::create(Size size, Direction direction)
{
    Ref<ListView> list = makeRef<ListView>();
    list->setDirection(direction);
    list->setSize(size);
    return list;
}

void ListView::layOut()
{
    const auto scaledSize = [](const Node& item) {
        return Size(item.width() * std::abs(item.scale().x), item.height() * std::abs(item.scale().y));
    };
    const auto lengthOf = [&](const Node& item) {
        return isVertical() ? scaledSize(item).height : scaledSize(item).width;
    };

    float length = -m_spacing;
    for (const Ref<Node>& item : children())
        length += lengthOf(*item) + m_spacing;
    setInnerSize(isVertical() ? Size(0, length) : Size(length, 0));

    float start = 0;
    for (const Ref<Node>& item : children()) {
        const float middle = start + lengthOf(*item) / 2;
        const Vec2 centre = isVertical() ? Vec2(width() / 2, innerSize().height - middle) : Vec2(middle, height() / 2);
        item->setPosition({});
        item->setPosition(centre - item->bounds().center());
        start += lengthOf(*item) + m_spacing;
    }
}

} // namespace engine
