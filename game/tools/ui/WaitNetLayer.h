// The spinner that takes all touches while a server's answer is awaited. Whoever creates it adds it to the scene, and
// removes it when the answer comes.
#pragma once

#include "engine/scene/Layer.h"

namespace tools::ui {

class WaitNetLayer : public engine::Layer {
public:
    /// After `seconds` the layer calls `onTimeOut` and removes itself. With 0 it waits for good.
    static engine::Ref<WaitNetLayer> create(float seconds = 0, std::function<void()> onTimeOut = {});
    bool init(float seconds, std::function<void()> onTimeOut);

private:
    void timeOverHandler();

    std::function<void()> m_onTimeOut;
};

} // namespace tools::ui
