/*
 * Each frame the follower's mode picks the field of view, and the follower's angle then decides
 * how far the picture is shifted to hold the horizon down.
 */
#include "content/wiring/ride/ride_lens.h"

#include "platform/render/camera.h"
#include "riding/camera/bike_camera.h"

namespace kickstand {

namespace {

constexpr float kFieldOfView[BikeCamera::kModeCount] = {56, 70, 88, 64}; ///< Degrees, top to bottom.

// In half heights of the picture.
constexpr float kHighestHorizon = 0.45f;
constexpr float kMostShift = 0.35f;

} // namespace

void RideLens::start() {
    follower_ = object().get<BikeCamera>();
    camera_ = object().get<Camera>();
}

void RideLens::lateUpdate() {
    camera_->fieldOfView = kFieldOfView[follower_->Switch];
    const float horizon = std::tan(radians(follower_->Angle)) / std::tan(radians(camera_->fieldOfView / 2));
    // With the 56 degree lens and an angle of 20, the horizon lies at about 0.68, so the shift is
    // -0.23.
    camera_->lensShift.y = clamp(kHighestHorizon - horizon, -kMostShift, 0);
}

} // namespace kickstand
