// The scene of the table. It starts with the back-key layer and a loading screen, loads the table's pictures and
// sounds, and then has the view manager build the rest. The director owns it.
#pragma once

#include "engine/scene/Layer.h"

namespace fish {

class GameScene : public engine::Scene {
public:
    static engine::Ref<GameScene> create() { return engine::make<GameScene>(); }
    bool init();
    /// Posts "ReleaseFishData".
    ~GameScene() override;

    void LoadResources();
    bool isLoaded() const { return m_loaded; }
    void showLoadResourceBar();
    /// One more step of the loading screen.
    void _LoadArmatureBack(float progress);
    void ReleaseResource() {}

private:
    void _LoadResourcesOK();

    bool m_loaded = false;
};

} // namespace fish
