/*
 * Picks the picture and tint that a button shows, and places its title. setPictures settles the
 * three looks in advance, leaving a look empty when it was not given and has no sibling file.
 * prepareToDraw then chooses by the current state and falls back to the normal picture, greyed or
 * darkened, where a look is empty.
 */
#include "engine/ui/Button.h"

#include "engine/base/Files.h"
#include "engine/gfx/Pictures.h"

namespace engine {
namespace {

constexpr float kTitleSize = 28;
constexpr Color kTitleOutline{10, 33, 80};
constexpr float kTitleWidthShare = 0.84f;
constexpr float kTitleRiseShare = 0.055f;
constexpr float kPressDepth = 2;
constexpr float kPressShade = 0.72f;

/// The given look, or else the picture named like the normal one with `suffix`, if there is one.
SpriteFrame findLook(const std::string& given, const std::string& normal, const char* suffix)
{
    if (!given.empty())
        return pictures().find(given);
    std::string sibling = normal;
    // "tab.png" becomes "tab_pressed.png". Without a dot, rfind gives the largest value and the
    // suffix goes to the end.
    sibling.insert(std::min(sibling.rfind('.'), sibling.size()), suffix);
    // A sibling is optional, so it is looked for first: find would log its absence.
    return pictures().frame(sibling) || files::exists(sibling) ? pictures().find(sibling) : SpriteFrame{};
}

Color shaded(Color color)
{
    // The cast cuts off the fraction: 255 becomes 183.
    const auto shade = [](std::uint8_t value) { return static_cast<std::uint8_t>(value * kPressShade); };
    return {shade(color.r), shade(color.g), shade(color.b)};
}

} // namespace

Ref<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    Ref<Button> button = makeRef<Button>();
    return button->setPictures(normal, pressed, disabled) ? button : nullptr;
}

Button::Button() : m_title(addPart(Label::create({}, kTitleSize)))
{
    m_title->setOutline(kTitleOutline, 2);
    m_title->setAlignment(Align::Center);
    setTouchEnabled(true);
}

bool Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    SpriteFrame normalLook = pictures().find(normal);
    SpriteFrame pressedLook = findLook(pressed, normal, "_pressed");
    SpriteFrame disabledLook = findLook(disabled, normal, "_disabled");
    // Everything is found before anything is changed, so a failure leaves the button as it was.
    // Only a look that was asked for by name can fail here, besides the normal one.
    if (!normalLook || (!pressedLook && !pressed.empty()) || (!disabledLook && !disabled.empty()))
        return false;
    setFrame(std::move(normalLook));
    m_pressedLook = std::move(pressedLook);
    m_disabledLook = std::move(disabledLook);
    return true;
}

void Button::setTitle(std::string_view text)
{
    m_title->setText(text);
}

void Button::onSizeChanged()
{
    // A button 200 wide leaves its title 168.
    m_title->setMaxWidth(width() * kTitleWidthShare);
}

void Button::prepareToDraw()
{
    const bool down = isBright() && (isPressed() || m_highlighted);
    // Tested first, so a button that is not bright does not look pressed even while highlighted. A
    // disabled picture keeps its own colours unless the widget is grey.
    if (!isBright())
        show(m_disabledLook ? m_disabledLook : frame()).setGrey(isGrey() || !m_disabledLook);
    else if (down)
        show(m_pressedLook ? m_pressedLook : frame()).setColor(m_pressedLook ? color() : shaded(color()));
    else
        show(frame());

    const Vec2 offset = m_titleOffset.value_or(Vec2(0, std::round(height() * kTitleRiseShare)));
    // Only a real press lowers the title; a highlight alone does not.
    m_title->setPosition(size().center() + offset - Vec2(0, down && isPressed() ? kPressDepth : 0));
}

} // namespace engine
