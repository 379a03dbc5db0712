// A modal text with one OK button.
#pragma once

#include "game/tools/ui/MessageBox.h"

namespace tools::ui {

class PromptBox : public MessageBox {
public:
    static constexpr int kOkTag = 242;

    static engine::Ref<PromptBox> create(const std::string& text, Callback onOk = {}, float fontSize = kFontSize);
    bool init(const std::string& text, Callback onOk, float fontSize);
};

} // namespace tools::ui
