// The first screen: the splash, once in a process, and then the background and logo while the lobby's model logs in.
// It has no input. The lobby scene owns it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace hall {

class LoginLayer : public engine::Layer {
public:
    static constexpr int kRegisterLayerTag = 70;

    static engine::Ref<LoginLayer> create() { return engine::make<LoginLayer>(); }
    bool init();

    /// Adds the background and the logo, which the main screen shows too.
    static bool addBackdrop(engine::Node& screen, int logoZOrder);

    // SEAM(issue 12): the operations of the login form

private:
    bool showPlatformPicture();
    engine::Sprite* showStartPicture();
    void _initView();
};

} // namespace hall
