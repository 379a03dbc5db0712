// The guide over a device's first table: a veil with arrows at the left menu, the message button and the player's own
// portrait. No touch reaches the table until it is closed. A child of the game scene.
#pragma once

#include "engine/scene/Layer.h"

namespace fish {

class NoviceGuidLayer : public engine::ColorLayer {
public:
    /// The setting that is true once the player has closed the guide.
    static constexpr char kSeenKey[] = "isOldFish";
    static constexpr int kCloseTag = 1;

    /// Null when the player has no seat to point at.
    static engine::Ref<NoviceGuidLayer> create() { return engine::make<NoviceGuidLayer>(); }
    NoviceGuidLayer() : ColorLayer({0, 0, 0, 150}) {}
    bool init();

private:
    void closeItemCallack();
};

} // namespace fish
