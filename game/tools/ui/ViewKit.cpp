/*
 * Implements the shared steps by which screens wire up their layouts. Lookups go through the
 * parent's tags and pass the caller's site along, so that a miss is logged for the screen and not
 * for this code. Null results flow on without harm from one helper to the next, as from childOf
 * through onClick in bindButton.
 */
#include "game/tools/ui/ViewKit.h"

#include "engine/app/Director.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextButton.h"
#include "game/app/App.h"
#include "game/tools/NodeFunc.h"

namespace tools::ui {

void onClick(engine::Widget* widget, std::function<void()> action)
{
    if (!widget)
        return;
    // The action is moved into the handler, so what it captures must stay valid for as long as the
    // widget can be clicked. An empty action still plays the sound.
    widget->onClick([action = std::move(action)] {
        app::App::ClickBtn_MusicEffect();
        if (action)
            action();
    });
}

engine::Button* bindButton(const engine::Node* parent, int tag, const char* name, std::function<void()> action,
                           Site site)
{
    auto* button = childOf<engine::Button>(parent, tag, name, site);
    onClick(button, std::move(action));
    return button;
}

bool setText(const engine::Node* parent, int tag, const char* name, std::string_view text, Site site)
{
    if (!parent)
        return false;
    // The three kinds of text widget are tried in turn, and the miss is logged once, after the
    // last of them.
    if (auto* label = parent->child<engine::Label>(tag)) {
        label->setText(text);
    } else if (auto* digits = parent->child<engine::CharMapLabel>(tag)) {
        digits->setText(text);
    } else if (auto* link = parent->child<engine::TextButton>(tag)) {
        link->setText(text);
    } else {
        logNull(name, site);
        return false;
    }
    return true;
}

engine::Panel* addCenteredLayout(engine::Node& owner, const std::string& path, int zOrder, Site site)
{
    const engine::Ref<engine::Panel> root = engine::loadLayout(path);
    if (!root) {
        logNull("root", site);
        return nullptr;
    }
    // The anchor moves to the middle first, so that the layout's centre and not its corner lands
    // on the screen's centre.
    root->setAnchor(engine::kCenter);
    return place(owner, root, engine::visibleSize().center(), zOrder);
}

engine::Ref<engine::Label> makeLabel(std::string_view text, float fontSize, engine::Color color)
{
    constexpr engine::Color kOutline{10, 33, 80};
    engine::Ref<engine::Label> label = engine::Label::create(text, fontSize);
    label->setColor(color);
    label->setOutline(kOutline, 2);
    return label;
}

void coverScreen(engine::Node& picture)
{
    picture.setPosition(engine::visibleSize().center());
    const app::App& app = *app::App::getInstance();
    // The design fits the screen along the fixed side, so only the other axis is stretched. In any
    // other mode the scale stays as it is.
    if (app.m_adaptScreen == app::enAdaptScreen_fixedHeight)
        picture.setScaleX(app.m_adaptScaleFactor);
    else if (app.m_adaptScreen == app::enAdaptScreen_fixedWidth)
        picture.setScaleY(app.m_adaptScaleFactor);
}

void swallowTouches(engine::Node& node)
{
    // Answering true claims the touch.
    CreateSwallowTouchEvent(&node, [](const engine::Touch&) { return true; });
}

} // namespace tools::ui
