// A title picture that fades in and out, and then uncovers the running scene's loading screen. No screen opens it.
#pragma once

#include "engine/scene/Layer.h"

namespace fish {

class StartGameLayer : public engine::Layer {
public:
    static engine::Ref<StartGameLayer> create() { return engine::make<StartGameLayer>(); }
    ~StartGameLayer() override;
    bool init();

private:
    static void _startViewOver();
};

} // namespace fish
