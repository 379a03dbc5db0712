// Offers a player who has run out some free gold, perhaps after a wait, or the way to the shop. It only posts the
// choice; the lobby's or the table's model grants the gold and then closes it. So does a touch outside its panel.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace engine {
class Button;
}

class FreeGetDialog : public engine::Layer {
public:
    /// `amount` is the gold on offer and `times` the number of gifts left; `gold` is not shown.
    static engine::Ref<FreeGetDialog> create(int amount, int times, int gold, int seconds)
    {
        return engine::make<FreeGetDialog>(amount, times, gold, seconds);
    }
    bool init(int amount, int times, int gold, int seconds);

private:
    void addTexts(float left, int amount, int times);
    void onTimer();
    static void freeGet();
    void goRecharge();
    bool TouchBegan();
    void closeFreeGetDialog() { closeDialog(); }
    void closeDialog();

    engine::Button* m_freeGetButton = nullptr;
    engine::Label* m_countdown = nullptr;
    int m_seconds = 0;
};
