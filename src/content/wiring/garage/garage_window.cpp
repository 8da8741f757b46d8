/*
 * Takes a window's place on the screen as its open state, and at each check compares that with the
 * last one to raise the matching event.
 */
#include "content/wiring/garage/garage_window.h"

#include "garage/menu_behaviour.h"

namespace kickstand {

bool GarageWindow::isOpen() const {
    return object().localPosition().x < kWindowAside.x / 2;
}

void GarageWindow::open() {
    object().setLocalPosition(kWindowOpen);
}

void GarageWindow::close() {
    object().setLocalPosition(kWindowAside);
}

void GarageWindow::notice() {
    // Repeated while the window stays open, so hints made later go too.
    if (wasOpen_)
        clearHints();
    if (isOpen() == wasOpen_)
        return;
    wasOpen_ = !wasOpen_;
    (wasOpen_ ? onOpen : onClose)();
}

void GarageWindow::clearHints() const {
    for (Object hint : findTagged(kHintTag))
        hint.destroy();
}

} // namespace kickstand
