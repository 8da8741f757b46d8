/*
 * Keeps the object at a fixed world-space offset from the bike, recomputed each frame. The bike is
 * looked up by the "findparts" sequence a second after the start; while none is held, the camera
 * stays put and only Escape is served.
 */
#include "riding/camera/follow_camera.h"

#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/system/system.h"
#include "platform/world.h"

namespace kickstand {

void kameraseuraa::update() {
    constexpr Vec3 kOffset{1, 2, -6};
    if (mopomies)
        object().setPosition(mopomies.position() + kOffset);
    if (world().input().wasPressed(Key::Escape))
        world().system().quit();
}

Operations kameraseuraa::operations() const {
    static constexpr Operation table[] = {operation<&kameraseuraa::findparts>("findparts")};
    return table;
}

Sequence kameraseuraa::findparts() {
    co_await wait(1);
    mopomies = find("mopo");
}

void kameraseuraa::removeall() {
    prefs().eraseAll();
}

} // namespace kickstand
