// A modal text without buttons, which closes itself after a while.
#pragma once

#include "game/tools/ui/MessageBox.h"

namespace tools::ui {

class AutoPromptBox : public MessageBox {
public:
    static engine::Ref<AutoPromptBox> create(const std::string& text, float seconds);
    bool init(const std::string& text, float seconds);
};

} // namespace tools::ui
