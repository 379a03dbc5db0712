// A box for typing several lines, as in the feedback dialogs. A click on it gives it the keyboard.
#pragma once

#include "engine/ui/TextField.h"

class InputBoxLines : public engine::Widget {
public:
    static constexpr int kFieldTag = 88;

    /// `background` is a nine-slice picture.
    static engine::Ref<InputBoxLines> create(engine::Size size, const std::string& background, float fontSize,
                                             std::string_view placeholder);
    bool init(engine::Size size, const std::string& background, float fontSize, std::string_view placeholder);

    const std::string& getString() const { return m_field->text(); }
    void setString(std::string_view text) { m_field->setText(text); }
    void setTextColor(engine::Color color) { m_field->setTextColor(color); }
    void setPlaceholderColor(engine::Color color) { m_field->setPlaceholderColor(color); }
    void setFontSize(float fontSize) { m_field->setFontSize(fontSize); }
    /// The box has one placeholder, given to `create`; a list of them has no effect.
    void setPlaceholderContent(const std::vector<std::string>&) {}

private:
    engine::Ref<engine::TextField> m_field;
};
