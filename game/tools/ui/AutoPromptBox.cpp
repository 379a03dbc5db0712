/*
 * Shows a modal text and takes it away again by a timed action on the box itself. The timer starts
 * only once the shared setup has succeeded.
 */
#include "game/tools/ui/AutoPromptBox.h"

namespace tools::ui {

engine::Ref<AutoPromptBox> AutoPromptBox::create(const std::string& text, float seconds)
{
    return engine::make<AutoPromptBox>(text, seconds);
}

bool AutoPromptBox::init(const std::string& text, float seconds)
{
    constexpr int kBackgroundTag = 250;
    if (!initBox("module/UIAutoPromptBox.json", kBackgroundTag, text, kFontSize))
        return false;
    run(engine::act::sequence(engine::act::delay(seconds), engine::act::removeSelf()));
    return true;
}

} // namespace tools::ui
