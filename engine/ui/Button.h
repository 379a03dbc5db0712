#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/PictureWidget.h"

namespace engine {

/// A picture to press, with an optional title. Neither is among its children.
///
/// Beside "name.png", the files "name_pressed.png" and "name_disabled.png" are its other looks when they exist and
/// none is given. Without them it darkens while pressed and turns grey while not bright.
class Button : public PictureWidget {
public:
    /// Of the picture's size. Null when that is missing.
    static Ref<Button> create(const std::string& normal, const std::string& pressed = {},
                              const std::string& disabled = {});
    Button();

    /// The button takes the new picture's size, unless it is sliced.
    bool setPictures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    /// Shows the pressed look though no finger is down, as for the open tab.
    void setHighlighted(bool highlighted) { m_highlighted = highlighted; }
    bool isHighlighted() const { return m_highlighted; }

    /// White and outlined; it shrinks to fit the button.
    void setTitle(std::string_view text);
    Label& title() { return *m_title; }
    /// From the centre. Unless set, the title is raised a little, clear of the picture's lower lip.
    void setTitleOffset(Vec2 offset) { m_titleOffset = offset; }

protected:
    void prepareToDraw() override;
    void onSizeChanged() override;

private:
    SpriteFrame m_pressedLook;
    SpriteFrame m_disabledLook;
    Label* m_title;
    std::optional<Vec2> m_titleOffset;
    bool m_highlighted = false;
};

} // namespace engine
