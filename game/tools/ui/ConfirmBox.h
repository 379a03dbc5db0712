// A modal question with a yes and a cancel button.
#pragma once

#include "game/tools/ui/MessageBox.h"

namespace tools::ui {

class ConfirmBox : public MessageBox {
public:
    static constexpr int kYesTag = 202;
    static constexpr int kCancelTag = 201;

    static engine::Ref<ConfirmBox> create(const std::string& text, Callback onYes, Callback onCancel = {});
    bool init(const std::string& text, Callback onYes, Callback onCancel);
};

} // namespace tools::ui
