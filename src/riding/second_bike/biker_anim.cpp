/*
 * Animates the rider from the bike's state and the controls, and swaps him for a ragdoll in a
 * crash. Each frame `update` moves his lean and slide, passes them to the animator, and picks the
 * look point that `onAnimatorIk` uses. The physics step keeps the last velocity from before the
 * crash, which the doll takes over. `ragdollLaunched` ties the swap to its undoing: it is set when
 * the doll appears and cleared when the bike has been stood up again.
 */
#include "riding/second_bike/biker_anim.h"

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "riding/second_bike/bike_controller.h"
#include "riding/second_bike/control_hub.h"

namespace kickstand {

namespace {

constexpr int kReversingLayer = 2, kFootDownLayer = 3;

// Each per second.
constexpr float kTiltLeanRate = 8, kLeanRate = 6, kSlideRate = 3;
constexpr float kLeanReturn = 6, kSlideReturn = 2;

constexpr float kLegsHelpBelow = 15; ///< km/h.
constexpr float kPaddlingSpeed = 3;  ///< km/h at which his legs go at their own pace.
constexpr float kLevelWithin = 10;   ///< Degrees.
constexpr float kLookWeight = 0.5f;
constexpr float kKeptVelocity = 0.8f; ///< Of the bike's, as he leaves it.
constexpr float kThrowUp = 2;         ///< m/s.

constexpr std::string_view kRagdollBones[] = {
    "Character1_Hips",        "Character1_Spine",      "Character1_Head",         "Character1_LeftArm",
    "Character1_LeftForeArm", "Character1_RightArm",   "Character1_RightForeArm", "Character1_LeftUpLeg",
    "Character1_LeftLeg",     "Character1_RightUpLeg", "Character1_RightLeg"};

/// Moves `value` by `step` the way that `input` points, and no further that way than `input`.
void follow(float& value, float input, float step) {
    // A value already past the input goes straight to it: 0.5 with an input of 0.3 becomes 0.3. An
    // input of 0 changes nothing here; `bikerComeback` does the return.
    if (input < 0 && value > -1)
        value = glm::max(value - step, input);
    else if (input > 0 && value < 1)
        value = glm::min(value + step, input);
}

} // namespace

void BikerAnim::start() {
    outsideControls = find<controlHub>("gameScenario");
    myAnimator = object().get<Animator>();
    bikeController = bikeRideOn.get<BikeController>();
    // Gives the head a target before the first `update` has chosen one.
    lookPoint = camPoint;
    myAnimator->setLayerWeight(kReversingLayer, 0);
}

void BikerAnim::fixedUpdate() {
    // Frozen during a crash, so the doll gets the riding speed and not that of the fallen bike.
    if (!bikeController->crashed)
        ridingVelocity_ = bikeRideOn.get<Rigidbody>().velocity();
}

void BikerAnim::update() {
    if (!fakeCharPhysJoint)
        return;
    object().setLocalRotation(fakeCharPhysJoint.localRotation());
    shiftWeight();
    // The flag is exchanged last, so it is cleared only when the other two conditions hold. The
    // controller's `standUp` clears `crashed` in a physics step, and until then the doll stays.
    if (outsideControls->restartBike && !bikeController->crashed && std::exchange(ragdollLaunched, false)) {
        // The doll is found by name, so the copy made from `ragDoll` must bear this one.
        tryFind("char_ragDoll(Clone)").destroy();
        show(true);
    }
    bikerComeback();
    myAnimator->setFloat("lean", bikerLeanAngle);
    myAnimator->setFloat("moveAlong", bikerMoveAlong);

    // True in every frame of a crash; `createRagDoll` itself lets only the first through.
    if (bikeRideOn.name() == "mopo" && bikeController->crashed)
        createRagDoll();
    const bool distracted =
        poi01 && poi01.activeInHierarchy() && distance(poi01.position(), object().position()) < distanceToPoi;
    lookPoint = distracted ? poi01 : camPoint;
    useLegs();
}

void BikerAnim::shiftWeight() {
    follow(bikerLeanAngle, bikeController->kallistusarvo, kTiltLeanRate * deltaTime());
    follow(bikerMoveAlong, outsideControls->Vertical, kSlideRate * deltaTime());
    follow(bikerLeanAngle, outsideControls->HorizontalMassShift, kLeanRate * deltaTime());
    follow(bikerMoveAlong, outsideControls->VerticalMassShift, kSlideRate * deltaTime());
}

void BikerAnim::bikerComeback() {
    const controlHub& input = *outsideControls;
    // Tilt is not asked here, so with both of these at 0 it works against the return: 8 out less 6
    // back leaves 2 a second.
    if (input.Horizontal == 0 && input.HorizontalMassShift == 0)
        bikerLeanAngle -= glm::sign(bikerLeanAngle) * kLeanReturn * deltaTime();
    if (input.Vertical == 0 && input.VerticalMassShift == 0)
        bikerMoveAlong -= glm::sign(bikerMoveAlong) * kSlideReturn * deltaTime();
}

void BikerAnim::useLegs() {
    const float speed = kilometresAnHour(length(bikeRideOn.get<Rigidbody>().velocity()));
    float reverseSpeed = 0;
    if (speed > kLegsHelpBelow) {
        myAnimator->setLayerWeight(kFootDownLayer, 0);
        myAnimator->setLayerWeight(kReversingLayer, 0);
        myAnimator->speed = 1;
    } else if (bikeController->isReverseOn) {
        // At 1.5 km/h both figures are 0.5. At 6 the parameter is 2, but the animator's own speed
        // stops at 1.
        reverseSpeed = bikeController->bikeSpeed / kPaddlingSpeed;
        myAnimator->setLayerWeight(kFootDownLayer, 0);
        myAnimator->setLayerWeight(kReversingLayer, 1);
        myAnimator->speed = glm::min(reverseSpeed, 1.0f);
    } else {
        const Vec3 angles = bikeRideOn.eulerAngles();
        // `deltaAngle` makes 355 count as 5 degrees off level. The foot comes down as the bike
        // slows: weight 0 at 15 km/h, 0.4 at 9 and 1 at rest. On a bike that is not level the last
        // weight stays.
        if (std::abs(deltaAngle(0, angles.x)) < kLevelWithin &&
            std::abs(deltaAngle(0, angles.z)) < kLevelWithin)
            myAnimator->setLayerWeight(kFootDownLayer, (kLegsHelpBelow - speed) / kLegsHelpBelow);
    }
    myAnimator->setFloat("reverseSpeed", reverseSpeed);
}

void BikerAnim::onAnimatorIk() {
    if (!myAnimator)
        return;
    // A hand without a target is left out, and gets no weights or goal from here.
    for (const auto& [hand, target] :
         {std::pair(Limb::RightHand, IK_rightHandTarget), std::pair(Limb::LeftHand, IK_leftHandTarget)})
        if (target) {
            myAnimator->setIkWeights(hand, 1, 1);
            myAnimator->setIkGoal(hand, target.pose());
        }
    myAnimator->lookAt(lookPoint.position(), kLookWeight);
}

void BikerAnim::createRagDoll() {
    if (std::exchange(ragdollLaunched, true))
        return;
    const Object doll = instantiate(ragDoll, object().pose());
    // Copies his posture bone by bone, so that the doll starts as he sat. Every name in the list
    // must exist in both skeletons.
    for (const std::string_view bone : kRagdollBones) {
        const Object own = object().descendant(bone);
        doll.descendant(bone).setLocalPose({own.localPosition(), own.localRotation()});
    }
    show(false);

    for (Rigidbody* body : doll.getAllBelow<Rigidbody>()) {
        // At 10 m/s the doll leaves with 8 along the ride and 2 upwards. Each body gets the same
        // velocity, so the limbs start out together.
        body->setVelocity(ridingVelocity_ * kKeptVelocity + kUp * kThrowUp);
        body->setKinematic(false);
    }
    for (Collider* collider : doll.getAllBelow<Collider>())
        collider->setEnabled(true);
    // Called from `update` the bike has already crashed, so this makes it limp again and skips the
    // part of `crash` that runs once.
    if (bikeRideOn.name() == "mopo")
        bikeController->crash();
}

/// His own object stays active, or nothing would be left to bring him back.
void BikerAnim::show(bool shown) const {
    for (const char* part : {"Character1_Reference", "Tolvan"})
        object().child(part).setActive(shown);
}

} // namespace kickstand
