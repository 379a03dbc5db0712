// A text menu item that can be underlined, like a link.
#pragma once

#include "engine/ui/Menu.h"

namespace tools::ui {

class MenuItemLinkFont : public engine::MenuItem {
public:
    static engine::Ref<MenuItemLinkFont> create(std::string_view text, Handler handler);

    /// Underlines the text as it is now; `width` is the line's radius.
    void drawLine(float width, engine::Color color);
};

} // namespace tools::ui
