// Turns the back key and the menu's quit button into one question: leave the room? It draws nothing, and is a child of
// the game scene from the start, so the player can also leave while the table loads.
#pragma once

#include "engine/scene/Layer.h"

namespace fish {

class FishBackLayer : public engine::Layer {
public:
    static engine::Ref<FishBackLayer> create() { return engine::make<FishBackLayer>(); }
    bool init();

    /// Quits the whole application, after a moment in which the models can say goodbye.
    void confirmLoginScene();

private:
    static void keyReleased(engine::Key key);
    static void ListenQuitGameRoom();
    static void confirmGameRoom();
};

} // namespace fish
