#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class Animator;
class BikeController;
class controlHub;

struct BikerAnimSettings {
    Object bikeRideOn;
    Object camPoint;         ///< What he looks at.
    Object poi01;            ///< What he looks at instead when it is near; may be empty.
    float distanceToPoi = 0; ///< Metres.
    Object IK_rightHandTarget, IK_leftHandTarget;
    Template ragDoll;         ///< A figure with his bones, whose bodies are kinematic and colliders off.
    Object fakeCharPhysJoint; ///< He copies its local angles. Without it he does not move at all.
};

/// The rider of a `BikeController` bike, beside his animator. He leans, looks, puts a foot down, and gives
/// way to a ragdoll in a crash.
class BikerAnim : public Behaviour, public BikerAnimSettings {
public:
    explicit BikerAnim(BikerAnimSettings settings) : BikerAnimSettings(std::move(settings)) {}

    float bikerLeanAngle = 0; ///< -1 left to 1 right.
    float bikerMoveAlong = 0; ///< -1 back to 1 forward.

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onAnimatorIk() override;

    /// Eases him back to the middle of the seat while nothing asks otherwise.
    void bikerComeback();

    /// Hides him, throws a ragdoll in his pose, and crashes the bike if it has not crashed.
    void createRagDoll();

private:
    void shiftWeight();
    void useLegs();
    void show(bool shown) const;

    Ref<Animator> myAnimator;
    Ref<BikeController> bikeController;
    Ref<controlHub> outsideControls;
    Object lookPoint;
    bool ragdollLaunched = false;
    Vec3 ridingVelocity_; ///< The bike's before the crash, which a wall may have taken away.
};

} // namespace kickstand
