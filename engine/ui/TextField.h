#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class EditEvent { Began, Changed, Returned, Ended };

/// Text that the player types, with a caret. A click gives it the keyboard, and a click elsewhere takes it away.
class TextField : public Widget {
public:
    static Ref<TextField> create(Size size, float fontSize, std::string_view placeholder = {});

    const std::string& text() const;
    /// Not limited by the greatest length, and reports no event.
    void setText(std::string_view text);
    void setPlaceholder(std::string_view placeholder);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    void setFontSize(float fontSize);
    /// Limits typing, in characters. 0 is no limit.
    void setMaxLength(int characters);
    void setPassword(bool password);
    /// Wraps from the top, instead of sliding one line along.
    void setMultiline(bool multiline);
    void setTextVisible(bool visible);

    void focus();
    void blur();
    bool isFocused() const;
    void onEdit(std::function<void(EditEvent)> handler);
};

/// A text field on a nine-slice backing, with a margin.
class EditBox : public TextField {
public:
    /// Null when the picture is missing.
    static Ref<EditBox> create(Size size, const std::string& background, float fontSize = 24);
    bool init(Size size, const std::string& background, float fontSize = 24);
};

} // namespace engine
