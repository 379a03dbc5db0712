/*
 * Opens the engine's parts in order, drives the frame loop and closes everything again. Each frame
 * runs actions and timers, then the queue, then the scene swap, and only then draws, so a scene
 * asked for during the update is on screen in the same frame. A new scene waits in `m_nextScene`
 * until the swap, which lets code of the old scene ask for its own replacement. The window's
 * events reach the loop through `m_quitting` and `m_inBackground`.
 */
#include "engine/app/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Settings.h"
#include "engine/gfx/Pictures.h"
#include "engine/input/Input.h"
#include "engine/text/Fonts.h"

#include <chrono>
#include <filesystem>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

bool openFolders(const StartOptions& options, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    if (!fs::is_directory(options.packageFolder, failure)) {
        error = "there is no app package at " + options.packageFolder;
        return false;
    }
    // An existing folder is no error here, so the error code is tested and not the return value.
    fs::create_directories(options.dataFolder, failure);
    if (failure) {
        error = "cannot create the data folder " + options.dataFolder + ": " + failure.message();
        return false;
    }
    files::setFolders(fs::absolute(options.packageFolder), fs::absolute(options.dataFolder));
    return true;
}

} // namespace

Director& director()
{
    return immortal<Director>();
}

Director::Director() = default;
Director::~Director() = default;

bool Director::start(const StartOptions& options, std::string& error)
{
    if (openFolders(options, error) && fonts().open(error))
        m_window = Window::open(options, error);
    if (m_window && !(m_renderer = Renderer::create()))
        error = "the graphics driver cannot build the game's shaders";
    // The renderer comes last in the chain, so a null one stands for a failure of any step before
    // it. `error` already holds the reason.
    if (!m_renderer) {
        stop();
        return false;
    }
    settings().open(files::writablePath("settings.json"));
    // Reports no failure: without a sound device the game still starts.
    audio().open();
    m_visibleSize = m_windowSize = m_window->size();
    m_inBackground = m_paused = m_quitting = false;
    return true;
}

void Director::stop()
{
    input().cancelTouch();
    // Dropped without `exit`, since a waiting scene has not been entered.
    m_nextScene = nullptr;
    releaseScene(std::move(m_scene));
    m_application = nullptr;
    scheduler().clearQueue();
    pictures().cancelLoads();
    pictures().clear();
    fonts().close();
    audio().close();
    // Must go before the window, whose destructor deletes the GL context.
    m_renderer.reset();
    m_window.reset();
}

bool Director::launch(Application& application)
{
    m_application = &application;
    return application.applicationDidFinishLaunching();
}

bool Director::run(Application& application)
{
    if (!launch(application) || (!m_scene && !m_nextScene))
        return false;

    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // Waking a little early leaves the pace to the display, where that has one.
    constexpr double kEarly = 0.0005;
    for (auto last = Clock::now(); !m_quitting;) {
        const auto now = Clock::now();
        m_window->pumpEvents(m_inBackground);
        if (m_inBackground)
            continue;
        // Measures from the start of one frame to the start of the next. The `continue` above
        // leaves `last` alone, so the first frame after the background would count all the time
        // away; `update` sets that to 0.
        step(static_cast<float>(Seconds(now - std::exchange(last, now)).count()));
        // At 60 frames a second this wakes about 16.2 ms after the frame began. A frame that took
        // longer does not sleep.
        std::this_thread::sleep_until(now + Seconds(m_frameInterval - kEarly));
    }
    return true;
}

void Director::step(float elapsed)
{
    if (m_inBackground)
        return;
    update(elapsed);
    collect();
    present();
}

void Director::update(float elapsed)
{
    if (m_inBackground)
        return;
    if (std::exchange(m_justReturned, false))
        elapsed = 0;
    if (!m_paused) {
        // Actions first, so that a timer, such as a collision step, sees where things are drawn in this frame.
        actionRunner().advance(elapsed);
        scheduler().advanceTimers(elapsed);
    }
    // Runs while paused too, and before the swap, so that a scene replaced from the queue still
    // changes in this frame.
    scheduler().drainQueue();
    swapScene();
    pictures().deliverLoaded();
}

void Director::swapScene()
{
    if (!m_nextScene)
        return;
    input().cancelTouch();
    // `m_scene` is already the new scene while the old one exits, and the old one has exited
    // before the new one enters.
    releaseScene(std::exchange(m_scene, std::move(m_nextScene)));
    m_scene->enter();
#ifdef __GLIBC__
    malloc_trim(0); // the old scene's pictures leave holes of many megabytes, which the heap would keep
#endif
}

void Director::releaseScene(Ref<Scene> scene)
{
    if (!scene)
        return;
    scene->exit();
    scene->stopTree();
}

void Director::collect()
{
    fonts().trim();
    m_renderer->begin(m_visibleSize, m_window->viewport());
    if (m_scene)
        m_scene->visit(*m_renderer, {});
    m_renderer->end();
}

void Director::present()
{
    m_renderer->submit();
    m_window->swapBuffers();
}

Image Director::capture()
{
    collect();
    // Reads the pixels before any buffer swap, after which the back buffer's content is undefined.
    m_renderer->submit();
    return m_renderer->readPixels();
}

void Director::setInBackground(bool inBackground)
{
    // The window can report one change by several events, such as minimized and hidden. The
    // application hears of it once.
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    m_justReturned = !inBackground;
    input().cancelTouch();
    // Music is left to the application's own callbacks.
    inBackground ? audio().pauseAllEffects() : audio().resumeAllEffects();
    if (m_application)
        inBackground ? m_application->applicationDidEnterBackground() : m_application->applicationWillEnterForeground();
}

void Director::setDesignSize(Size design, Fit fit)
{
    const double aspect = static_cast<double>(m_windowSize.width) / m_windowSize.height;
    // A design of 1280 by 720 in a window of 1600 by 720 becomes 1600 by 720 under `Fit::Height`,
    // and 1280 by 576 under `Fit::Width`.
    m_visibleSize = fit == Fit::Height ? Size(std::round(design.height * aspect), design.height)
                                       : Size(design.width, std::round(design.width / aspect));
}

} // namespace engine
