#include "content/wiring/bike/stick_rider.h"

#include "platform/world.h"
#include "riding/camera/bike_camera.h"
#include "riding/second_bike/bike_controller.h"
#include "riding/second_bike/cam_switcher.h"
#include "riding/second_bike/control_hub.h"
#include "riding/second_bike/rider_input.h"

namespace kickstand {

namespace {

constexpr float kBrakesFrom = -0.3f; ///< Of the throttle stick's travel.
constexpr float kBraking = -6;       ///< Any negative throttle brakes alike; this one also reverses.
constexpr float kSteersFrom = 0.1f;  ///< Of the steering stick's travel, as the phone's tilt.
constexpr float kTrickWeight =
    0.5f; ///< Of the weight stick's travel, back for a wheelie and forward for an endo.

} // namespace

void StickRider::start() {
    hub_ = object().get<controlHub>();
}

void StickRider::update() {
    takeUpBike();
    if (bike_)
        ride(*bike_);
}

void StickRider::takeUpBike() {
    const Object bike = tryFind("mopo");
    if (!bike || bike_.tryGet() == bike.tryGet<BikeController>())
        return;
    bike_ = bike.get<BikeController>();
    object().get<keyboardControls>().mybike = bike;
    find<camSwitcher>("camera rig").cameraTarget = bike;
    leaningBack_ = leaningForward_ = false;
}

void StickRider::ride(BikeController& bike) {
    const controlHub& hub = *hub_;
    BikeCamera& camera = find<BikeCamera>("Main Camera");
    if (hub.Vertical <= kBrakesFrom)
        camera.BikeAccelBack(kBraking);
    else
        camera.BikeAccelForward(hub.Vertical >= kOpensFrom ? 1 : 0);

    // Only as the weight crosses a mark, so that the keys for the same tricks still work.
    if (const bool back = hub.VerticalMassShift <= -kTrickWeight; back != std::exchange(leaningBack_, back))
        bike.wheelie = back;
    if (const bool forward = hub.VerticalMassShift >= kTrickWeight;
        forward != std::exchange(leaningForward_, forward))
        bike.endoo = forward;
}

void StickRider::lateUpdate() {
    if (bike_ && std::abs(hub_->Horizontal) > kSteersFrom)
        bike_->kallistusarvo = hub_->Horizontal;
}

} // namespace kickstand
