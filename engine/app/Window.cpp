/*
 * Opens an SDL window with an OpenGL ES context, and turns SDL's events into calls on the director
 * and the input. Drawing and clicks share one geometry: `viewport` centres the visible size in the
 * drawable pixels, and `toWorld` is built from that same rectangle, so the two must change
 * together. Both ask SDL for the current size at each call, so a resize needs no handling of its
 * own. The director must have a visible size before either is used.
 */
#include "engine/app/Window.h"

#include "engine/app/Director.h"
#include "engine/gfx/Gl.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

Key keyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return Key::Other;
    }
}

void handleWindowEvent(Uint8 event)
{
    switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: director().setInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: director().setInBackground(false); break;
    // The release of the button may go to another window, which would leave the touch held down.
    case SDL_WINDOWEVENT_FOCUS_LOST: input().cancelTouch(); break;
    default: break;
    }
}

} // namespace

std::unique_ptr<Window> Window::open(const StartOptions& options, std::string& error)
{
    // The message is taken here, before the half-opened window is destroyed on return and SDL is
    // shut down.
    const auto fail = [&error](const char* what) {
        error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (options.headless) {
        // Override priority wins over a driver named in the environment. The audio hint works only
        // because the sound is opened after the window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // An interrupt then ends the process in the usual way, and does not become an `SDL_QUIT`
        // event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Made before SDL starts, so that every early return below runs the destructor, which copes
    // with a missing window or context.
    std::unique_ptr<Window> window(new Window);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return fail("cannot open the display");
    // Left to itself, SDL falls back to drawing where nobody can see it.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        error = "cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY leads to one";
        return nullptr;
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    window->m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_window)
        return fail("cannot open a window");
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context)
        return fail("cannot start OpenGL ES 2.0");
    g_hasGlContext = true;
    // Swapping waits for the display's refresh, which sets the pace after the director's early
    // waking.
    SDL_GL_SetSwapInterval(1);
    // SDL can start with text input on. It stays off until `acceptText` asks for it.
    SDL_StopTextInput();
    return window;
}

Window::~Window()
{
    // Cleared while the context still exists, so that the flag is at no time true without one.
    g_hasGlContext = false;
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void Window::swapBuffers()
{
    SDL_GL_SwapWindow(m_window);
}

Size Window::size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    // At least 1 each way, because the director divides by the height and `toWorld` by the width.
    return Size(std::max(width, 1), std::max(height, 1));
}

PixelRect Window::viewport() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    const Size visible = visibleSize();
    // The smaller ratio lets both sides fit. A visible size of 1280 by 720 in 1600 by 720 pixels
    // has ratios 1.25 and 1, so it stays 1280 wide, with a bar of 160 on each side.
    const Size fitted = visible * std::min(width / visible.width, height / visible.height);
    const int usedWidth = std::max(static_cast<int>(std::lround(fitted.width)), 1);
    const int usedHeight = std::max(static_cast<int>(std::lround(fitted.height)), 1);
    return {(width - usedWidth) / 2, (height - usedHeight) / 2, usedWidth, usedHeight};
}

Transform Window::toWorld() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    // Pixels for each window coordinate, for example 2 on a dense screen.
    const float density = width / size().width;
    const PixelRect area = viewport();
    const float scale = visibleSize().height / area.height;
    // The window counts y downwards and the world upwards, hence the negative factor. With 640 by
    // 360 coordinates, 1280 by 720 pixels and as many points, (10, 20) becomes (20, 680).
    return {density * scale, 0, 0, -density * scale, -area.x * scale, (height - area.y) * scale};
}

void Window::acceptText(bool accept, const Rect& area)
{
    if (!accept) {
        SDL_StopTextInput();
        return;
    }
    // SDL wants the area in window coordinates, so the mapping is used backwards.
    const Rect box = toWorld().inverse().apply(area);
    const SDL_Rect place{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                         static_cast<int>(box.height)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Window::pumpEvents(bool wait)
{
    SDL_Event event;
    // With a time-out, because a signal to quit does not end SDL's wait.
    if (wait && SDL_WaitEventTimeout(&event, 250))
        handle(event);
    while (SDL_PollEvent(&event))
        handle(event);
}

void Window::handle(const SDL_Event& event)
{
    const auto world = [this](int x, int y) { return toWorld().apply(Vec2(x, y)); };
    switch (event.type) {
    case SDL_QUIT: director().quit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
        // A press in the bars beside the picture starts no touch. Moves and releases are not
        // tested, so a drag that leaves the picture can still end.
        if (const Vec2 point = world(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && Rect({}, visibleSize()).contains(point))
            input().touchBegan(point);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            input().touchMoved(world(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchEnded(world(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        input().wheelTurned(world(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event); break;
    case SDL_TEXTINPUT: input().textTyped(event.text.text); break;
    default: break;
    }
}

void Window::handleKey(const SDL_Event& event)
{
    const SDL_Keysym& key = event.key.keysym;
    if (event.type == SDL_KEYUP) {
        input().keyReleased(keyOf(key.sym));
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL allocates the text, so SDL must free it.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        input().textTyped(text ? text.get() : "");
    } else {
        // The system's repeats of a held key are not filtered out, so holding Backspace presses it
        // again and again.
        input().keyPressed(keyOf(key.sym));
    }
}

} // namespace engine
