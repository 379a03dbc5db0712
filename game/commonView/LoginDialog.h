// Logging in with another account. The dialog checks nothing: it posts the two texts to the lobby's model, which
// removes it from the running scene once the login has succeeded.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class EditBox;
}

class LoginDialog : public engine::Layer {
public:
    enum Tag { kRoot = 20, kClose = 30, kNameCaption, kPasswordCaption, kLogin, kNameBox = 50, kPasswordBox };

    static engine::Ref<LoginDialog> create() { return engine::make<LoginDialog>(); }
    bool init();

private:
    void Login() const;
    static void findPassword();
    static void OnlineService();

    engine::EditBox* m_nameBox = nullptr;
    engine::EditBox* m_passwordBox = nullptr;
};
