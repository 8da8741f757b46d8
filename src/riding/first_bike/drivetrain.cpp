// A BikeControl's nitro, gearbox, engine, brakes and tyres.
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particles.h"
#include "platform/ui/image.h"
#include "riding/bike_control.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kNitroSpeedBonus = 50;
// Indexed by `nospotku`, which must stay within 0 to 4. A full 100 lasts 100 steps at stage 1 and
// 199 at stage 4, since the nitro goes out below 1. Stage 0 burns nothing, and activatenos()
// refuses it.
constexpr float kNitroBurnByStage[] = {0, 1, 0.8f, 0.6f, 0.5f}; ///< Of 100, a step.

constexpr float kLeastTrickSpeed = 10; ///< Below it a bike neither lifts nor drifts by itself.
constexpr float kShiftTime = 0.5f;

/// The engine's efficiency in each band of revolutions.
constexpr float efficiencyTableStep = 250;
// Each entry covers 250 revolutions, so the engine pulls best from 1750 to just under 2250. The
// last entry serves everything from 5250 up.
constexpr float efficiencyTable[] = {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                                     0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
constexpr float kRevLimit = 5700;

/// A tyre of less than this grip breaks loose under throttle, up to a speed and a gear. The first row holds.
constexpr struct {
    int gripBelow;
    float speedBelow;
    int highestGear;
} kWheelspin[] = {{30, 100, 2}, {50, 60, 2}, {70, 20, 1}};

/// From this wheelie stat up the front rises without being asked, up to a gear. The first row holds.
constexpr struct { int leastStat, highestGear; } kSelfLift[] = {{81, 3}, {61, 2}, {41, 1}};

} // namespace

// The bonus on the speed limit is added once here and taken off once in burnNitro(). A second
// press finds `nitroLit_` set and returns, so the bonus cannot pile up. Without a bottle the flag
// is not touched.
void BikeControl::activatenos() {
    if (nospotku == 0 || std::exchange(nitroLit_, true))
        return;
    nos = true;
    bikeSetting.LimitForwardSpeed += kNitroSpeedBonus;
}

void BikeControl::burnNitro() {
    if (nos) {
        nosmaara -= kNitroBurnByStage[nospotku];
        nosmaaralaskuri->fillAmount = nosmaara / 100;
        if (nosmaara < 1) {
            nos = false;
            bikeSetting.LimitForwardSpeed -= kNitroSpeedBonus;
            putAwayNitroButton();
        }
    }

    AudioSource& roar = *bikeSounds.nitro;
    if (!nos) {
        roar.stop();
    } else if (!roar.isPlaying()) {
        roar.volume = 1;
        roar.play();
    }
    bikeParticles.shiftParticle2->object().setActive(nos);
}

// An open throttle wins over the brake. The slide is settled before the wheelie, because
// liftsByItself() refuses while `suttaa` is set.
void BikeControl::chooseDrive() {
    constexpr int kCannotWheelieUpTo = 4;
    constexpr float kTopWheelRpm = 5500, kRpmResponse = 0.1f;
    const bool throttling = accelFwd > kThrottleOpen;
    accel = throttling ? accelFwd : accelBack;
    if (throttling && overpowersTyre())
        suttaa = true;
    // With an open throttle and a wheelie stat from 5 up, a lift that was already asked for is
    // kept even if the bike would not rise by itself. Closing the throttle ends it, unless
    // `nojaataakse` holds it.
    if (throttling && liftsByItself())
        shift = true;
    else if ((!throttling || wheeliearvo <= kCannotWheelieUpTo) && !nojaataakse)
        shift = false;

    if (bikeSetting.automaticGear)
        changeGearAutomatically();
    // Must follow the gear change, which reads the sign of `accel` as the rider gave it, and
    // precede `wantedRPM`, which needs the sign that reverse may have flipped.
    allowReverse();
    wantedRPM = lerp(wantedRPM, accel * kTopWheelRpm, kRpmResponse);
}

// The first row whose grip fits decides alone, so the rows must go from low grip to high. A grip
// of 45 passes over the first row and takes the second: loose below speed 60, up to second gear.
bool BikeControl::overpowersTyre() const {
    if (!NeutralGear && Endo < 1 && speed > kLeastTrickSpeed)
        for (const auto& [gripBelow, speedBelow, highestGear] : kWheelspin)
            if (grip < gripBelow)
                return speed < speedBelow && currentGear <= highestGear;
    return false;
}

// Here the rows must go from high to low. Were the row for 41 first, a stat of 90 would stop
// lifting after first gear instead of third.
bool BikeControl::liftsByItself() const {
    if (!suttaa && speed > kLeastTrickSpeed && !brake && !NeutralGear && Endo < 1 && !shift2)
        for (const auto& [leastStat, highestGear] : kSelfLift)
            if (wheeliearvo >= leastStat)
                return currentGear <= highestGear;
    return false;
}

void BikeControl::changeGearAutomatically() {
    constexpr float kLeavesReverseBelow = 5, kLeastUpshiftSpeed = 10;
    if (currentGear == 0 && accel > 0) {
        if (speed < kLeavesReverseBelow)
            ShiftUp();
    } else if (currentGear == 1 && accel < 0) {
        if (speed < 1)
            ShiftDown();
    } else if (motorRPM > bikeSetting.shiftUpRPM && speed > kLeastUpshiftSpeed && !brake && !shift &&
               !NeutralGear) {
        ShiftUp();
    } else if (motorRPM < bikeSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

/// In reverse the brake drives and the throttle brakes.
void BikeControl::allowReverse() {
    constexpr float kSpeedPerRatio = -10;
    // Reverse starts below speed 1 and then holds until the gear changes. Flipping `accel` makes
    // the brake positive, which drives, and the throttle negative, which brakeAndGrip() treats as
    // braking. The ratio of gear 0 has to be negative for this: -3 would allow the flip below
    // speed 30.
    Backward = (Backward || speed < 1) && currentGear == 0;
    if (Backward && speed < kSpeedPerRatio * bikeSetting.gears[0])
        accel = -accel;
}

void BikeControl::ShiftUp() {
    constexpr float kPause = 0.5f, kWheelieDipsAbove = 10, kWheelieDip = 5;
    if (levelTime() < shiftDelay || currentGear + 1 >= std::ssize(bikeSetting.gears))
        return;
    bikeSounds.switchGear->play();
    ++currentGear;
    if (Wheelie > kWheelieDipsAbove)
        Wheelie -= kWheelieDip;
    shiftDelay = levelTime() + kPause;
    shiftTime = kShiftTime;
}

// Neutral is gear 0 with `NeutralGear` set. By hand the way down from second is first, neutral,
// reverse; the automatic box goes from first straight to reverse.
void BikeControl::ShiftDown() {
    constexpr float kPause = 0.1f;
    if (levelTime() < shiftDelay || (currentGear == 0 && !NeutralGear))
        return;
    bikeSounds.switchGear->play();
    if (bikeSetting.automaticGear || currentGear >= 2) {
        currentGear = std::max(currentGear - 1, 0);
    } else if (currentGear == 0) {
        NeutralGear = false;
    } else if (!NeutralGear) {
        currentGear = 0;
        NeutralGear = true;
    }
    shiftDelay = levelTime() + kPause;
    shiftTime = kShiftTime;
}

// The revs at release decide: above 4500 the tyre spins, above 3000 the front pops up, and below
// that neither happens. The push forward depends on speed alone.
void BikeControl::paastaakytkimen() {
    constexpr float kSpinsAbove = 4500, kPopsAbove = 3000, kPopAngle = 10, kLaunchesBelow = 5,
                    kLaunch = 14000;
    if (alko && !ready)
        return;
    if (motorRPM > kSpinsAbove) {
        suttaa = true;
    } else if (motorRPM > kPopsAbove) {
        shift = shifting = true;
        Wheelie = kPopAngle;
    }
    if (speed < kLaunchesBelow)
        myRigidbody->addRelativeImpulse(kLaunch * kForward);
    tachometer.get<Image>().color = colors::white;
}

float BikeControl::drivenRpm() const {
    if (NeutralGear)
        return 2 * accel * bikeSetting.idleRPM;
    if (brake && currentGear <= 1)
        return accel * bikeSetting.idleRPM;
    return wheels[Rear].collider->rpm();
}

/// The value that `slip` returns to when nothing makes the tyres slide; they bite harder at speed.
float BikeControl::settledSlip() const {
    constexpr float kFast = 80, kVeryFast = 200, kSlipWhenVeryFast = 0.9f, kRecovery = 0.02f;
    if (suttaa || speed <= kFast)
        return lerp(slip, 1, kRecovery);
    return speed > kVeryFast ? kSlipWhenVeryFast : 1;
}

void BikeControl::brakeAndGrip(WheelComponent& wheel) {
    constexpr float kEngineBrake = 3000, kBurnoutRate = 0.01f, kLeastLiftingSpeed = 3;
    constexpr float kHardBrakingAbove = 50, kBrakeForce = 18000, kBrakeForcePerStage = 6000;
    WheelCollider& collider = *wheel.collider;
    // True only when the wheel's state disagrees with `crash`, so the two colliders are swapped
    // once at a fall and once on recovery.
    if (collider.enabled() == crash) { // a fallen bike slides on its wheels instead of rolling
        collider.setEnabled(!crash);
        wheel.wheel.get<Collider>().setEnabled(crash);
    }

    // `slip` belongs to the whole bike, so each wheel's call moves it on. It divides the stiffness
    // below: the higher it is, the less the tyres hold.
    slip = brake && accel > 0 ? lerp(slip, bikeSetting.slipBrake, accel * kBurnoutRate) : settledSlip();
    if (!brake && accel >= 0) {
        collider.brakeTorque = accel == 0 ? kEngineBrake : 0;
        w_rotate = wheel.rotation;
    } else {
        wantedRPM = 0;
        if (speed > kHardBrakingAbove)
            myRigidbody->addRelativeForce(-(kBrakeForce + kBrakeForcePerStage * float(jarruteho)) * kForward);
        collider.brakeTorque = bikeSetting.brakePower;
        wheel.rotation = w_rotate;
    }

    // During a slide only the driven wheel's grip is updated; the other keeps its last value.
    if (wheel.drive || !suttaa)
        collider.settings.forwardFriction.stiffness = collider.settings.sidewaysFriction.stiffness =
            bikeSetting.stiffness / slip;

    shifting = shift && speed > kLeastLiftingSpeed;
    curTorque = shifting ? bikeSetting.shiftPower : bikeSetting.bikePower;
}

// Each call keeps 95 % of the old revs and adds a share of the geared wheel speed, so the revs
// settle where the two balance. With a geared speed of 3000 and no CDI stage, full throttle
// settles at 3000 and coasting at 1500, while lifting heads for 6000 and so hits the limiter. Each
// CDI stage adds 200 to the settled value.
void BikeControl::revEngine(float driveRpm) {
    constexpr float kCarried = 0.95f, kIdlesBelow = 1000, kOffLimiter = 5300, kPerCdiStage = 10;
    constexpr float kCoasting = 0.025f, kPulling = 0.05f, kLifting = 0.1f, kLiftingThrottle = 0.4f;
    const float geared = std::abs(driveRpm * bikeSetting.gears[currentGear]);
    if (accelFwd == 0) {
        motorRPM = motorRPM > kIdlesBelow ? kCarried * motorRPM + kCoasting * geared : bikeSetting.idleRPM;
    } else if (NeutralGear) {
        revFreely();
    } else {
        const float share = shift && accel > kLiftingThrottle ? kLifting : kPulling;
        motorRPM = kCarried * motorRPM + geared * share * accelFwd + kPerCdiStage * float(boughtcdi);
        if (motorRPM > kRevLimit)
            motorRPM = kOffLimiter;
    }
}

/// In neutral the revs climb until they bounce off a limit, which is lower under half throttle.
void BikeControl::revFreely() {
    constexpr float kHalfThrottle = 0.5f, kLowLimit = 4000, kSag = 10, kPerCdiStage = 30;
    constexpr struct Climb {
        int rate;
        float limit, offLimit;
    } kWideOpen{150, kRevLimit, 4800}, kPartOpen{100, kLowLimit, 3900};
    const auto climb = [&](const Climb& how) {
        motorRPM += accelFwd * float(mopo + how.rate) + kPerCdiStage * float(boughtcdi);
        if (motorRPM > how.limit)
            motorRPM = how.offLimit;
    };
    // At exactly half throttle no branch applies and the revs hold.
    if (accelFwd > kHalfThrottle)
        climb(kWideOpen);
    else if (accelFwd < kHalfThrottle && motorRPM > kLowLimit)
        motorRPM -= kSag;
    else if (accelFwd < kHalfThrottle)
        climb(kPartOpen);
}

void BikeControl::driveAndSteer() {
    constexpr float kTorqueCarried = 0.9f, kLimiterBrake = 2000;
    const int band = std::clamp(int(motorRPM / efficiencyTableStep), 0, int(std::size(efficiencyTable)) - 1);
    const float torque = curTorque * bikeSetting.gears[currentGear] * efficiencyTable[band];
    const float limit = currentGear == 0 ? bikeSetting.LimitBackwardSpeed : bikeSetting.LimitForwardSpeed;

    WheelCollider& driven = *wheels[Rear].collider;
    const bool pulling =
        std::abs(driven.rpm()) <= std::abs(wantedRPM) && !brake && accel != 0 && !NeutralGear;
    // Nine tenths of the last torque is carried over, so a steady pull builds up towards ten times
    // `torque`. Once the bike stops pulling or reaches the limit, the build-up is dropped at once.
    driven.motorTorque = pulling && speed < limit ? torque + kTorqueCarried * driven.motorTorque : 0;
    if (pulling && speed >= limit)
        driven.brakeTorque = kLimiterBrake;

    // The steering narrows with speed. With a `maxSteerAngle` of 30, the full lock is there up to
    // speed 30 and a third of it at 90.
    const float narrowing = clamp(speed / bikeSetting.maxSteerAngle, 1, bikeSetting.maxSteerAngle);
    for (WheelComponent& wheel : wheels)
        wheel.collider->steerAngle = steer * wheel.maxSteer / narrowing;
}

} // namespace kickstand
