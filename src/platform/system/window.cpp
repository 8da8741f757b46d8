/*
 * Brings up SDL video, a window and an OpenGL ES 3 context in that order, and takes them down in
 * reverse. A missing display, window or context goes through `fail`, which releases what exists
 * and then throws, so a constructed `Window` has both handles and `size` and `swap` need not test
 * them.
 */
#include "platform/system/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace kickstand {

namespace {

constexpr const char* kNoDisplay = "No display found: start the game from a desktop session (X11 or Wayland)";
constexpr const char* kNoGles = "OpenGL ES 3 is not available: install a graphics driver such as Mesa";

/// SDL falls back on these when there is no display, and the player would be left with no window and no word.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

} // namespace

Window::Window(const WindowSettings& settings) {
    if (settings.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody is listening for a quit event
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm"); // Wayland cannot work, and would say so aloud
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The choice of driver was meant for the start above; left set, it would steer a later one
    // too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        fail(fmt::format("{} ({})", kNoDisplay, SDL_GetError()));
    if (!settings.offscreen && showsNothing(SDL_GetCurrentVideoDriver()))
        fail(kNoDisplay);

    // SDL reads these when it creates the window, so they must be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the renderer keeps its own
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               roundToInt(settings.size.x), roundToInt(settings.size.y), flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    // Without a window the context stays null, so one test covers both failures. The error text is
    // formatted before `close` makes further SDL calls.
    if (!context_)
        fail(fmt::format("{} ({})", kNoGles, SDL_GetError()));
    SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
}

Window::~Window() {
    close();
}

void Window::fail(const std::string& what) {
    // A constructor that throws does not get its destructor run, so the cleanup has to happen
    // here.
    close();
    throw std::runtime_error(what);
}

void Window::close() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::size() const {
    int width = 0, height = 0;
    // With high DPI allowed this can exceed the window's own size, which SDL counts in screen
    // coordinates.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

} // namespace kickstand
