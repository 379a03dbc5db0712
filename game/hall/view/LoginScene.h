// Makes the lobby scene. As a layer it is a start menu of one button, which that scene does without.
#pragma once

#include "engine/scene/Layer.h"

namespace hall {

namespace notify {
inline constexpr engine::Notification<> kClickBegineGame{"ClickBegineGame"};
}

class LoginScene : public engine::Layer {
public:
    /// A scene with the back-key layer and the login layer.
    static engine::Ref<engine::Scene> createScene();

    static engine::Ref<LoginScene> create() { return engine::make<LoginScene>(); }
    bool init();

private:
    static void menuBeginGameCallback() { engine::post(notify::kClickBegineGame); }
};

} // namespace hall
