#include "game/tools/ui/MessageBox.h"

#include "game/tools/NodeFunc.h"
#include "game/tools/ui/ViewKit.h"

namespace tools::ui {
namespace {

constexpr float kTextMargins = 30;
constexpr float kTextRise = 25;
constexpr float kSmallestFontSize = 16;
constexpr float kPopInScale = 0.7f;

} // namespace

bool MessageBox::initBox(const std::string& layout, int backgroundTag, const std::string& text, float fontSize)
{
    m_text = text;
    m_root = addCenteredLayout(*this, layout);
    engine::Node* background = childOf(m_root, backgroundTag, "bg");
    if (!background)
        return false;

    auto* label =
        place(*background, makeLabel(text, fontSize), background->size().center() + engine::Vec2(0, kTextRise));
    label->setDimensions({background->width() - kTextMargins, 0});
    label->setAlignment(engine::Align::Center, engine::VAlign::Center);
    // A server's text can be of any length, and must not run under the buttons.
    while (label->height() > background->height() - 2 * kTextRise && label->fontSize() > kSmallestFontSize)
        label->setFontSize(label->fontSize() - 4);

    ShowActionUI(m_root, kPopInScale);
    CreateSwallowTouchEvent(this, TouchBegan);
    return true;
}

bool MessageBox::closeWith(int buttonTag, const char* name, Callback callback)
{
    return bindButton(m_root, buttonTag, name, [this, callback = std::move(callback)] {
        // The box stays until the next frame, in which a second click could land; and the callback may remove it.
        if (std::exchange(m_answered, true))
            return;
        const engine::Ref<MessageBox> alive(this);
        if (callback)
            callback();
        run(engine::act::removeSelf());
    });
}

} // namespace tools::ui
