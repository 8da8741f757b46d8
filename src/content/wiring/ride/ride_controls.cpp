/*
 * Carries the on-screen controls to the bike and notices when that bike is replaced. Each update
 * first settles which bike is followed, then suits the layout to the device, and drives last;
 * fixedUpdate() drives as well. Shifts, nitro and driving go through bike(), so they do nothing
 * while there is none.
 */
#include "content/wiring/ride/ride_controls.h"

#include "platform/input/input.h"
#include "platform/world.h"
#include "riding/camera/bike_camera.h"

namespace kickstand {

namespace {

/// From the wheelie button, inwards and up: the steering goes to the thumb that is not on the throttle.
constexpr Vec2 kSteeringOffset{344, -28};

} // namespace

bool RideControls::isMenuShown() const {
    return menu.localPosition().x == 0;
}

void RideControls::update() {
    followBike();
    suitDevice();
    if (!drivesBike)
        return;
    driveBike();
    // Right alone gives 1, left alone -1, and both together cancel out.
    world().input().setSteeringPads(float(steerRight->isHeld()) - float(steerLeft->isHeld()));
}

void RideControls::shiftUp() {
    if (bike())
        bike_->shiftUp();
}

void RideControls::shiftDown() {
    if (bike())
        bike_->shiftDown();
}

void RideControls::fireNitro() {
    if (bike() && bike_->fireNitro())
        find<BikeCamera>("Main Camera").nitro(1);
}

void RideControls::followBike() {
    // Dropped before the event is raised, so that a handler asking for bike() gets null.
    if (bike_ && !bike_->exists()) {
        bike_.reset();
        onBikeGone();
    }
    if (!bike_)
        bike_ = RiddenBike::of(find<BikeCamera>("Main Camera").target);
}

void RideControls::driveBike() {
    if (!bike())
        return;
    if (isMenuShown()) {
        // Lets go of the controls, which would otherwise stay as last set.
        bike_->abandon();
        return;
    }
    bike_->control({.throttle = throttle->isHeld() ? 1 : throttleSlider->value(),
                    .brake = brake->isHeld(),
                    .leanBack = leanBack->isHeld(),
                    .leanForward = leanForward->isHeld(),
                    .clutch = clutch->isHeld()});
}

void RideControls::suitDevice() {
    const Input& input = world().input();
    steeringPads.setActive(input.usesTouchScreen && !input.hasTiltSensor);
    if (steeringPads.activeSelf()) {
        const Vec3 freeThumb = leanBack->object().localPosition();
        // The pads move towards the middle from either side: a button at x 500 puts them at 156,
        // one at -500 at -156.
        steeringPads.setLocalPosition(
            freeThumb + Vec3(-std::copysign(kSteeringOffset.x, freeThumb.x), kSteeringOffset.y, 0));
    }
    for (Object hint : keyHints)
        if (hint)
            hint.setActive(!input.usesTouchScreen);
}

} // namespace kickstand
