// Tools that a scene may carry while it is being worked on.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class WheelCollider;

/// Flies its object with the keys, and turns it with the mouse while the right button is held.
class CameraFreeflight : public Behaviour {
public:
    float speedNormal = 10; ///< m/s; key pad 8 and 5 change it.
    float speedFast = 50;   ///< While left shift is held.
    float mouseSensitivityX = 5;
    float mouseSensitivityY = 5;

    void start() override;
    void update() override;

private:
    float rotY = 0; ///< Degrees above the horizon.
};

class FPSDisplay : public Behaviour {
public:
    float deltaTime = 0; ///< The frame time, smoothed.

    void update() override;
    void onGui() override;
};

/// A test car that drives off when Space is pressed.
class carScript : public Behaviour {
public:
    Ref<WheelCollider> wheelRR, wheelRL;
    int enginePower = 0;
    bool go = false;

    void update() override;
};

/// Skips to the next level of the challenge course.
class debuggias : public Behaviour {
public:
    int haasterata = 0; ///< The course level.

    void start() override;
    void debuggiii();
};

} // namespace kickstand
