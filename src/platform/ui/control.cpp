/*
 * Counts the fingers and keys that hold a control, so that its handlers hear of the first hold and
 * the last release.
 */
#include "platform/ui/control.h"

#include <utility>

namespace kickstand {

void Control::take(const Pointer& pointer) {
    if (++holders_ == 1)
        pressed(pointer);
}

void Control::letGo(const Pointer& pointer, bool onTarget) {
    if (isHeld() && --holders_ == 0)
        released(pointer, onTarget);
}

void Control::onDeath() {
    if (std::exchange(holders_, 0) > 0)
        released({}, false);
}

} // namespace kickstand
