/*
 * Turns the engine's life-cycle calls into App state. Construction registers the device and
 * destruction takes it away again. Launch fits the design to the window first, since the App's
 * init needs the resulting mode and scale, and then runs the lobby.
 */
#include "game/app/GameApplication.h"

#include "engine/audio/Audio.h"
#include "game/hall/Hall.h"

#include <cstdlib>
#include <ctime>

namespace {

constexpr engine::Size kDesignSize{1280, 720};
constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kCatchUpSeconds = 0.5f;
constexpr char kCatchUpTimer[] = "catchUp";

} // namespace

app::Adaptation app::adaptTo(engine::Size window)
{
    // A flatter window than 720 / 1280 = 0.5625 keeps the height: 2400 x 1080 gives 0.45 and a
    // scale of 2400 / (1.5 * 1280) = 1.25. A window of exactly that shape takes the other branch
    // with scale 1.
    if (window.height / window.width < kDesignSize.height / kDesignSize.width) {
        return {enAdaptScreen_fixedHeight, engine::Fit::Height,
                window.width / (window.height / kDesignSize.height * kDesignSize.width)};
    }
    return {enAdaptScreen_fixedWidth, engine::Fit::Width,
            window.height / (window.width / kDesignSize.width * kDesignSize.height)};
}

GameApplication::GameApplication(app::Device& device)
{
    app::setDevice(&device);
}

GameApplication::~GameApplication()
{
    app::setDevice(nullptr);
}

bool GameApplication::applicationDidFinishLaunching()
{
    engine::Director& director = engine::director();
    const app::Adaptation adaptation = app::adaptTo(director.windowSize());
    director.setDesignSize(kDesignSize, adaptation.fit);
    director.setFrameInterval(kFrameSeconds);
    srand48(std::time(nullptr));
    engine::audio().setEffectsVolume(1.0f);

    app::App::getInstance()->init(adaptation.mode, adaptation.scale);
    app::App::getInstance()->run<hall::Hall>();
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    // Without this, leaving again within half a second of a return would let the old timer clear
    // m_inBackground while the game is still hidden.
    m_timers.cancel(kCatchUpTimer);
    app::App::getInstance()->m_inBackground = true;
    engine::audio().pauseMusic();
}

void GameApplication::applicationWillEnterForeground()
{
    m_timers.after(kCatchUpTimer, kCatchUpSeconds, [] { app::App::getInstance()->m_inBackground = false; });
    engine::audio().resumeMusic();
}

std::unique_ptr<GameApplication> app::appInit(Device& device)
{
    engine::log("main: %s", __func__);
    return std::make_unique<GameApplication>(device);
}
