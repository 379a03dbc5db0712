/*
 * Builds a yes-or-cancel question from the shared box. The layout must be loaded before the
 * buttons can be bound in it, and the first step that fails ends the setup.
 */
#include "game/tools/ui/ConfirmBox.h"

namespace tools::ui {

engine::Ref<ConfirmBox> ConfirmBox::create(const std::string& text, Callback onYes, Callback onCancel)
{
    return engine::make<ConfirmBox>(text, std::move(onYes), std::move(onCancel));
}

bool ConfirmBox::init(const std::string& text, Callback onYes, Callback onCancel)
{
    constexpr int kBackgroundTag = 199;
    return initBox("module/UIConfirmBox.json", kBackgroundTag, text, kFontSize) &&
           closeWith(kYesTag, "pButtonYes", std::move(onYes)) &&
           closeWith(kCancelTag, "pButtonCannel", std::move(onCancel));
}

} // namespace tools::ui
