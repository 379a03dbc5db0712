// The game as the engine sees it: launch, going to the background and coming back. The host makes one, with its
// device, and keeps it for as long as the engine runs.
#pragma once

#include "engine/app/Director.h"
#include "engine/base/Scheduler.h"
#include "game/app/App.h"
#include "game/app/Device.h"

#include <memory>

class GameApplication final : public engine::Application {
public:
    /// The device must outlive the application.
    explicit GameApplication(app::Device& device);
    ~GameApplication() override;

    /// Fits the design to the window, reads the configuration and starts the lobby. Failures are logged; the result is
    /// always true.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void setEnterForeground() {}

private:
    engine::Timers m_timers;
};

namespace app {

/// How the 1280 x 720 design is fitted to a window.
struct Adaptation {
    enAdaptScreen mode;
    engine::Fit fit;
    float scale;
};

Adaptation adaptTo(engine::Size window);

/// The library's start hook, called once by the host.
std::unique_ptr<GameApplication> appInit(Device& device);

} // namespace app
