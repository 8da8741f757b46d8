/*
 * Three behaviours share one BikeController. The poser works each frame, setting the model's
 * wheels and bars as offsets from rest poses stored at construction, then the rider's wrist, gaze
 * and animation. The wreck behaviour calls crash() on a bad collision, while its physics step
 * watches the crashed flag and switches objects, sound and roll when it changes. The screen
 * behaviour runs once, at start, and changes buttons that it finds by name.
 */
#include "content/wiring/bike/second_bike_helpers.h"

#include "content/screens/icons.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "riding/second_bike/bike_controller.h"
#include "riding/second_bike/biker_anim.h"
#include "riding/second_bike/feedback.h"
#include "riding/second_bike/rider_input.h"

namespace kickstand {

namespace {

constexpr float kSteeringLock = 24;   ///< Degrees; the physics asks for more than the arms can give.
constexpr float kSteeringEase = 0.2f; ///< Of the way, each frame.

constexpr float kWristTwist = 45;     ///< Degrees for each unit of the throttle hand's quaternion about z.
constexpr float kGazeIntoTurn = 2.5f; ///< Metres aside at full tilt.

constexpr float kHardHit = 7;    ///< m/s into the obstacle.
constexpr float kFallRate = 3;   ///< Radians a second.
constexpr float kLyingAt = 0.4f; ///< The cosine of the lean.

} // namespace

// The rest poses are read from the rig here, so it must not have been posed yet: later offsets are
// added to whatever is stored now.
SecondBikePoser::SecondBikePoser(const BikeRig& rig, BikerAnim& rider, BikeController& bike)
    : rig_(rig), rider_(rider), bike_(bike), steerRest_(rig.steer.localRotation()),
      frontAxleRest_(rig.axleFront.localPosition()), rearAxleRest_(rig.axleBack.localPosition()) {}

void SecondBikePoser::update() {
    poseWheels();
    poseRider();
}

void SecondBikePoser::poseWheels() {
    const auto follow = [&](const WheelCollider& collider, Object axle, Vec3 rest, Object wheel) {
        const Object hub = collider.object().child(0);
        // Zero when the hub stands one wheel radius above the origin that the collider is placed
        // from. A hub at 0.35 with a radius of 0.3 lifts the axle 0.05 from rest.
        const float rise = collider.object().localPosition().y + hub.localPosition().y - rig_.wheelRadius;
        axle.setLocalPosition(rest + kUp * rise);
        wheel.setLocalRotation(euler(0, -collider.steerAngle, 0) * hub.localRotation());
    };
    follow(*bike_->coll_frontWheel, rig_.axleFront, frontAxleRest_, rig_.wheelFront);
    follow(*bike_->coll_rearWheel, rig_.axleBack, rearAxleRest_, rig_.wheelBack);

    // Brings an angle such as 350 to -10 before the clamp, which would otherwise hold a slight
    // left turn at full right lock.
    const float steering = deltaAngle(0, bike_->steeringWheel.localEulerAngles().y);
    shownSteering_ = lerp(shownSteering_, clamp(steering, -kSteeringLock, kSteeringLock), kSteeringEase);
    rig_.steer.setLocalRotation(steerRest_ * euler(0, shownSteering_, 0));
}

void SecondBikePoser::poseRider() const {
    const BikeController& bike = *bike_;
    rider_->IK_rightHandTarget.setLocalEulerAngles({-kWristTwist * bike.oikeekasi.localRotation().z, 0, 0});

    const Vec3 gaze = rider_->camPoint.localPosition();
    rider_->camPoint.setLocalPosition(
        {lerp(gaze.x, bike.kallistusarvo * kGazeIntoTurn, kSteeringEase), gaze.y, gaze.z});

    // He stands on the pegs in the air, and crouches to charge a jump.
    constexpr float kFullCrouch = 150;
    Animator& animator = rider_->object().get<Animator>();
    animator.setBool("grounded", !(bike.isFrontWheelInAir && bike.isBackWheelInAir));
    // With no charge the animator gets the real speed, and at full charge 150, however fast the
    // bike goes.
    animator.setFloat("speed",
                      lerp(bike.bikeSpeed, kFullCrouch, bike.hyppylaskuri / BikeController::kFullCharge));
}

SecondBikeWreck::SecondBikeWreck(BikeController& bike) : bike_(bike) {}

void SecondBikeWreck::onCollisionEnter(const Collision& collision) {
    const std::string& tag = collision.other.tag();
    const bool isObstacle = tag == "este" || tag == "car" || tag == "AIVehicle";
    // Only the speed along the contact normal counts, so 20 m/s at 15 degrees to a wall gives
    // about 5 and is survived. "nollaus" crashes the bike at any speed.
    if (tag == "nollaus" || (isObstacle && dot(collision.relativeVelocity, collision.normal) > kHardHit))
        bike_->crash();
}

void SecondBikeWreck::fixedUpdate() {
    // True only in the step where the flag changes, in either direction, so the block also
    // restores the objects and the sound once the bike is no longer crashed.
    if (std::exchange(wrecked_, bike_->crashed) != bike_->crashed) {
        object().child("wreck").setActive(wrecked_);
        object().child("rider's ball").setActive(!wrecked_);
        const BikeAudio& audio = object().get<BikeAudio>();
        audio.engineSource->mute = audio.highRPMAudio->mute = wrecked_;
        if (wrecked_)
            object().child("CrashSound").get<AudioSource>().play();
        // Chosen once per change, from the side that is already lower, so that the fall can't
        // reverse halfway.
        side_ = object().right().y < 0 ? -1 : 1;
    }
    if (wrecked_ && object().up().y > kLyingAt) {
        Rigidbody& body = *bike_->m_body;
        const Vec3 spin = body.angularVelocity(), along = object().forward();
        // Replaces only the roll part of the spin and keeps pitch and yaw. With a roll of 1 and
        // side_ at -1 it adds -4, which leaves -3.
        body.setAngularVelocity(spin + along * (side_ * kFallRate - dot(spin, along)));
    }
}

void SecondBikeScreen::start() {
    if (object().get<BikeController>().isPassive())
        return;
    // The keyboard's own keys, which leave those of the ride screen's buttons to them.
    if (const Object scenario = tryFind("gameScenario")) {
        keyboardControls* keys = scenario.tryGet<keyboardControls>();
        (keys ? *keys : scenario.add<keyboardControls>()).mybike = object();
    }

    const Object riding = tryFind("Canvas").tryChild("riding");
    if (!riding)
        return;
    for (const char* name : {"nitro place", "gearbutton"})
        if (const Object unused = riding.tryChild(name))
            unused.setActive(false);

    const Object jump = riding.descendant("clutch").child("face");
    jump.child(0).get<Image>().sprite = spriteOf(Icon::Upright);
    jump.child("caption").get<Text>().setText("JUMP");

    // No rider pauses this bike on Escape.
    std::vector<Key>& keys = riding.descendant("pause").get<Button>().keys;
    // Erased first, so that the key is listed once even if the button already had it.
    std::erase(keys, Key::Escape);
    keys.push_back(Key::Escape);
}

} // namespace kickstand
