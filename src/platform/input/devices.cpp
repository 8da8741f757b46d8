/*
 * Turns SDL events into reports to Input. Once per call, poll() brings SDL's text input in line
 * with what Input wants, then drains the event queue through State::report(). Positions are
 * converted to game pixels counted from the bottom, and keys and buttons are translated through
 * tables. State keeps what single events do not tell: both stick axes and whether each trigger
 * counts as held.
 */
#include "platform/input/devices.h"

#include "platform/input/input.h"

#include <SDL.h>

namespace kickstand {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;
// Share of the stick's travel around the centre that is left out of the deflection.
constexpr float kStickDeadZone = 0.12f;
// Share of a trigger's travel beyond which it counts as a pressed key.
constexpr float kTriggerThreshold = 0.3f;

// Keys go by their place on the keyboard, so that W, A, S and D lie together in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space},       {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},           {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},       {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},         {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_KP_5, Key::Keypad5},      {SDL_SCANCODE_KP_8, Key::Keypad8},
};

constexpr std::pair<SDL_GameControllerButton, Key> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
};

template <class Table>
void reportListed(Input& input, const Table& table, int code, bool down) {
    // Codes that are not in the table report nothing. Several codes may share a key, as Return and
    // the keypad's Enter do.
    for (const auto& [listed, key] : table)
        if (listed == code)
            input.reportKey(key, down);
}

void reportKeyboard(Input& input, const SDL_KeyboardEvent& event) {
    const SDL_Scancode code = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    // A held key reports one press, and its repeats are dropped. Backspace is the exception: each
    // repeat is reported as a release followed by a press, so that holding it keeps deleting.
    if (event.repeat && code != SDL_SCANCODE_BACKSPACE)
        return;
    if (event.repeat)
        input.reportKey(Key::Backspace, false);

    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        input.reportKey(Key(int(Key::A) + code - SDL_SCANCODE_A), down);
    reportListed(input, kKeys, code, down);
}

/// The mouse counts in window points from the top; the game counts in pixels from the bottom.
Vec2 mousePixels(Uint32 windowId, int x, int y, Vec2 screenSize) {
    // Starting at 1 keeps the divisions below defined if the window is not found and the sizes are
    // left alone.
    int width = 1, height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    // The half aims at the middle of a point. In an 800 by 600 window shown at 1600 by 1200
    // pixels, the top left point (0, 0) becomes (1, 1199).
    return Vec2((x + 0.5f) / width, 1 - (y + 0.5f) / height) * screenSize;
}

SDL_Sensor* openAccelerometer() {
    // Opens the first accelerometer in SDL's list; the result is null if there is none.
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            return SDL_SensorOpen(index);
    return nullptr;
}

/// The sensor's axes stay with the device while the picture turns, and it measures the push against gravity.
float tiltOf(const SDL_SensorEvent& event) {
    // Negated to turn the push into the pull of gravity, and divided so that 1 means one full g. A
    // reading of -4.9 along x gives a pull of about 0.5.
    const Vec2 pull = -Vec2(event.data[0], event.data[1]) / SDL_STANDARD_GRAVITY;
    switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return -pull.y;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return pull.y;
    default: return pull.x;
    }
}

} // namespace

struct Devices::State {
    SDL_Sensor* accelerometer = nullptr;
    // SDL reports one axis per event, so the other one has to be remembered to report the stick as
    // a whole.
    Vec2 stick;
    bool leftTrigger = false, rightTrigger = false;

    void reportAxis(Input& input, const SDL_ControllerAxisEvent& event) {
        // The lowest raw value, -32768, divided by 32767 falls just below -1, hence the clamp.
        const float value = clamp(event.value / float(SDL_JOYSTICK_AXIS_MAX), -1, 1);
        // Rescales the travel beyond the dead zone, so that the deflection grows from zero at its
        // edge and does not jump: 0.56 gives (0.56 - 0.12) / 0.88 = 0.5, and -0.56 gives -0.5.
        const float deflection = std::copysign(inverseLerp(kStickDeadZone, 1, std::abs(value)), value);
        const auto pull = [&](bool& held, Key key) {
            // A trigger sends many events while it moves, but a key report goes out only when it
            // crosses the threshold. At that moment held is the opposite of the new state, so
            // flipping it gives the right value.
            if (held != (value > kTriggerThreshold))
                input.reportKey(key, held = !held);
        };
        switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: stick.x = deflection; break;
        // SDL counts a stick's y axis downwards, the game upwards.
        case SDL_CONTROLLER_AXIS_LEFTY: stick.y = -deflection; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pull(leftTrigger, Key::PadLeftTrigger); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pull(rightTrigger, Key::PadRightTrigger); break;
        }
        input.reportStick(stick);
    }

    void report(Input& input, const SDL_Event& event, Vec2 screenSize) {
        switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            input.usesTouchScreen = true;
            input.reportFinger(event.tfinger.fingerId,
                               Vec2(event.tfinger.x, 1 - event.tfinger.y) * screenSize,
                               event.type != SDL_FINGERUP);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position is reported first because the finger report below reads it back through
            // mousePosition().
            input.reportMouse(mousePixels(event.button.windowID, event.button.x, event.button.y, screenSize));
            // The left button acts as a finger with an id of its own, so clicks and touches take
            // the same path.
            if (event.button.button == SDL_BUTTON_LEFT)
                input.reportFinger(kMouseFinger, input.mousePosition(), event.button.state == SDL_PRESSED);
            else if (event.button.button == SDL_BUTTON_RIGHT)
                input.reportKey(Key::MouseRight, event.button.state == SDL_PRESSED);
            break;
        case SDL_MOUSEMOTION:
            input.reportMouse(mousePixels(event.motion.windowID, event.motion.x, event.motion.y, screenSize));
            // Only a drag moves that finger; plain hovering updates just the mouse position.
            if (event.motion.state & SDL_BUTTON_LMASK)
                input.reportFinger(kMouseFinger, input.mousePosition(), true);
            break;
        case SDL_MOUSEWHEEL: input.reportWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A key press means that the player has left the touch screen, unless text is wanted,
            // when the keys may come from an on-screen keyboard.
            input.usesTouchScreen = input.usesTouchScreen && input.wantsText;
            reportKeyboard(input, event.key);
            break;
        case SDL_TEXTINPUT: input.reportText(event.text.text); break;
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // For a removed device, which holds an instance id; for an added one it is a device
            // index, as SDL_GameControllerOpen expects.
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            // Without this, a stick that was pushed when the controller went away would stay
            // pushed.
            input.reportStick(stick = {});
            input.releaseEverything();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            reportListed(input, kButtons, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION: reportAxis(input, event.caxis); break;
        case SDL_SENSORUPDATE: input.reportTilt(tiltOf(event.sensor)); break;
        case SDL_WINDOWEVENT:
            // The releases of keys held now may go to another window, so everything is let go
            // here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                input.releaseEverything();
            break;
        }
    }
};

Devices::Devices() : state_(std::make_unique<State>()) {
    // Both hints are set before any event is polled, so touch and mouse each arrive only as
    // themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // a finger must not count twice
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(kSubsystems) == 0) // without them, the keys still steer
        state_->accelerometer = openAccelerometer();
}

Devices::~Devices() {
    SDL_QuitSubSystem(kSubsystems);
}

bool Devices::poll(Input& input, Vec2 screenSize) {
    input.hasTiltSensor = state_->accelerometer != nullptr;
    // Compared with SDL's own state, so text input is started or stopped only when the wish
    // changes.
    if (input.wantsText != bool(SDL_IsTextInputActive()))
        input.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Quitting ends the poll at once, and events still in the queue are not reported.
        if (event.type == SDL_QUIT)
            return false;
        state_->report(input, event, screenSize);
    }
    return true;
}

} // namespace kickstand
