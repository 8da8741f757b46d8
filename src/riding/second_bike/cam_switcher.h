#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class Camera;
class controlHub;

/// A chase camera on a rig: it follows its target from behind, rolls a tenth as far as the target leans, and
/// widens its view while the throttle axis is open. It keeps the back camera on and the orbiting one off.
class camSwitcher : public Behaviour {
public:
    Ref<Camera> backCamera, aroundCamera;
    Object cameraTarget;
    Ref<Camera> currentCamera;
    float dist = 3;               ///< Metres behind the target.
    float height = 1;             ///< Metres above it; also a tenth of the downward look, in degrees.
    float currentTargetAngle = 0; ///< The camera's roll, degrees.

    static constexpr float kWidestView = 85, kNarrowestView = 50, kRestingView = 60; ///< Degrees.

    void start() override;
    void lateUpdate() override;

private:
    void keepBackCamera();
    void widenView();
    void follow();
    void roll();

    Object ctrlHub;
    Ref<controlHub> outsideControls;
    float yaw_ = 0, height_ = 0; ///< As eased.
};

} // namespace kickstand
