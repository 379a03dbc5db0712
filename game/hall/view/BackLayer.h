// The lobby scene's ear for the back key: it asks whether to quit, unless a dialog claims the key for itself.
#pragma once

#include "engine/scene/Layer.h"

namespace hall {

class BackLayer : public engine::Layer {
public:
    static engine::Ref<BackLayer> create() { return engine::make<BackLayer>(); }
    bool init();

    void onKeyReleased(engine::Key key);
    void confirmLoginScene();
};

} // namespace hall
