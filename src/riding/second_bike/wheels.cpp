// What a BikeController's wheels stand on, and the parts that move with them.
#include "platform/physics/physics.h"
#include "riding/second_bike/bike_controller.h"
#include "shared/layers.h"

namespace kickstand {

namespace {

constexpr float kProbeMargin = 0.1f; ///< A wheel counts as down until it is this far off the ground.
constexpr LayerMask kGroundLayers = ~(layerBit(kBikeLayer) | layerBit(kPeopleLayer) | layerBit(kSinkLayer));
// One rpm is 360 / 60 = 6 degrees a second; this is the share of one step.
constexpr float kDegreesPerRpm = kStepTime * 360 / 60;

constexpr float kSmallSwingarmPitch = -15;
constexpr float kForkBelowHub = 0.15f;

constexpr float kHandEasing = 0.1f;
constexpr Pose kHandClosed{{0.14f, -0.18f, 0.05f}, {0.9f, 0.2f, -0.4f, -0.1f}};
constexpr Pose kHandOpen{{0.106f, -0.193f, 0.023f}, {0.9f, 0.2f, -0.3f, 0.2f}};
constexpr Pose kHandInWheelie{{0.077f, -0.203f, 0.006f}, {0.9f, 0, -0.3f, 0.4f}};

} // namespace

// Casts a ray down from the collider's anchor to set this wheel's in-air flag, which trackWheelie
// and trackEndo read. A collider other than the front one counts as the rear.
void BikeController::ApplyLocalPositionToVisuals(const WheelCollider& collider) {
    const bool isFront = &collider == coll_frontWheel.tryGet();
    const Object anchor = collider.object(), visual = anchor.child(0);
    const float radius = collider.settings.radius, travel = collider.settings.suspensionDistance;
    const std::optional<RayHit> hit = world().physics().raycast(
        {anchor.position(), -anchor.up()}, travel + radius + kProbeMargin, kGroundLayers);
    (isFront ? isFrontWheelInAir : isBackWheelInAir) = !hit;

    float& spin = wheelSpin_[isFront ? 0 : 1];
    spin = wrap(spin + collider.rpm() * kDegreesPerRpm, 360);
    visual.setLocalPose(
        {-kUp * (hit ? hit->distance - radius : travel), euler(spin, collider.steerAngle, 0)});
    // In the air the ground flags keep their last values. Both wheels write the same flags, so the
    // later call decides.
    if (hit)
        feelGround(hit->object);
}

void BikeController::feelGround(Object ground) {
    const std::string& tag = ground.tag();
    touchtoramp = tag == "ramp";
    asfaltilla = tag == "Street";
    // While hyppasi is set, a wheelie or endo stops counting, until a wheel meets street or grass.
    // Other tags leave it as it was.
    if (touchtoramp)
        hyppasi = true;
    else if (asfaltilla || tag == "Grass")
        hyppasi = false;
    else if (tag == "este")
        hitObstacle(ground);
    else if (tag == "car")
        crash();
}

void BikeController::poseSuspension() const {
    const Object front = coll_frontWheel->object().child(0), rear = coll_rearWheel->object().child(0);
    // Otherwise the pitch follows the rear wheel: at a local height of -0.1 it is -0.1 * 100 - 8 =
    // -18 degrees.
    if (isSmall() && !wheelie)
        rearPendulumn.setLocalEulerAngles({kSmallSwingarmPitch, 0, 0});
    else
        rearPendulumn.setLocalEulerAngles(rearPendulumn.localEulerAngles() * Vec3(0, 1, 1) +
                                          Vec3(rear.localPosition().y * 100 - 8, 0, 0));

    // The fork is raked, so its wheel moves back as it rises.
    Vec3 fork = suspensionFront_down.localPosition();
    fork.y = front.localPosition().y - kForkBelowHub;
    suspensionFront_down.setLocalPosition(fork);
    // At fork.y = -0.3 the shift is 0.1 / -5 = -0.02. It adds to the pose from
    // ApplyLocalPositionToVisuals, which must run before each call or the shifts pile up.
    front.setLocalPosition(front.localPosition() + kForward * (fork.y + 0.4f) / -5.0f);
}

void BikeController::poseThrottleHand() const {
    // Only a kaasuvoima of exactly 1 opens the hand. Each call covers a tenth of the way left.
    const Pose& goal = kaasuvoima != 1 ? kHandClosed : wheelie ? kHandInWheelie : kHandOpen;
    oikeekasi.setLocalPose({lerp(oikeekasi.localPosition(), goal.position, kHandEasing),
                            nlerp(oikeekasi.localRotation(), goal.rotation, kHandEasing)});
}

} // namespace kickstand
