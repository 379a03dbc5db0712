// The form for a new account, owned by the login layer. The lobby's model checks the fields, and removes the form once
// the account exists.
#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace engine {
class EditBox;
}

namespace hall {

class RegisterLayer : public engine::Layer {
public:
    enum Tag { kNameBox = 100, kNicknameBox, kPasswordBox, kPasswordAgainBox, kBackground };

    static engine::Ref<RegisterLayer> create() { return engine::make<RegisterLayer>(); }
    bool init();

private:
    bool addBoxes(engine::Node& background);
    bool addButtons(engine::Node& background);
    void RegisterOkBtnHandler() const;
    void RegisterCancelBtnHandler() { removeFromParent(); }

    std::array<engine::EditBox*, 4> m_boxes{}; ///< in the order of their tags
};

} // namespace hall
