#pragma once

#include "engine/gfx/Image.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <string>

namespace engine {

class Window;

/// What the engine calls in the program that it runs.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

struct StartOptions {
    std::string packageFolder;
    /// Created when missing.
    std::string dataFolder;
    std::string title = "fishing";
    int width = 1280;
    int height = 720;
    /// Real drawing, but no display and no sound device.
    bool headless = false;
};

/// Which side of the design size is kept; the other follows the window's aspect at launch.
enum class Fit { Height, Width };

/// Owns the window, the frame and the running scene; one for the process.
///
/// A program calls `start`, `run` and `stop`. A test calls `start` and `launch`, and then `step`s the clock itself.
class Director {
public:
    Director();
    ~Director();

    /// Opens the folders, the settings, the window and the sound. On failure `error` says why, for the player.
    bool start(const StartOptions& options, std::string& error);
    bool launch(Application& application);
    /// Launches, then runs frames until `quit`. False when the launch fails or shows no scene.
    bool run(Application& application);
    /// Frees the scene and the caches, and closes what `start` opened.
    void stop();

    /// Ends `run` after this frame.
    void quit() { m_quitting = true; }
    bool isQuitting() const { return m_quitting; }

    /// One frame: `update`, `collect`, `present`.
    void step(float elapsed);
    /// Timers, actions, the main-thread queue, the scene swap, finished picture loads.
    void update(float elapsed);
    /// Walks the scene into the renderer.
    void collect();
    /// Rasterises what was collected and shows it.
    void present();
    /// Draws the scene as it is now and reads it back.
    Image capture();

    /// Minimising and restoring. In the background no frame runs.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return m_inBackground; }
    /// While paused, the scene is drawn but timers and actions stand still.
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

    /// The window's size at launch.
    Size windowSize() const { return m_windowSize; }
    void setDesignSize(Size design, Fit fit);
    Size visibleSize() const { return m_visibleSize; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }

    /// Takes effect at this frame's swap, where the old scene is freed.
    void replaceScene(Ref<Scene> scene) { m_nextScene = std::move(scene); }
    /// The running scene: until the swap, the old one. Null before the first.
    Scene* scene() const { return m_scene.get(); }
    /// The scene that waits for the swap, or null.
    Scene* nextScene() const { return m_nextScene.get(); }

    Window* window() { return m_window.get(); }
    Renderer& renderer() { return *m_renderer; }

private:
    void swapScene();
    static void releaseScene(Ref<Scene> scene);

    std::unique_ptr<Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
    Application* m_application = nullptr;
    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    Size m_windowSize{1280, 720};
    Size m_visibleSize{1280, 720};
    double m_frameInterval = 1.0 / 60;
    bool m_inBackground = false;
    bool m_justReturned = false;
    bool m_paused = false;
    bool m_quitting = false;
};

Director& director();

inline Size visibleSize()
{
    return director().visibleSize();
}

} // namespace engine
