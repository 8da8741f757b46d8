/*
 * update() feeds pads and tilt to the input axes, then tunes the engine and rescues the car if
 * need be. lateUpdate() places the camera from the car's pose after that. Both share the eased
 * yaw, which is also the heading of a car set upright again.
 */
#include "content/wiring/world/demo_car.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/world.h"

namespace kickstand {

namespace {

constexpr Vec3 kCameraOffset{0, 2.7f, -6.2f};
constexpr float kCameraPitch = 9;
constexpr float kCameraTurnRate = 5; ///< The share of its lag that it makes up in a second.

constexpr float kGearSpan = 9; ///< Metres a second that the engine's note climbs through before it drops.
// Height of the car's up vector: 0.2 is a tilt of about 78 degrees.
constexpr float kOverturned = 0.2f;
constexpr float kLostBelow = -60;

} // namespace

void DemoCar::update() {
    Input& input = world().input();
    input.setSteeringPads(float(right->isHeld()) - float(left->isHeld()) + input.sensorTilt());
    input.setPedalPads(float(throttle->isHeld()) - float(brake->isHeld()));
    for (Object hint : keyHints)
        hint.setActive(!input.usesTouchScreen);
    soundEngine();
    recover();
}

void DemoCar::lateUpdate() {
    cameraYaw_ = lerpAngle(cameraYaw_, object().eulerAngles().y, kCameraTurnRate * deltaTime());
    find("Main Camera")
        .setPose({object().position() + euler(0, cameraYaw_, 0) * kCameraOffset,
                  euler(kCameraPitch, cameraYaw_, 0)});
}

void DemoCar::soundEngine() {
    const float speed = length(object().get<Rigidbody>().velocity());
    // At 8.9 m/s this comes to about 0.90, and at 9, where the wrapped part starts again, to about
    // 0.51.
    const float revs = 0.4f + 0.012f * speed + 0.4f * wrap(speed, kGearSpan) / kGearSpan;
    engine->pitch = moveTowards(engine->pitch, revs, 3 * deltaTime());
    engine->volume = lerp(0.25f, 0.55f, std::abs(world().input().axis(Axis::Vertical)));
}

void DemoCar::recover() {
    const Object car = object();
    // The fall is tested first, so a car both lost and overturned goes to the spawn place instead
    // of being lifted where it is.
    if (car.position().y < kLostBelow)
        car.setPose({find("spawnplace").position()});
    else if (car.up().y < kOverturned)
        car.setPose({car.position() + kUp * 1.5f, euler(0, cameraYaw_, 0)});
    else
        return;
    car.get<Rigidbody>().stop();
}

} // namespace kickstand
