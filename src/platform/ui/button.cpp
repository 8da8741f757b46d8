/*
 * Turns a release on the target into a click; a toggle then flips its state, updates its marks and
 * raises `onValueChanged` before `onClick`.
 */
#include "platform/ui/button.h"

namespace kickstand {

Button::Button(ButtonSettings settings)
    : Control(settings.size), keys(std::move(settings.keys)), showsPress_(settings.showsPress) {
    interactable = settings.interactable;
}

void Button::released(const Pointer&, bool onTarget) {
    onRelease();
    // Tested after `onRelease`, so whatever its handlers did to the button can still stop the
    // click.
    if (onTarget && isLive())
        clicked();
}

Toggle::Toggle(const ToggleSettings& settings) : Button({.size = settings.size}), settings_(settings) {}

void Toggle::setOn(bool on) {
    if (on == isOn())
        return;
    settings_.isOn = on;
    showState();
    onValueChanged(on);
}

void Toggle::clicked() {
    setOn(!isOn());
    Button::clicked();
}

void Toggle::showState() {
    if (settings_.onMark)
        settings_.onMark.setActive(isOn());
    if (settings_.offMark)
        settings_.offMark.setActive(!isOn());
}

} // namespace kickstand
