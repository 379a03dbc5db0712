/*
 * Builds a box with a single button from the shared one. The button is bound in the layout that
 * initBox loads, so that call comes first; without a callback a click just closes the box.
 */
#include "game/tools/ui/PromptBox.h"

namespace tools::ui {

engine::Ref<PromptBox> PromptBox::create(const std::string& text, Callback onOk, float fontSize)
{
    return engine::make<PromptBox>(text, std::move(onOk), fontSize);
}

bool PromptBox::init(const std::string& text, Callback onOk, float fontSize)
{
    constexpr int kBackgroundTag = 239;
    return initBox("module/UIPromptBox.json", kBackgroundTag, text, fontSize) &&
           closeWith(kOkTag, "pButtonYes", std::move(onOk));
}

} // namespace tools::ui
