/*
 * Drives the traffic cars and the player's car through the same AxleInfo::drive, which hands
 * steering and torque to the wheel colliders. A traffic car steers by the bearing of its current
 * waypoint and looks for another once it is close; the player's car takes its values from the
 * input axes and also controls its dust. Both work in the fixed physics step.
 */
#include "modes/road/road_vehicles.h"

#include "modes/road/road_generator.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"

namespace kickstand {

namespace {

constexpr float kSearchRadius = 150;
constexpr float kArrivalDistance = 5;
constexpr float kLeastNextDistance = 6;
constexpr float kRemovalDistance = 200;
constexpr int kPowerLostPerDegree = 5;

constexpr float kKilometresAnHour = 3.6f; // in a metre a second
constexpr float kDustPerSpeed = 0.5f;
constexpr float kDustRayLength = 1000;

} // namespace

void AxleInfo::drive(float steerAngle, float motorTorque, float brakeTorque) const {
    for (const Ref<WheelCollider>& wheel : {leftWheel, rightWheel}) {
        if (steering)
            wheel->steerAngle = steerAngle;
        if (motor) {
            wheel->motorTorque = motorTorque;
            wheel->brakeTorque = brakeTorque;
        }
        // The collider itself does not move the visible wheel, so the model is set to its pose on
        // each step.
        if (const Object model = wheel->object().tryChild(0))
            model.setPose(wheel->worldPose());
    }
}

void vehicleScript::start() {
    if (nameWP_GO != kLeftLane)
        nameWP_GO = kRightLane;
    motorPower = standardMotorPower;
    targetWP = nearestWaypoint(Search::AllRound);
}

void vehicleScript::fixedUpdate() {
    if (!ajaa)
        return;
    // Applies the steering and power worked out in the previous step; the new values below take
    // effect in the next one.
    for (const AxleInfo& axle : axleInfos)
        axle.drive(steering, float(motorPower), float(brakePower));
    // Happens when start() found no waypoint within kSearchRadius, for example. The return
    // matters, as the lines below need a target.
    if (!targetWP)
        return object().destroy();

    steering = clamp(bearingOf(targetWP), -maxSteeringAngle, maxSteeringAngle);
    // A steering angle of 20 leaves 300 - 5 * 20 = 200, and -10.5 is floored to -11 and leaves
    // 245. The lower limit of 0 keeps a stopped car, whose standard power is 0, from being driven
    // backwards when its wheels are turned.
    motorPower = glm::max(0, standardMotorPower - kPowerLostPerDegree * std::abs(int(std::floor(steering))));
    const Vec3 position = object().position();
    if (distance(position, targetWP.position()) < kArrivalDistance)
        ScanForNextWP();

    if (!playerDriver)
        playerDriver = tryFind("mopo");
    if (playerDriver && distance(position, playerDriver.position()) > kRemovalDistance)
        object().destroy();
}

void vehicleScript::ScanForNextWP() {
    if (const Object next = nearestWaypoint(Search::Ahead)) {
        targetWP = next;
    } else {
        // The standard power is cleared, not motorPower, because fixedUpdate works motorPower out
        // afresh from it on every step. The old target stays, so the car is not removed for want
        // of one.
        standardMotorPower = 0;
        brakePower = standardBrakePower;
    }
}

Object vehicleScript::nearestWaypoint(Search search) const {
    Object nearest;
    float least = kSearchRadius;
    for (Object waypoint : findAll(nameWP_GO)) {
        const float away = distance(waypoint.position(), object().position());
        // Starting at kSearchRadius and shrinking, the limit also bounds the search. Ahead skips
        // the waypoint just reached: that one is within 5, and only those beyond 6 and less than
        // 90 degrees to either side count. kLeastNextDistance must stay above kArrivalDistance for
        // this.
        if (away < least && (search == Search::AllRound ||
                             (away > kLeastNextDistance && std::abs(bearingOf(waypoint)) < 90))) {
            nearest = waypoint;
            least = away;
        }
    }
    return nearest;
}

float vehicleScript::bearingOf(Object waypoint) const {
    const Vec3 local = object().inverseTransformPoint(waypoint.position());
    // Measured from the car's own z axis, so a point at x 1, z 1 is at 45, one to the left is
    // negative, and height plays no part.
    return degrees(std::atan2(local.x, local.z));
}

void vehiclePlayerScript::fixedUpdate() {
    const Input& input = world().input();
    for (const AxleInfo& axle : axleInfos)
        axle.drive(maxSteeringAngle * input.axis(Axis::Horizontal),
                   maxMotorTorque * input.axis(Axis::Vertical), 0);
    if (dustGenerator)
        raiseDust();
}

void vehiclePlayerScript::raiseDust() {
    const auto hit = world().physics().raycast({dustGenerator->object().position(), -kUp}, kDustRayLength);
    const auto* ground = hit ? hit->object.tryGet<MeshRenderer>() : nullptr;
    // Over ground without a mesh renderer, or over none, the dust stays as it was.
    if (!ground)
        return;
    // A renderer's own copy of the material has a longer name.
    dustGenerator->emitting = !ground->sharedMaterial()->name.starts_with(kAsphalt);
    if (dustGenerator->emitting) {
        const float speed = length(object().get<Rigidbody>().velocity()) * kKilometresAnHour;
        // 10 m/s is 36 km/h and gives a rate of 18; the speed is rounded to tenths first.
        dustGenerator->rate = std::round(speed * 10) / 10 * kDustPerSpeed;
    }
}

} // namespace kickstand
