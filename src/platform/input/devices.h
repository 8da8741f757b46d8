#pragma once

#include "platform/core/math.h"

#include <memory>

namespace kickstand {

class Input;

/// The real touch screen, mouse, keyboard, game controller and accelerometer. Needs an open window.
class Devices {
public:
    Devices();
    ~Devices();

    /// Reports what has happened since the last call. False once the player has closed the window.
    bool poll(Input& input, Vec2 screenSize);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace kickstand
