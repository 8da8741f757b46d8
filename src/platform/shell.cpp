/*
 * Runs a world in a window in real time: each pass waits for due frames, polls the devices, steps
 * the world and shows the picture.
 */
#include "platform/shell.h"

#include "platform/system/frame_pacer.h"
#include "platform/system/system.h"

namespace kickstand {

Shell::Shell(Content content, const WindowSettings& window, WorldSettings settings)
    : window_(window), world_(std::move(content), inThisWindow(std::move(settings))) {}

// Runs while `world_` is being initialised, so `window_` and `renderer_` must stay declared before
// it.
WorldSettings Shell::inThisWindow(WorldSettings settings) {
    settings.screenSize = window_.size();
    settings.renderer = &renderer_;
    return settings;
}

void Shell::run() {
    FramePacer pacer;
    while (!world_.system().isQuitting()) {
        const int frames = pacer.waitForFrames();
        world_.setScreenSize(window_.size());
        if (!devices_.poll(world_.input(), world_.screenSize()))
            return;

        // With three frames due, two are skipped and the last is drawn.
        for (int left = frames; left > 0; --left)
            world_.frame(left == 1 ? Drawing::Draw : Drawing::Skip);
        renderer_.present();
        window_.swap();
    }
}

} // namespace kickstand
