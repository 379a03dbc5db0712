/*
 * Keeps the selected state only in the mark's visibility, so there is no second flag to hold in
 * step. The end of a touch flips it and then tells the handler the new state.
 */
#include "engine/ui/CheckBox.h"

#include "engine/gfx/Pictures.h"

namespace engine {

Ref<CheckBox> CheckBox::create(const std::string& box, const std::string& mark)
{
    Ref<CheckBox> checkBox = makeRef<CheckBox>();
    checkBox->setFrame(pictures().find(box));
    checkBox->m_mark = checkBox->addPart(Sprite::create(mark));
    // Checked before setSelected, which goes through the mark.
    if (!checkBox->frame() || !checkBox->m_mark)
        return nullptr;
    checkBox->setSelected(false);
    checkBox->setTouchEnabled(true);
    return checkBox;
}

void CheckBox::react(TouchPhase phase, const Touch&)
{
    if (phase != TouchPhase::Ended)
        return;
    setSelected(!isSelected());
    // Runs a copy, so the handler may replace itself through onChanged.
    if (const auto handler = m_handler)
        handler(isSelected());
}

void CheckBox::prepareToDraw()
{
    const bool grey = isGrey() || !isBright();
    show(frame()).setGrey(grey);
    m_mark->setGrey(grey);
    m_mark->setPosition(size().center());
}

} // namespace engine
