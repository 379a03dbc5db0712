// Makes the lobby scene.
#pragma once

#include "engine/scene/Layer.h"

namespace hall {

class LoginScene : public engine::Layer {
public:
    /// A scene with the back-key layer and the login layer.
    static engine::Ref<engine::Scene> createScene();

    // SEAM(issue 12): init and the menu callback
};

} // namespace hall
