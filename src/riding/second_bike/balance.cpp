// A BikeController's endos, wheelies and backflips, all made by moving its centre of mass. Speeds are km/h.
#include "riding/second_bike/bike_controller.h"

namespace kickstand {

namespace {

constexpr float kSoftSpring = 15000, kStiffSpring = 150000;
constexpr float kSmallShortTravel = 0.1f, kSmallLongTravel = 0.5f;
constexpr float kPlainTorque = 2000, kFlipTorque = 800, kWheelieTorque = 500;
constexpr float kTrickBoost = 1.2f;
constexpr float kTrickNeedsSpeed = 5;

constexpr float kTrickAngularDrag = 30, kFlipAngularDrag = 20;
constexpr float kSmallWheelieAngularDrag = 20, kSmallSteepAngularDrag = 25;

constexpr float kSmallEndoReach = 1;           ///< Metres further forward than on a big bike.
constexpr float kEndoTurn = 2, kFlipTurn = -5; ///< Degrees a step.

// In a wheelie the centre of mass sinks with speed, and all the way as soon as the bike leans.
constexpr float kDeepestSink = 0.5f;
constexpr float kSpeedPerSink = 300, kRollPerSink = 30, kGreatestRoll = 70;

} // namespace

void BikeController::balanceEndo() {
    float& frontSpring = coll_frontWheel->settings.suspension.spring;
    float& rearTravel = coll_rearWheel->settings.suspensionDistance;
    // Undoes the stiff fork of an endo, but only once both tricks are let go. A small bike gets
    // its long rear travel back only with both wheels down.
    if (!endoo && !wheelie) {
        frontSpring = kSoftSpring;
        if (isSmall() && !isFrontWheelInAir && !isBackWheelInAir)
            rearTravel = kSmallLongTravel;
    }
    if (!endoo || isFrontWheelInAir || bikeSpeed <= kTrickNeedsSpeed || kaasuvoima > 0)
        return;

    if (isSmall())
        rearTravel = kSmallShortTravel;
    m_body->setAngularDrag(kTrickAngularDrag);
    // With a wheelbase of 1.4 and the default shift of -0.45, `reach` is 1, so z becomes 0.55, or
    // 1.55 on a small bike.
    CoM.setLocalPosition(
        {Vec2(CoM.localPosition()), tmpMassShift + reach() + (isSmall() ? kSmallEndoReach : 0)});
    if (kaasuvoima < 0) {
        coll_rearWheel->motorTorque = 0;
        turn({kEndoTurn, 0, 0});
    } else {
        coll_frontWheel->brakeTorque = 0;
        coll_rearWheel->motorTorque = 1;
    }
    applyCentre();
    frontSpring = kStiffSpring;
}

void BikeController::balanceWheelie() {
    const bool wanted = wheelie && !crashed && !isReverseOn;
    const bool driving = wanted && kaasuvoima > 0 && !isBackWheelInAir;
    // The limit depends on the front wheel: with the default figures a wheelie already up is
    // driven on at 50 km/h, while a front wheel still down at that speed only brings the warning.
    if (driving && bikeSpeed < float(isFrontWheelInAir ? maxspeed : maxwheeliespeed)) {
        driveWheelie();
    } else if (driving && !isFrontWheelInAir && bikeSpeed > float(maxwheeliespeed)) {
        warnOfSpeed(true);
        warnOfSteepness(false);
    } else if (wanted && isInTheAir() && hyppasi) {
        backflip();
    } else {
        rideWithoutWheelie();
    }
}

void BikeController::driveWheelie() {
    coll_frontWheel->brakeTorque = 0;
    // The exchange drives this step with the old torque and leaves the trick's for the next: from
    // 2000 the first step gives 2400, the later ones 600.
    coll_rearWheel->motorTorque = std::exchange(EngineTorque, kWheelieTorque) * kTrickBoost;
    // Pitch falls from 360 as the nose rises, so below 310 means more than 50 degrees up. The
    // lower bound keeps out a nose that points slightly down, such as pitch 5.
    ishighwheelie = pitch() < kSteepPitch && pitch() >= crashAngle03;
    warnOfSpeed(false);
    warnOfSteepness(ishighwheelie);
    if (isSmall()) {
        m_body->setAngularDrag(ishighwheelie ? kSmallSteepAngularDrag : kSmallWheelieAngularDrag);
        CoM.setLocalPosition({0, testiarvo1, testiarvo2});
        coll_frontWheel->settings.suspensionDistance = kSmallShortTravel;
    } else {
        m_body->setAngularDrag(kTrickAngularDrag);
        CoM.setLocalPosition(wheelieCentre());
    }
    applyCentre();
    coll_rearWheel->settings.suspension.spring = kStiffSpring;
}

void BikeController::backflip() {
    coll_frontWheel->brakeTorque = 0;
    coll_rearWheel->motorTorque = std::exchange(EngineTorque, kFlipTorque) * kTrickBoost;
    m_body->setAngularDrag(kFlipAngularDrag);
    countFlip();
    // A negative x lifts the nose. `turn` puts the old centre of mass back, so the new one is
    // applied after it.
    turn({kFlipTurn, 0, 0});
    CoM.setLocalPosition(wheelieCentre());
    applyCentre();
}

void BikeController::rideWithoutWheelie() {
    // While the nose is still 50 degrees up or more, the warning stays even though the wheelie is
    // no longer driven.
    if (pitch() > kSteepPitch)
        warnOfSteepness(false);
    warnOfSpeed(false);
    EngineTorque = kPlainTorque;

    const bool coasting = !wheelie && kaasuvoima < 1;
    if (coasting) {
        coll_rearWheel->settings.suspension.spring = kSoftSpring;
        applyCentre();
    }
    if ((!coasting && isFrontWheelInAir) || (wheelie && kaasuvoima < 0 && bikeSpeed > kTrickNeedsSpeed))
        m_body->setAngularDrag(isSmall() ? kSmallWheelieAngularDrag : kTrickAngularDrag);
}

Vec3 BikeController::wheelieCentre() const {
    const float roll = std::abs(deltaAngle(0, object().localEulerAngles().z));
    const float byRoll = roll < kGreatestRoll ? glm::min(roll / kRollPerSink, kDeepestSink) : 0;
    const float bySpeed = bikeSpeed / kSpeedPerSink;
    // Roll only decides whether the sink is full; it is never added in part. At 60 km/h speed
    // gives 0.2: a roll of 6 degrees makes the sum 0.4 and the sink stays 0.2, while 12 degrees
    // makes it 0.6 and the sink 0.5.
    const float sink = bySpeed + byRoll > kDeepestSink ? kDeepestSink : bySpeed;
    return {CoM.localPosition().x, baseDistance / 2.8f - 1 - sink, tmpMassShift - reach()};
}

/// How far a trick moves the centre of mass along the bike.
float BikeController::reach() const {
    // A longer wheelbase gives a shorter reach: 1.4 gives 1, and 2.1 gives 0.5.
    return baseDistance / -1.4f + 2;
}

void BikeController::setNormalCentre() const {
    // Moves only the `CoM` object; the body feels it at the next `applyCentre`.
    CoM.setLocalPosition({CoM.localPosition().x, normalCoM, tmpMassShift});
}

void BikeController::applyCentre() const {
    // The two offsets are simply added, which holds only while the datum is neither turned nor
    // scaled against the bike.
    m_body->setCentreOfMass(CoM.parent().localPosition() + CoM.localPosition());
}

/// Turns the bike about its own axes through the datum.
void BikeController::turn(Vec3 angles) const {
    // The centre of mass is moved to the datum just for the turn. Both it and the velocity are put
    // back, so that a trick changes the bike's attitude and not its travel.
    const Vec3 centre = m_body->centreOfMass(), velocity = m_body->velocity();
    m_body->setCentreOfMass(CoM.parent().localPosition());
    m_body->moveRotation(object().rotation() * euler(angles));
    m_body->setCentreOfMass(centre);
    m_body->setVelocity(velocity);
}

} // namespace kickstand
