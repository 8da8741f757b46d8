#pragma once

#include "platform/input/devices.h"
#include "platform/render/renderer.h"
#include "platform/system/window.h"
#include "platform/world.h"

namespace kickstand {

/// Stands in for the phone: a window, the input devices and the loop that runs a world in real time.
class Shell {
public:
    /// Throws one line that says what is missing if the game cannot run here.
    Shell(Content content, const WindowSettings& window, WorldSettings settings);

    World& world() { return world_; }

    /// Returns when the player closes the window or the game quits.
    void run();

private:
    WorldSettings inThisWindow(WorldSettings settings);

    Window window_;
    Renderer renderer_;
    Devices devices_;
    World world_;
};

} // namespace kickstand
