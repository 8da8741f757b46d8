#include "riding/camera/bike_camera.h"

#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "riding/bike_control.h"
#include "riding/second_bike/bike_controller.h"
#include "shared/scenes.h"
#include "shared/stored.h"

namespace kickstand {

namespace {

/// Where a chase camera sits, in metres.
struct Framing {
    float distance;
    float height;
};

constexpr Framing kFarFraming{6, 1.5f};
constexpr Framing kCloseFraming{2, 1};
constexpr float kCloseWheelieHeight = 1.5f;

constexpr float kTrickAngle = 10; ///< Degrees from which a lifted wheel counts as a wheelie or an endo.

// Pitches, in degrees below the horizon.
constexpr float kChasePitch = 10;
constexpr float kCloseWheeliePitch = 0;
constexpr float kWheeliePitch = 10;
constexpr float kHeadPitch = 25;
constexpr float kOnBoardPitch = 35;
constexpr float kOnBoardEndoPitch = 55;

/// The share of the way that pitch and height go in a frame.
constexpr float kEasing = 0.1f;

// In a wheelie the head camera rises and leans in by this much; otherwise it sinks and backs off.
constexpr float kHeadRise = 0.08f;
constexpr float kHeadLean = 0.054f;

constexpr float kResetLift = 500'000; ///< Newtons, for one step.
constexpr float kResetMass = 2000;    ///< A lighter bike gets less, or it would be shot over the roofs.
constexpr float kResetInterval = 2;

/// Yaw in degrees, taken from the sideways axis: the Euler yaw flips by half a turn when a wheelie or a
/// backflip passes the vertical.
float headingOf(Object object) {
    const Vec3 right = object.right();
    return degrees(std::atan2(-right.z, right.x));
}

} // namespace

void BikeCamera::start() {
    send("findparts");
}

Operations BikeCamera::operations() const {
    static constexpr Operation table[] = {operation<&BikeCamera::findparts>("findparts"),
                                          operation<&BikeCamera::findparts2>("findparts2")};
    return table;
}

Sequence BikeCamera::findparts() {
    if (isOnlineRideScene(sceneIndex())) { // a room's bike binds the camera itself, with newtargetONLINE
        frameMode();
        co_return;
    }
    co_await wait(1);
    ready = true;
    Switch = storedIndex(prefs(), keys::cameraMode, kModeCount);
    takeUpMode();
}

Sequence BikeCamera::findparts2() {
    co_await wait(2);
    Switch = storedIndex(prefs(), keys::cameraMode, kModeCount);
    ready = true;
    bindBike();
    log().info("vittuu2");
}

void BikeCamera::newtarget() {
    bindBike();
    cameraplace3 = target.descendant("cameraplace3");
    showHeadUnlessInside();
    ready = true;
}

void BikeCamera::newtargetONLINE() {
    myRigidbody = target.tryGet<Rigidbody>();
    Head = target.descendant("Character1_Head");
    cameraplace3 = target.descendant("cameraplace3");
    cameraplace4 = target.tryChild("cameraplace4");
    Switch = storedIndex(prefs(), keys::cameraMode, kModeCount);
    // The saved mode as well, framing and head: the framing set up before the bike came is that of the first
    // mode, a close chase would otherwise follow from the far distance until the mode is switched, and from
    // the rider's eyes his own helmet would hang in the view.
    takeUpMode();
    ready = true;
}

void BikeCamera::bindBike() {
    target = find("mopo");
    myRigidbody = target.tryGet<Rigidbody>();
    // On the bike's own rider, whichever kind: in a room every other bike has a rider too.
    Head = target.descendant("Character1_Head");
    cameraplace4 = target.tryChild("cameraplace4");
}

void BikeCamera::CameraSwitch() {
    Switch = (Switch + 1) % kModeCount;
    prefs().setInt(keys::cameraMode, Switch);
    takeUpMode();
}

void BikeCamera::takeUpMode() {
    frameMode();
    showHeadUnlessInside();
}

void BikeCamera::frameMode() {
    const Framing framing = Switch == CloseChase ? kCloseFraming : kFarFraming;
    distance = framing.distance;
    height = framing.height;
    Angle = kChasePitch;
}

void BikeCamera::showHeadUnlessInside() {
    if (Head) // between a restart and its new bike there is no rider
        Head.child(0).setActive(Switch != HeadView);
}

void BikeCamera::RestBike() {
    if (restTime != 0 || !myRigidbody)
        return;
    myRigidbody->addForce(kUp * kResetLift * glm::min(myRigidbody->mass() / kResetMass, 1.0f));
    myRigidbody->moveRotation(euler(0, object().eulerAngles().y, 0));
    restTime = kResetInterval;
}

void BikeCamera::nitro(float) {
    const Object button = find("nitrobutton");
    button.child(1).setActive(true);
    button.child(2).setActive(true);
}

void BikeCamera::BikeAccelForward(float amount) {
    if (BikeController* bike = bikeScript())
        bike->kaasuvoima = amount;
}

void BikeCamera::BikeShift(bool Shifting) {
    if (BikeController* bike = bikeScript())
        bike->wheelie = Shifting;
}

void BikeCamera::BikeShift2(bool Shifting2) {
    if (BikeController* bike = bikeScript())
        bike->endoo = Shifting2;
}

void BikeCamera::clutchii(int hyppyvoimaa) {
    if (BikeController* bike = bikeScript())
        bike->hyppyvoima = float(hyppyvoimaa);
}

void BikeCamera::clutchii2() {
    if (BikeController* bike = bikeScript()) {
        bike->hyppaanyt();
        bike->hyppyvoima = 0;
    }
}

void BikeCamera::kaytakaasu() {
    if (BikeController* bike = bikeScript())
        bike->kayttaakaasua();
}

void BikeCamera::lateUpdate() {
    if (following && !ready)
        standBack();
    following = target && ready;
    if (!following)
        return;
    restTime = moveTowards(restTime, 0, deltaTime());

    switch (Switch) {
    case Chase: chase(target); break;
    case HeadView: lookFromHead(); break;
    case OnBoard: lookFromOnBoard(); break;
    case CloseChase:
        chase(cameraplace4);
        easePitch(inWheelie() ? kCloseWheeliePitch : kChasePitch);
        height = lerp(height, inWheelie() ? kCloseWheelieHeight : kCloseFraming.height, kEasing);
        break;
    }
}

/// Stopped in the rider's seat, the camera would watch the fall from inside the bike, or from inside what it
/// hit: it steps back to where the chase camera stands, and stays there.
void BikeCamera::standBack() {
    if (Switch != HeadView && Switch != OnBoard)
        return;
    Angle = kChasePitch;
    object().setEulerAngles({Angle, object().eulerAngles().y, 0});
    direction = -object().forward();
    const Vec3 from = followedPoint(target) + kUp * height;
    object().setPosition(from + direction * AdjustLineOfSight(from, direction));
    if (Head)
        Head.child(0).setActive(true);
}

void BikeCamera::chase(Object anchor) {
    const float reach = AdjustLineOfSight(followedPoint(target) + kUp * height, direction);
    turnTowards(target);
    object().setPosition(followedPoint(anchor) + kUp * height + direction * reach);
}

/// A motocross or mini bike turns over about its seat in a flip, and the camera follows that, where it would
/// stand over the ground below the seat at rest.
Vec3 BikeCamera::followedPoint(Object anchor) const {
    const BikeController* bike = anchor == target ? bikeScript() : nullptr;
    if (!bike)
        return anchor.position();
    const Object seat = bike->CoM.parent();
    return seat.position() - kUp * seat.localPosition().y;
}

void BikeCamera::lookFromHead() {
    const float lifted = inWheelie() ? 1 : -1;
    easePitch(inWheelie() ? kWheeliePitch : kHeadPitch);
    object().setPosition(Head.position() + kUp * (height2 + lifted * kHeadRise) +
                         direction * (distance2 - lifted * kHeadLean));
    turnTowards(Head);
}

void BikeCamera::lookFromOnBoard() {
    easePitch(inWheelie() ? kWheeliePitch : inEndo() ? kOnBoardEndoPitch : kOnBoardPitch);
    turnTowards(target);
    object().setPosition(cameraplace3.position());
}

void BikeCamera::easePitch(float goal) {
    Angle = lerp(Angle, goal, kEasing);
}

void BikeCamera::turnTowards(Object guide) {
    const float yaw =
        smoothDampAngle(object().eulerAngles().y, headingOf(guide), yVelocity, smooth, deltaTime());
    object().setEulerAngles({Angle, yaw, 0});
    direction = -object().forward();
}

float BikeCamera::AdjustLineOfSight(Vec3 from, Vec3 backward) const {
    const auto hit = world().physics().raycast({from, backward}, distance, lineOfSightMask);
    return hit ? hit->distance : distance;
}

BikeController* BikeCamera::bikeScript() const {
    return target.tryGet<BikeController>();
}

bool BikeCamera::inWheelie() const {
    if (const BikeController* second = bikeScript())
        return second->wheelie || second->isFrontWheelInAir;
    const BikeControl* bike = target.tryGet<BikeControl>();
    return bike && bike->Wheelie > kTrickAngle;
}

bool BikeCamera::inEndo() const {
    if (const BikeController* second = bikeScript())
        return second->endoo;
    const BikeControl* bike = target.tryGet<BikeControl>();
    return bike && bike->Endo > kTrickAngle;
}

} // namespace kickstand
