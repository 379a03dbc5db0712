/*
 * Places nodes by their anchor and shows numbers, for dialogs whose layouts may lack some of the
 * texts.
 */
#include "game/module/shopmall/ShopKit.h"

#include "game/tools/ui/ViewKit.h"

namespace shop_kit {

engine::Node* pin(engine::Node& parent, const engine::Ref<engine::Node>& child, engine::Vec2 anchor,
                  engine::Vec2 position, int zOrder)
{
    if (child)
        child->setAnchor(anchor);
    return tools::ui::place(parent, child, position, zOrder);
}

engine::Vec2 rightOf(const engine::Node& node, float gap)
{
    // The height stays the node's own. A node at x 10 that is 50 wide, with a gap of 5, gives x
    // 65.
    return node.position() + engine::Vec2(node.width() + gap, 0);
}

engine::Ref<engine::CharMapLabel> goldenNumber(std::int64_t number)
{
    return engine::CharMapLabel::create(std::to_string(number), "module/common/shuzi3.png", {18, 24}, '0');
}

void setOptionalText(const engine::Node& layout, int tag, std::int64_t number)
{
    if (layout.child(tag))
        tools::ui::setText(&layout, tag, "text", std::to_string(number));
}

} // namespace shop_kit
