#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/tools/Check.h"

// What every screen does with its layout, once each, so that a screen reads as a list of its widgets. A helper that
// misses something logs the null-check line under the given name, for its caller's line, and answers null. A null
// parent gives null quietly, since whoever lost it has logged that already.
namespace tools::ui {

/// The parent's direct child with that tag.
template <class T = engine::Node>
T* childOf(const engine::Node* parent, int tag, const char* name, Site site = Site::here())
{
    T* found = parent ? parent->child<T>(tag) : nullptr;
    if (parent && !found)
        logNull(name, site);
    return found;
}

/// The node with that name anywhere below the root.
template <class T = engine::Node>
T* namedIn(const engine::Node* root, const char* name, Site site = Site::here())
{
    T* found = root ? root->find<T>(name) : nullptr;
    if (root && !found)
        logNull(name, site);
    return found;
}

/// A click on the widget plays the click sound and then runs `action`. A null widget is ignored.
void onClick(engine::Widget* widget, std::function<void()> action);

/// `childOf` and `onClick` in one.
engine::Button* bindButton(const engine::Node* parent, int tag, const char* name, std::function<void()> action,
                           Site site = Site::here());

/// Sets the text of the parent's label or digits with that tag.
bool setText(const engine::Node* parent, int tag, const char* name, std::string_view text, Site site = Site::here());

/// Loads a layout and adds it to `owner`, centred on the screen.
engine::Panel* addCenteredLayout(engine::Node& owner, const std::string& path, int zOrder = 0,
                                 Site site = Site::here());

/// A label in the game's look: outlined in deep blue.
engine::Ref<engine::Label> makeLabel(std::string_view text, float fontSize, engine::Color color = engine::kWhite);

/// Adds the child with its anchor at `position`, and returns it. A null child is ignored.
template <class T>
T* place(engine::Node& parent, const engine::Ref<T>& child, engine::Vec2 position, int zOrder = 0)
{
    if (child)
        child->setPosition(position);
    return parent.addChild(child, zOrder);
}

/// Centres a picture of the design size on the screen and stretches it to cover the screen.
void coverScreen(engine::Node& picture);

/// No touch gets past the node while it is shown.
void swallowTouches(engine::Node& node);

} // namespace tools::ui
