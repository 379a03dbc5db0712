#include "engine/ui/TextButton.h"

namespace engine {

Ref<TextButton> TextButton::create(std::string_view text, float fontSize)
{
    Ref<TextButton> button = makeRef<TextButton>();
    button->m_label = button->addPart(Label::create({}, fontSize));
    button->setText(text);
    button->setTouchEnabled(true);
    return button;
}

void TextButton::setText(std::string_view text)
{
    m_label->setText(text);
    setSize(m_label->size());
}

void TextButton::prepareToDraw()
{
    constexpr float kPressedScale = 0.95f;
    setSize(m_label->size());
    m_label->setPosition(size().center());
    m_label->setColor(color());
    m_label->setScale(isPressed() ? kPressedScale : 1);
}

} // namespace engine
