// The lobby's main screen: the logo and the big start button between two bars of buttons, under drifting clouds.
#pragma once

#include "game/hall/view/HallScreen.h"

namespace hall {

class FishHallLayer : public HallScreen {
public:
    static engine::Ref<FishHallLayer> create() { return engine::make<FishHallLayer>(); }
    FishHallLayer();
    bool init();

private:
    static const Plan kPlan;

    bool addBars();
    bool addStartButton();
    bool addClouds();

    static void click_beginGame();
};

} // namespace hall
