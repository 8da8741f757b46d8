/*
 * Keeps an enabled wheel in its simulation's list, and works out the pose to draw from the last
 * extension, spin and steering without changing any of them.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/physics/internal/simulation.h"

namespace kickstand {

Pose WheelCollider::worldPose() const {
    const Pose anchor = object().pose();
    return {anchor.position - anchor.rotation * kUp * extension_,
            anchor.rotation * euler(spinAngle_, steerAngle, 0)};
}

void WheelCollider::onEnable() {
    simulationOf(world()).wheels.push_back(this);
}

void WheelCollider::onDisable() {
    std::erase(simulationOf(world()).wheels, this);
    hit_.reset();
    spin_ = 0;
}

} // namespace kickstand
