#include "riding/bike_animation.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/bike_control.h"
#include "riding/sound/sound_player.h"
#include "shared/number_text.h"
#include "shared/scenes.h"

namespace kickstand {

namespace {

// Speeds are in the units of `BikeControl::speed`.
constexpr float kLeanFromSpeed = 50;
constexpr float kLeftFootPinnedFromSpeed = 30;
constexpr float kReversingBelowSpeed = -1;
constexpr float kSteerReturn = 10; // per second
constexpr float kGroundGrace = 2;
constexpr float kGroundGraceDrain = 10; // per second

constexpr float kThrowForce = 500;    // newtons for each unit of speed
constexpr float kBikeLiftForce = 100; // likewise
constexpr float kKeptVelocity = 0.8f; // of the bike's, as the rider leaves it
constexpr float kFastestKept = 4;     // m/s of it at most: the push along the camera throws him the rest
constexpr float kVaultShare = 0.25f;  // of that velocity, upward over the bars
constexpr float kFastestVault = 4;    // m/s

constexpr float kHeavyBeyond = 5; // metres from the camera
constexpr float kHeavyMass = 99000;
constexpr float kLongestFlight = 1000;

Rigidbody& hipsOf(Object rider) {
    return rider.child(0).child(0).get<Rigidbody>();
}

} // namespace

void BikeAnimation::start() {
    if (sceneIndex() == SceneIndex::Garage) {
        object().destroy();
        return;
    }
    // In a room this is always the local player's rider: the other players' bikes are built as remote bikes,
    // with a seated figure and no rider behaviour, so there is nothing here for a copy to switch off.
    myBike = object().parent().parent().parent();
    findIkPoints();
    crashSound = object().parent().tryChild("Sounds/CrashSound").tryGet<AudioSource>();
    if (!crashSound)
        crashSound = find<AudioSource>("CrashSound");

    BikeScript = myBike.get<BikeControl>();
    bikeRigidbody = myBike.get<Rigidbody>();
    animator = player.get<Animator>();
    myPosition = player.localPosition();
    myRotation = player.localRotation();
    DisableRagdoll(false);
}

void BikeAnimation::findIkPoints() {
    IKPoints = {.rightHand = myBike.tryDescendant("righthand"),
                .leftHand = myBike.tryDescendant("lefthand"),
                .rightFoot = myBike.tryDescendant("rightleg"),
                .leftFoot = myBike.tryDescendant("leftleg")};
}

void BikeAnimation::fixedUpdate() {
    if (bikeRigidbody)
        velocityBeforeStep_ = bikeRigidbody->velocity();
}

void BikeAnimation::update() {
    if (paused_ && world().clock().timeScale() > 0)
        resume();
    else if (world().input().wasPressed(Key::Escape) && deltaTime() > 0 && !kaatui && canResume())
        pause();

    if (kaatui)
        showFlyDistance();
    timer = moveTowards(timer, 0, deltaTime());
    if (timer == 0)
        rest();
    if (animator->enabled())
        feedAnimator();
}

void BikeAnimation::feedAnimator() {
    const BikeControl& bike = *BikeScript;
    steer = bike.speed > kLeanFromSpeed && grounded ? bike.steer
                                                    : moveTowards(steer, 0, kSteerReturn * deltaTime());
    groundedTime =
        bike.grounded ? kGroundGrace : moveTowards(groundedTime, 0, kGroundGraceDrain * deltaTime());
    grounded = groundedTime > 0;
    speed = bike.currentGear <= 0 && bike.Backward ? -bike.speed : bike.speed;

    animator->setFloat("speed", speed);
    animator->setFloat("right", steer);
    if (!drifting)
        animator->setBool("grounded", grounded);
}

void BikeAnimation::onAnimatorIk() {
    if (!ikActive || !BikeScript)
        return;
    const auto pin = [&](Limb limb, Object target) {
        animator->setIkWeights(limb, 1, 1);
        if (target)
            animator->setIkGoal(limb, target.pose());
    };
    pin(Limb::LeftHand, IKPoints.leftHand);
    if (speed <= kReversingBelowSpeed)
        return;
    pin(Limb::RightHand, IKPoints.rightHand);
    pin(Limb::RightFoot, IKPoints.rightFoot);
    if (BikeScript->speed > kLeftFootPinnedFromSpeed)
        pin(Limb::LeftFoot, IKPoints.leftFoot);
}

void BikeAnimation::driftaany() {
    drifting = true;
    animator->setBool("grounded", false);
}

void BikeAnimation::maaliin1() {
    isgoal = Finish;
    kaatuunytt();
}

void BikeAnimation::maaliin3() {
    isgoal = Victory;
    kaatuunytt();
}

void BikeAnimation::kaatuunytt() {
    if (player.parent()) {
        if (isgoal != Crash)
            find<sound1>("sound1").soitaennatys();
        else
            crashSound->play();
        player.setParent({});
        throwOff();
    }
    DisableRagdoll(true);
    animator->setEnabled(false);
    BikeScript->crash = true;
    timer = RestTime;
    hipsOf(object()).addForce(find("Main Camera").forward() * BikeScript->speed * kThrowForce);
    katumieskaatuu();
}

// The push scales with the speed too, so a rider who also kept all of the bike's velocity flew some 70 m from
// a loop-over near top speed.
void BikeAnimation::throwOff() {
    const Vec3 kept = velocityBeforeStep_ * kKeptVelocity;
    const float vault = glm::min(length(kept) * kVaultShare, kFastestVault);
    const Vec3 spin = cross(kUp, normalized(kept)) * vault; // head first, about the hips
    const Vec3 onward = kept * (kFastestKept / glm::max(length(kept), kFastestKept));
    const Vec3 hips = hipsOf(object()).object().position();
    for (Rigidbody* body : player.getAllBelow<Rigidbody>()) {
        body->setVelocity(onward + kUp * vault + cross(spin, body->object().position() - hips));
        body->setAngularVelocity(spin);
    }
}

void BikeAnimation::DisableRagdoll(bool active) {
    ragdollActive_ = active;
    for (Rigidbody* body : player.getAllBelow<Rigidbody>())
        body->setKinematic(!active);
    for (Collider* collider : player.getAllBelow<Collider>())
        collider->setEnabled(active);
}

void BikeAnimation::showFlyDistance() {
    const Object helmet = player.tryDescendant("helmet");
    const Object camera = tryFind("Main Camera");
    if (!helmet || !camera)
        return;
    const float flown = distance(helmet.position(), camera.position());

    // The limbs grow heavy with the hips, which would otherwise tear their joints apart.
    if (const float mass = hipsOf(object()).mass(); flown > kHeavyBeyond && mass != kHeavyMass) {
        for (Rigidbody* body : player.getAllBelow<Rigidbody>())
            body->setMass(body->mass() / mass * kHeavyMass);
    }
    if (flown < kLongestFlight)
        find<Text>("current wheelie").setText("Fly distance: " + wholeText(flown) + " M.");
}

void BikeAnimation::rest() {
    if (ragdollActive_)
        DisableRagdoll(false);
    if (player.parent()) // a rider who has fallen off stays where he lies
        player.setLocalPose({myPosition, myRotation});
    if (BikeScript->crash) {
        bikeRigidbody->addForce({0, BikeScript->speed * kBikeLiftForce, 0});
        bikeRigidbody->moveRotation(euler(0, object().eulerAngles().y, 0));
        BikeScript->crash = false;
    }
}

void RearLookAt::start() {
    const int scene = sceneIndex();
    toimii = toimii && ((scene >= 1 && scene <= 5) || scene == 8 || scene == 9);
}

void RearLookAt::update() {
    if (toimii)
        object().setLocalRotation(lookRotation(target.localPosition() - object().localPosition() + position));
}

} // namespace kickstand
