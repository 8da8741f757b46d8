/*
 * Looks a button up by its object's name in one table and, on a match, gives it the listed keys
 * and hangs a small key cap on it. The caps are also collected in `keyHints` of the ride controls,
 * so that they can be reached together later. A name without a row leaves the button as it was.
 */
#include "content/screens/ride/ride_keys.h"

#include "content/screens/widgets.h"
#include "content/wiring/ride/ride_controls.h"

namespace kickstand {

namespace {

struct Binding {
    std::string_view button;
    std::string_view legend;
    std::initializer_list<Key> keys;
};

// Rows match by exact, case-sensitive name, so a button renamed elsewhere loses its keys without
// any error. Some keys serve two rows: P both pauses and resumes, and R is on reset and restart.
const Binding kBindings[] = {
    {"Accel", "W", {Key::W, Key::Up, Key::PadRightTrigger}},
    {"full throttle", "W", {Key::W, Key::Up, Key::PadRightTrigger}},
    {"Brake", "S", {Key::S, Key::Down, Key::PadLeftTrigger}},
    {"Leanback", "Space", {Key::Space, Key::PadA}},
    {"Leanforward", "Shift", {Key::LeftShift, Key::RightShift, Key::PadX}},
    {"clutch", "C", {Key::C, Key::PadB}},
    {"nitrobutton", "N", {Key::N, Key::PadY}},
    {"gear up", "E", {Key::E, Key::PadRightShoulder}},
    {"gear down", "Q", {Key::Q, Key::PadLeftShoulder}},
    {"camera", "V", {Key::V, Key::PadUp}},
    {"reset", "R", {Key::R, Key::PadDown}},
    {"pause", "P", {Key::P, Key::PadStart}},
    {"resume", "P", {Key::P, Key::Escape, Key::PadStart}},
    {"restart", "R", {Key::R, Key::Enter, Key::PadY}},
    {"garage", "G", {Key::G, Key::PadBack}},
    {"doublecoins", "F", {Key::F}},
    {"sound", "M", {Key::M}},
};

} // namespace

void bindRideKeys(Button& button, Vec2 hintAt, RideControls& controls) {
    for (const Binding& binding : kBindings)
        if (binding.button == button.object().name()) {
            button.keys = binding.keys;
            controls.keyHints.push_back(addKeyCap(button.object(), binding.legend, hintAt));
        }
}

Object addKeyCap(Object parent, std::string_view legend, Vec2 at) {
    // The cap grows with its legend: "W" gives 24 units, "Shift" 56.
    const Vec2 size{16 + 8 * float(legend.size()), 22};
    const Object cap =
        addShape(parent, "key", at,
                 {.size = size, .color = Color::hex(0xe9ecf3), .radius = 6, .gradient = {0.82f, 0.84f, 0.9f}})
            .object();
    addLabel(cap, "legend", legend, {}, {.style = {Font::Bold, 14, theme::window}});
    return cap;
}

} // namespace kickstand
