#pragma once

#include "engine/gfx/Renderer.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct StartOptions;

/// The system's window with its GL context, owned by the director. It turns the system's events into input, and keeps
/// the one mapping between its pixels and the world's points that serves both drawing and clicks.
class Window {
public:
    /// Null on failure, with `error` saying why.
    static std::unique_ptr<Window> open(const StartOptions& options, std::string& error);
    ~Window();

    /// Handles the events that have come; with `wait`, sleeps until there is one.
    void pumpEvents(bool wait);
    void swapBuffers();

    Size size() const;
    /// The largest centred part of the window that has the aspect of the visible size.
    PixelRect viewport() const;
    /// Starts or stops the system's text input, beside an area in world points.
    void acceptText(bool accept, const Rect& area);

private:
    Window() = default;
    /// From the window's coordinates, which on a dense screen are not its pixels.
    Transform toWorld() const;
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
