#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture to press, with an optional title. Neither is among its children.
///
/// Beside "name.png", the files "name_pressed.png" and "name_disabled.png" are its other looks when they exist and
/// none is given. Without them it darkens while pressed and turns grey while not bright.
class Button : public Widget {
public:
    /// Of the picture's size. Null when that is missing.
    static Ref<Button> create(const std::string& normal, const std::string& pressed = {},
                              const std::string& disabled = {});

    /// The button takes the new picture's size, unless it is sliced.
    bool setPictures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    /// Keeps this size whatever the picture, which is stretched as a nine-slice.
    void setSliced(Size size, std::optional<Insets> insets = {});
    /// Shows the pressed look though no finger is down, as for the open tab.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const;
    /// Draws the picture grey; the button works as before.
    void setGrey(bool grey);
    bool isGrey() const;

    /// White and outlined; it shrinks to fit the button.
    void setTitle(std::string_view text);
    Label& title();
};

} // namespace engine
