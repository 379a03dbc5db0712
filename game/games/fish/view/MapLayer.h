// One of the nine sea beds, stretched to fill the screen. It keeps no state: the view manager makes one for the
// current map and one for the next, and turns and slides them.
#pragma once

#include "engine/scene/Layer.h"
#include "game/games/fish/FishTypes.h"

namespace fish {

class MapLayer : public engine::Layer {
public:
    /// Null for a type that is no map.
    static engine::Ref<MapLayer> create(enGameMapType mapType);
    ~MapLayer() override;
    bool initWithMapType(enGameMapType mapType);

    /// Quits the application.
    void menuCloseCallback();
};

} // namespace fish
