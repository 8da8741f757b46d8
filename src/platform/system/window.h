#pragma once

#include "platform/core/math.h"

#include <string>

struct SDL_Window;

namespace kickstand {

struct WindowSettings {
    std::string title = "Kickstand";
    Vec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false; ///< Needs no display: for scripts, measurements and tests.
};

/// A window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    /// Throws one line that says what is missing if there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Pixels to draw.
    Vec2 size() const;

    /// Shows what the renderer has presented, at the display's next refresh.
    void swap();

private:
    [[noreturn]] void fail(const std::string& what);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace kickstand
