#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class AudioSource;
class Button;

/// All that the player's car needs besides its wheels: pads and tilt that work the input axes, the camera
/// behind it, its engine's note, and a way back on to the road.
class DemoCar : public Behaviour {
public:
    Ref<Button> left, right, throttle, brake;
    std::vector<Object> keyHints;
    Ref<AudioSource> engine;

    void update() override;
    void lateUpdate() override;

private:
    void soundEngine();
    void recover();

    float cameraYaw_ = 0;
};

} // namespace kickstand
