// The countdown that is shown while auto fire runs, with a button to stop it. A child of the menu layer.
#pragma once

#include "engine/scene/Layer.h"

namespace fish {

class UIAutoFireBox : public engine::Layer {
public:
    enum Tag : int { kLayout = 1111, kStopButton = 4, kTime = 7 };

    static engine::Ref<UIAutoFireBox> create(int seconds) { return engine::make<UIAutoFireBox>(seconds); }
    bool init(int seconds);

    void setRemainTimes(int seconds);

private:
    static void clickBtn();
};

} // namespace fish
