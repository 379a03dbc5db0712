/*
 * Makes a text menu item and underlines it with a child line from its origin across its width. The
 * width is read at the call, and a further call adds another line.
 */
#include "game/tools/ui/MenuItemLinkFont.h"

#include "engine/scene/LineSegment.h"

namespace tools::ui {

engine::Ref<MenuItemLinkFont> MenuItemLinkFont::create(std::string_view text, Handler handler)
{
    engine::Ref<MenuItemLinkFont> item = engine::makeRef<MenuItemLinkFont>();
    item->initText(text, std::move(handler));
    return item;
}

void MenuItemLinkFont::drawLine(float width, engine::Color color)
{
    addChild(engine::LineSegment::create({}, {size().width, 0}, width, color));
}

} // namespace tools::ui
