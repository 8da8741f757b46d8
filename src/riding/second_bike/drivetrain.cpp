// A BikeController's engine, brakes and steering. Speeds are km/h.
#include "riding/second_bike/bike_controller.h"
#include "riding/second_bike/control_hub.h"

namespace kickstand {

namespace {

constexpr float kSmallWheelRevs = 0.2f; ///< The share of a small bike's wheel speed that its engine counts.

// The linear drag is the speed in m/s over one of these. The last is what holds the top speed.
constexpr float kWheelieDragLength = 600, kDragLength = 300, kLimiterDragLength = 50;
// In m/s, like the lengths above: applyDrag adds speed over this to the resting angular drag.
constexpr float kAngularDragLength = 20;
constexpr float kStreetAngularDrag = 11, kDirtAngularDrag = 8, kSmallAngularDrag = 22;

// Both applyThrottle and applyBrakes test this speed: a negative throttle under 6 km/h can reverse
// the bike, and above it brakes instead.
constexpr float kReversesBelow = 6;
constexpr float kReverseShare = 0.02f;

constexpr float kWheelieBrakesAbove = 3;
constexpr float kBrakeForce = 1500, kBrakeForcePerStage = 500;
constexpr float kBrakingAngularDrag = 20;
constexpr float kLiftedFrontBrake = -10;

constexpr float kSlidesFromTilt = 0.6f;
// Just under the 0.8 below which feedback.cpp counts the rear tyre as sliding, so raising it to
// 0.8 or more would silence the skid and stop its marks.
constexpr float kSlidingRearGrip = 0.79f;
constexpr float kGripRecovery = 0.05f; ///< Each step.

constexpr float kAirSteersFromTilt = 0.2f;
constexpr float kAirSteerAngle = 50;
constexpr float kAirYaw = 2; ///< Degrees a step at full tilt.

constexpr Vec3 kSavingCentre{0, -0.8f, -1};
constexpr float kSavingAngularDrag = 40;
constexpr float kDroppingAngularDrag = 2, kSmallDroppingAngularDrag = 20;
constexpr float kSmallFrontTravel = 0.5f;

// Reads a curve of straight segments. The points must rise in x and there must be at least one, as
// past the last point its y is returned. Between (0, 40) and (100, 10), an x of 50 gives 25.
float valueAt(std::span<const Vec2> curve, float x) {
    for (std::size_t i = 1; i < curve.size(); ++i)
        if (x < curve[i].x)
            return lerp(curve[i - 1].y, curve[i].y, inverseLerp(curve[i - 1].x, curve[i].x, x));
    return curve.back().y;
}

} // namespace

// `gear` is an index into GearRatio and is not checked. A wheel at 500 rpm with a ratio of 3 gives
// 1500 revs, or 300 on a small bike.
float BikeController::revsIn(int gear) const {
    return coll_rearWheel->rpm() * (isSmall() ? kSmallWheelRevs : 1) * GearRatio[gear];
}

void BikeController::runEngine() {
    // Worked out before the shift, so a new gear shows in the revs only from the next call.
    EngineRPM = revsIn(CurrentGear);
    // Beyond the redline the revs are pinned to MaxEngineRPM, which also meets the first test in
    // ShiftGears.
    if (EngineRPM > EngineRedline)
        EngineRPM = MaxEngineRPM;
    ShiftGears();
}

// Tries the wheel's present speed in each gear, and keeps the current gear if none fits. With a
// maximum of 5000 and revs of 6000, 4500 and 3000 in gears 0 to 2, it settles on gear 1. At a
// standstill no gear exceeds a positive minimum, so nothing changes.
void BikeController::ShiftGears() {
    const int gears = int(GearRatio.size());
    if (EngineRPM >= MaxEngineRPM)
        for (int gear = gears - 1; gear >= 0; --gear) // ends on the lowest that fits
            if (revsIn(gear) < MaxEngineRPM)
                CurrentGear = gear;
    if (EngineRPM <= MinEngineRPM)
        for (int gear = 0; gear < gears; ++gear) // ends on the highest
            if (revsIn(gear) > MinEngineRPM)
                CurrentGear = gear;
}

void BikeController::applyDrag() {
    if (crashed)
        return;
    const float speed = length(m_body->velocity());
    // The limiter is tested first, so a wheelie at top speed still gets the strong drag. At 30 m/s
    // with an airRes of 1 the drag is 0.1, in a wheelie 0.05, and at the limit 0.6.
    const float dragLength = bikeSpeed >= float(maxspeed) ? kLimiterDragLength
                             : wheelie                    ? kWheelieDragLength
                                                          : kDragLength;
    m_body->setDrag(airRes * speed / dragLength);
    const float atRest = isSmall() ? kSmallAngularDrag : asfaltilla ? kStreetAngularDrag : kDirtAngularDrag;
    // applyBrakes and releaseThrottle overwrite this value, so whichever runs last in a step
    // decides.
    m_body->setAngularDrag(speed / kAngularDragLength + atRest);
}

void BikeController::applyThrottle() {
    // isReverseOn still holds the last call's answer here, since it is worked out anew only below.
    if (!crashed && kaasuvoima > 0 && !isReverseOn && !isBackWheelInAir) {
        coll_frontWheel->brakeTorque = 0;
        coll_rearWheel->motorTorque = kaasuvoima * EngineTorque;
        setNormalCentre();
    }
    isReverseOn = !crashed && kaasuvoima < 0 && bikeSpeed < kReversesBelow && !isFrontWheelInAir &&
                  !isBackWheelInAir && !wheelie;
    if (isReverseOn) {
        // Clears the torques of both wheels, so it has to come before the reverse torque is set.
        // The throttle is negative here, which makes that torque negative too.
        releaseWheels();
        coll_rearWheel->motorTorque = kaasuvoima * EngineTorque * kReverseShare;
        setNormalCentre();
        applyCentre();
    }
}

void BikeController::applyBrakes() {
    if (crashed || kaasuvoima >= 0 || endoo)
        return;
    bool bites = false;
    if (bikeSpeed > kReversesBelow && !isFrontWheelInAir && !isReverseOn) {
        // The spin is damped even with the rear wheel lifted, but the braking force needs that
        // wheel on the ground.
        m_body->setAngularDrag(kBrakingAngularDrag);
        bites = !isBackWheelInAir;
    } else if (bikeSpeed > kWheelieBrakesAbove && isFrontWheelInAir) {
        coll_frontWheel->brakeTorque = kLiftedFrontBrake;
        coll_rearWheel->motorTorque = 0;
        bites = true;
    }
    // The force acts along the bike's own axis, not the world's. With osakaytossa9 at 2 it is 1500
    // + 2 * 500 = 2500.
    if (bites && EngineRPM > 0)
        m_body->addRelativeForce(-kForward * (kBrakeForce + kBrakeForcePerStage * float(osakaytossa9)));
}

void BikeController::applyRearBrake() {
    float& frontGrip = coll_frontWheel->settings.sidewaysFriction.stiffness;
    float& rearGrip = coll_rearWheel->settings.sidewaysFriction.stiffness;
    // Three ways into a slide: the rear brake, an endo at exactly full throttle, or a negative
    // throttle while tilted beyond 0.6.
    const bool slides = (!crashed && outsideControls->rearBrakeOn) || (endoo && kaasuvoima == 1) ||
                        (kaasuvoima < 0 && std::abs(kallistusarvo) > kSlidesFromTilt);
    if (slides) {
        coll_rearWheel->brakeTorque = frontBrakePower / 2;
        if (pitch() > 180 && pitch() < 350)
            CoM.setLocalPosition({Vec2(CoM.localPosition()), tmpMassShift});
        // Uses the gain from before this step. At 50 km/h the gain then grows by 0.025 - 0.005 =
        // 0.02 a call, up to 0.9 - 0.167 = 0.733. Both the growth and the ceiling shrink with
        // speed.
        frontGrip = tmpMassShift * 3 - 0.5f * stiffPowerGain + 2;
        stiffPowerGain = glm::min(stiffPowerGain + 0.025f - bikeSpeed / 10000, 0.9f - bikeSpeed / 300);
        rearGrip = kSlidingRearGrip;
        return;
    }
    for (const bool recovers : {endoo && kaasuvoima < 1, kaasuvoima == 0})
        if (recovers) {
            // Grip comes back in steps of 0.05 rather than at once, and twice as fast when both
            // conditions hold. Until the gain is down to about 0.2, the rear grip stays low enough
            // to count as sliding.
            coll_rearWheel->brakeTorque = 0;
            stiffPowerGain = glm::max(stiffPowerGain - kGripRecovery, 0.0f);
            frontGrip = rearGrip = 1 - stiffPowerGain;
        }
}

void BikeController::steer() {
    float& angle = coll_frontWheel->steerAngle;
    if (!crashed && !isFrontWheelInAir) {
        // The curve gives the widest angle for the speed and the tilt takes a share of it: a limit
        // of 30 at a tilt of 0.5 steers 15 degrees.
        angle = valueAt(wheelbarRestrictCurve, bikeSpeed) * kallistusarvo;
    } else if (!crashed && std::abs(kallistusarvo) > kAirSteersFromTilt) {
        angle = kallistusarvo * kAirSteerAngle;
        // In the air the tyre can't turn the bike, so it is turned directly: a tilt of 0.5 gives 1
        // degree a step.
        turn({0, kallistusarvo * kAirYaw, 0});
    } else {
        angle = 0;
        return; // the bars stay as they were
    }
    const Quat fork = coll_frontWheel->object().rotation();
    steeringWheel.setRotation(fork * euler(0, angle, fork.z)); // a trace of the fork's own turn as its roll
}

void BikeController::releaseThrottle() {
    if (crashed || kaasuvoima == 1)
        return;
    const bool inWheelie = wheelie && isFrontWheelInAir;
    // Braking out of a wheelie before it gets too steep. The early return leaves the wheel torques
    // as they are, so what applyBrakes has set stays in force.
    if (inWheelie && pitch() < kSteepPitch && kaasuvoima < 0) {
        m_body->setCentreOfMass(CoM.parent().localPosition() + kSavingCentre);
        m_body->setAngularDrag(kSavingAngularDrag);
        warnOfSteepness(true);
        return;
    }

    // releaseWheels would wipe out the torque that applyThrottle set for reversing, so it is kept
    // aside and put back.
    const float reversing = isReverseOn ? coll_rearWheel->motorTorque : 0;
    releaseWheels();
    coll_rearWheel->motorTorque = reversing;
    setNormalCentre();
    applyCentre();
    warnOfSteepness(false);
    // Replaces the angular drag from applyDrag with a much lower one on a big bike, 2 instead of
    // at least 8, so that it can pitch back down more freely.
    if (inWheelie)
        m_body->setAngularDrag(isSmall() ? kSmallDroppingAngularDrag : kDroppingAngularDrag);
    else if (isSmall())
        coll_frontWheel->settings.suspensionDistance = kSmallFrontTravel;
}

void BikeController::releaseWheels() {
    for (const Ref<WheelCollider>& wheel : {coll_frontWheel, coll_rearWheel})
        wheel->motorTorque = wheel->brakeTorque = 0;
}

} // namespace kickstand
