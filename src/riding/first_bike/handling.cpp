// How a BikeControl steers, leans, pitches and is pushed along.
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/ui/text.h"
#include "riding/bike_control.h"
#include "riding/camera/gyro.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

// All three are compared with the absolute gyro reading, so left and right behave alike.
constexpr float kTiltDeadZone = 0.1f;
constexpr float kSlightTilt = 0.2f;
constexpr float kFullTilt = 0.5f;

// Rates of pitch, as multiples of the model's `speedWheelie` or `speedWheelie2` a second.
constexpr float kRiseOfWheelie = 2.5f; ///< At kPitchReferenceSpeed; it is quicker below and slower above.
constexpr float kRiseOfEndo = 3.5f;
constexpr float kPitchReferenceSpeed = 50;
constexpr float kFall = 2 * 2.3f;
// An endo past 30 degrees sinks at this gentler rate while the brake is not fully on.
constexpr float kFallOfSteepEndo = 2 * 0.3f;
constexpr float kFallAtAStop = 3;
constexpr float kSlamDown = 2 * 11.3f;

/// The more throttle short of lifting, the slower a wheelie sinks.
constexpr struct {
    // Rows must run from the highest threshold down, because liftFront takes the first one that
    // the throttle exceeds. At 0.35 the 0.4 row fails and the 0.3 row gives 0.6; in ascending
    // order the 0.1 row would catch it with 1.8.
    float throttleAbove, fall;
} kWheelieSink[] = {{0.4f, 2 * 0.1f}, {0.3f, 2 * 0.3f}, {0.2f, 2 * 0.5f}, {0.1f, 2 * 0.9f}};

} // namespace

void BikeControl::enforceWheelie() {
    constexpr float kPenaltyLimit = 20, kDraggedAbove = 50, kDrag = 42000;
    // A front wheel that is down on a moving bike brings the penalty. The limit is rewritten on
    // each call, before the early return, so lifting the wheel restores the top-speed stat at
    // once.
    const bool penalised = Wheelie < 1 && speed > 1;
    bikeSetting.LimitForwardSpeed = penalised ? kPenaltyLimit : float(speedarvo);
    if (!penalised)
        return;
    currentwheelie->setText("Wheelie to remove penalty");
    // The limit just stops push() from adding force, so a bike that is already fast needs a force
    // against it as well.
    if (speed > kDraggedAbove)
        myRigidbody->addRelativeForce(-kDrag * kForward);
}

void BikeControl::easeSteering() {
    constexpr float kBarRate = 10, kLeanRate = 5, kFullLeanSpeed = 100, kBarsOverWheel = 1.5f;
    // The minus sign turns the steering input into the angle's sense. With steer 1, 30 degrees of
    // lock and maxTurn 1.5, steer2 tends to -30 and at speed 50 the lean tends to -30 * 1.5 * 0.5
    // = -22.5. The lean chases the already eased steer2, so it lags behind it.
    steer2 = lerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, deltaTime() * kBarRate);
    MotorRotation = lerpAngle(MotorRotation, steer2 * bikeSetting.maxTurn * clamp01(speed / kFullLeanSpeed),
                              deltaTime() * kLeanRate);
    if (const Object bars = bikeSetting.bikeSteer)
        bars.setLocalRotation(SteerRotation *
                              euler(0, kBarsOverWheel * wheels[Front].collider->steerAngle, 0));
}

void BikeControl::pitchAndLean() {
    constexpr int kAirTorquePerStat = 9000;
    constexpr float kLeastEndoSpeed = 15;
    // Returning here also skips the roll correction below, which would otherwise stand a fallen
    // bike up again.
    if (crash) {
        bikeSetting.MainBody.setLocalRotation({});
        bikeSetting.MainBody2.setLocalRotation({});
        Wheelie = Endo = 0;
        return;
    }

    Wheelie = clamp(Wheelie, 0, bikeSetting.maxWheelie);
    if (onflyy) { // off a ramp the body itself turns, and may flip
        // The two flags give -1, 0 or 1, so holding both cancels out. The torque grows with the
        // wheelie stat: a stat of 3 gives 27000. Wheelie and Endo keep their values meanwhile,
        // since the method returns before they can rise or sink.
        if (const int pitch = int(shift2) - int(shifting); pitch != 0 && isAirborne())
            myRigidbody->addRelativeTorque(float(pitch * wheeliearvo * kAirTorquePerStat) * kRight);
        return;
    }

    // Lifting the front has priority over lifting the rear, and a drift rules out both. When
    // neither applies, `keulii` holds the present angles; without it both sink to level.
    if (shifting && !suttaa) {
        liftFront();
    } else if (shift2 && speed > kLeastEndoSpeed && !brake && !suttaa) {
        liftRear();
    } else if (!keulii) {
        Wheelie = moveTowards(Wheelie, 0, bikeSetting.speedWheelie * kFall * deltaTime());
        Endo = moveTowards(Endo, 0, bikeSetting.speedWheelie2 * kFall * deltaTime());
    }

    const float roll = object().localEulerAngles().z;
    // The body is squared to the nearer of upright and upside down. A roll of 10 is turned by -10
    // to reach 0, while a roll of 170 is turned by +10 to reach 180, so a flipped bike is not
    // snapped over.
    const float flipRotate = roll > 90 && roll < 270 ? 180 : 0;
    myRigidbody->moveRotation(object().rotation() * euler(0, 0, flipRotate - roll));
    const float lean = hasTwoRearWheels(mopo) ? 0 : MotorRotation + flipRotate - roll;
    bikeSetting.MainBody.setLocalEulerAngles({-Wheelie, 0, lean});
    // During a drift the endo body keeps the angle it last had.
    if (!suttaa)
        bikeSetting.MainBody2.setLocalEulerAngles({Endo, 0, 0});
}

void BikeControl::liftFront() {
    constexpr float kLeastSpeed = 20, kLiftingThrottle = 0.5f, kBalancePoint = 70;
    const float rate = bikeSetting.speedWheelie * deltaTime();
    // An endo has to come down first, and the return keeps one frame from changing both angles.
    if (Endo > 1) {
        Endo = moveTowards(Endo, 0, std::abs(kallistusarvo) * kFall * rate);
        return;
    }
    // The speed test also bounds the division below. With full throttle and speedWheelie 30 the
    // front rises 75 degrees a second at speed 50, and 37.5 at speed 100.
    if (accelFwd > kLiftingThrottle && speed > kLeastSpeed) {
        Wheelie += accelFwd * kRiseOfWheelie * rate * kPitchReferenceSpeed / speed;
        return;
    }

    const auto sink = [&] {
        for (const auto& [throttleAbove, fall] : kWheelieSink)
            if (accelFwd > throttleAbove && speed > kLeastSpeed)
                return fall;
        // Reached with little throttle or at low speed. Past 70 degrees the wheelie sinks at half
        // the rate.
        return Wheelie > kBalancePoint ? 0.5f : 1;
    };
    Wheelie = moveTowards(Wheelie, 0, sink() * rate);
}

void BikeControl::liftRear() {
    constexpr float kSteepEndo = 30;
    const float rate = bikeSetting.speedWheelie2 * deltaTime();
    // A raised front is slammed down before the rear may lift. After that only a full brake,
    // accelBack at -1, raises the endo; anything less lets it sink. The caller admits speeds above
    // 15 only, which keeps the last division bounded.
    if (Wheelie > 1)
        Wheelie = moveTowards(Wheelie, 0, bikeSetting.speedWheelie * kSlamDown * deltaTime());
    else if (accelBack != -1)
        Endo = moveTowards(Endo, 0, (Endo > kSteepEndo ? kFallOfSteepEndo : kFall) * rate);
    else
        Endo += kRiseOfEndo * rate * kPitchReferenceSpeed / speed;
}

void BikeControl::releaseControls() {
    accelFwd = accelBack = 0;
    shift = shift2 = nojaataakse = keulii = false;
}

/// The rear wheel rises with an endo, but stays on the ground in a wheelie.
void BikeControl::seatRearWheel() {
    const Object axle = wheels[Rear].axle;
    const auto adopt = [&](Object body) {
        if (axle.parent() != body)
            axle.setParent(body);
    };
    // The axle changes parent only when the wanted body differs, so repeated calls are cheap.
    // Under MainBody it would swing with the wheelie, so its position is taken from the wheel
    // collider again on each call.
    if (Endo > 1) {
        adopt(bikeSetting.MainBody2);
    } else if (ready) {
        adopt(bikeSetting.MainBody);
        axle.setPosition(wheels[Rear].collider->object().position());
    }
}

void BikeControl::readTilt() {
    constexpr float kSlowestSlide = 20, kFastestSlide = 60, kSlideSlip = 2;
    // Tilt reads as zero between `alko` being set and the bike being ready.
    kallistusarvo = alko && !ready ? 0 : cameraa->gyropower;
    const float tilt = std::abs(kallistusarvo);
    // A tilt of 0.05 gives 0, 0.3 passes through as 0.3, and -0.6 becomes full lock, -1.
    steer = tilt > kFullTilt ? std::copysign(1.0f, kallistusarvo) : tilt > kTiltDeadZone ? kallistusarvo : 0;
    if (tilt > kFullTilt && speed > kSlowestSlide && speed < kFastestSlide && accel == -1) {
        slip = kSlideSlip;
        // Nothing here ends the slide; endDrift() clears the flag.
        suttaa = true;
    }
}

void BikeControl::turnWithTilt() {
    constexpr float kInBurnout = 30000, kInDrift = 5000, kInDriftBySlider = 40000, kWhileBraking = 20000;
    constexpr float kLeastDriftSpeed = 3, kLeastBrakingSpeed = 40;
    const float tilt = std::abs(kallistusarvo);
    // The three contributions add up, and the raw tilt gives the sum its size and direction. A
    // burnout at tilt 0.6 alone gives 18000.
    float torque = 0;
    if (brake && tilt > kSlightTilt)
        torque += kInBurnout;
    if (suttaa && speed > kLeastDriftSpeed)
        torque += sliderison ? kInDriftBySlider * accelFwd : kInDrift;
    if (tilt > kFullTilt && accelBack != 0 && speed > kLeastBrakingSpeed)
        torque += kWhileBraking;
    myRigidbody->addTorque(kallistusarvo * torque * kUp);
}

void BikeControl::lowerEndoAtAStop() {
    constexpr float kStopped = 5;
    // This counts in fixed steps rather than frame time, so it belongs in the physics step.
    if (speed < kStopped)
        Endo = moveTowards(Endo, 0, bikeSetting.speedWheelie2 * kFallAtAStop * kStepTime);
}

/// Most of the acceleration is a plain push; another keeps a coasting bike rolling against its engine brake.
void BikeControl::push() {
    constexpr float kShortOfLimit = 5, kLeastCoastingSpeed = 5, kLaunchEndsAt = 120;
    constexpr float kDrifting = 100, kLaunching = 200,
                    kOtherwise = 150; // newtons for a point of acceleration
    constexpr float kCoasting = 15000, kCoastingOfFirstModel = 14000;
    // Pushing ends 5 short of the limit: at 215 for a limit of 220, and at 15 under the wheelie
    // penalty.
    if (accelBack != 0 || NeutralGear || speed >= bikeSetting.LimitForwardSpeed - kShortOfLimit)
        return;

    // The front wheel must touch the ground, so this push is absent while its collider is in the
    // air.
    if (accelFwd > kThrottleOpen && speed > 1 && Endo < 1 && wheels[Front].collider->isGrounded()) {
        const bool launching = std::abs(kallistusarvo) < kSlightTilt && speed < kLaunchEndsAt;
        // A drift outranks a launch. With 100 points of acceleration, a straight start below speed
        // 120 gets 20000 N and a drift 10000 N.
        const float perPoint = suttaa ? kDrifting : launching ? kLaunching : kOtherwise;
        myRigidbody->addRelativeForce(float(acc) * perPoint * kForward);
    } else if (accelFwd == 0 && speed > kLeastCoastingSpeed) {
        myRigidbody->addRelativeForce((mopo == 0 ? kCoastingOfFirstModel : kCoasting) * kForward);
    }
}

} // namespace kickstand
