#include "content/wiring/bike/bike_linkage.h"

#include "content/models/bike/materials.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "riding/bike_animation.h"
#include "shared/layers.h"

namespace kickstand {
namespace {

/// Once a lean has lowered the axles this far, they no longer rise to meet the upright wheels of the physics.
constexpr float kFullLeanDrop = 0.01f;

constexpr float kShadowReach = 8; ///< Metres of height at which the shadow has shrunk to nothing.
constexpr int kFramesPerLook = 3; ///< How often a ray looks for the ground below.
constexpr float kSteepestGround =
    0.2f; ///< The least upward part of a ground normal that a plane is followed by.
constexpr float kBeamSteering = 0.25f; ///< The share of the bars' turn that an axle with two wheels follows.

/// Degrees by which a direction in the bike's plane rises towards the rear.
float riseOf(Vec3 direction) {
    return degrees(std::atan2(direction.y, -direction.z));
}

/// What a bike's shadow falls on: everything but bikes and people.
constexpr LayerMask kGroundLayers = kAllLayers & ~(layerBit(kBikeLayer) | layerBit(kPeopleLayer));

/// The ground below a point, seen through the bike's own colliders.
std::optional<RayHit> groundBelow(Object bike, Vec3 point) {
    constexpr int kMostOwnColliders = 4;
    constexpr float kIntoCollider = 0.01f;
    for (int tries = 0; tries <= kMostOwnColliders; ++tries) {
        std::optional<RayHit> hit =
            bike.world().physics().raycast({point, -kUp}, kShadowReach, kGroundLayers);
        if (!hit || hit->object.root() != bike.root())
            return hit;
        point = hit->point - kUp * kIntoCollider;
    }
    return {};
}

} // namespace

BikeLinkage::BikeLinkage(const BikeRig& rig, const LinkageSettings& settings)
    : rig_(rig), settings_(settings), bodyRest_(rig.mainBody.localPosition()),
      frontAxleRest_(rig.axleFront.localPosition()), rearAxleRest_(rig.axleBack.localPosition()),
      shockFoot_(
          rig.swingarm.inverseTransformPoint(rig.shock.position() + rig.shock.forward() * rig.shockLength)) {}

void BikeLinkage::awake() {
    footMarker_ = rig_.mainBody2.addChild("ShockFoot");
    footMarker_.setPosition(rig_.swingarm.transformPoint(shockFoot_));
    rig_.shock.add<RearLookAt>().target = footMarker_;
}

void BikeLinkage::lateUpdate() {
    const float height = groundShadow();
    const float drop = leanOnTyres();
    limitTravel(lerp(settings_.bumpTravel, -height, drop / kFullLeanDrop));
    followRearAxle();
    turnNeedle();
    if (rig_.frontTrack > 0)
        rig_.axleFront.setRotation(nlerp(rig_.mainBody2.rotation(), rig_.steer.rotation(), kBeamSteering));
}

float BikeLinkage::groundShadow() {
    const Vec3 hubHeight = rig_.root.transformPoint({0, rig_.wheelRadius, 0});
    if (!ground_ || ++framesSinceLook_ >= kFramesPerLook) {
        ground_ = groundBelow(rig_.root, hubHeight);
        framesSinceLook_ = 0;
    } else {
        // Straight down from the hub to the plane of the ground that was found.
        const float rise = dot(hubHeight - ground_->point, ground_->normal);
        ground_->distance = rise / std::max(ground_->normal.y, kSteepestGround);
        ground_->point = hubHeight - kUp * ground_->distance;
    }
    const float height = ground_ ? ground_->distance - rig_.wheelRadius : kShadowReach;
    rig_.shadow.setLocalScale(Vec3(lerp(1, 0.01f, clamp(height / kShadowReach, 0, 1))));
    if (ground_)
        rig_.shadow.setPose({ground_->point + ground_->normal * 0.01f,
                             fromToRotation(kUp, ground_->normal) * euler(0, rig_.root.eulerAngles().y, 0)});
    return height;
}

float BikeLinkage::leanOnTyres() const {
    // A leaning wheel rolls on the round of its tyre, whose middle stays at one height.
    const Vec3 axle = rig_.mainBody.localRotation() * kRight;
    const Vec3 upTheWheel = normalized(kUp - axle * axle.y);
    const Vec3 shift = (upTheWheel - kUp) * (rig_.wheelRadius - rig_.tyreWidth / 2);
    rig_.mainBody.setLocalPosition(bodyRest_ + shift);
    return -shift.y;
}

void BikeLinkage::limitTravel(float highest) const {
    const auto limited = [&](Object axle, Vec3 rest) {
        const float travel = axle.localPosition().y - rest.y;
        return rest + kUp * glm::max(glm::min(travel, highest), -rig_.travel);
    };
    rig_.axleFront.setLocalPosition(limited(rig_.axleFront, frontAxleRest_));

    // The rear axle changes parents, but both bodies have their origin at its height.
    rig_.axleBack.setPose(
        {rig_.mainBody2.transformPoint(limited(rig_.axleBack, rearAxleRest_)), rig_.mainBody2.rotation()});
}

void BikeLinkage::followRearAxle() const {
    const Object body = rig_.mainBody2;
    const Vec3 pivot = rig_.swingarm.localPosition();
    const Vec3 axle = body.inverseTransformPoint(rig_.axleBack.position());
    rig_.swingarm.setLocalEulerAngles({riseOf(axle - pivot) - riseOf(rearAxleRest_ - pivot), 0, 0});

    footMarker_.setLocalPosition(body.inverseTransformPoint(rig_.swingarm.transformPoint(shockFoot_)));
    const Vec3 reach = footMarker_.localPosition() - rig_.shock.localPosition();
    if (!rig_.shock.get<RearLookAt>().toimii)
        rig_.shock.setLocalRotation(lookRotation(reach));
    const Vec3 scale = rig_.shock.localScale();
    rig_.shock.setLocalScale({scale.x, scale.y, scale.x * length(reach) / rig_.shockLength});
}

void BikeLinkage::turnNeedle() const {
    if (const Rigidbody* body = rig_.root.tryGet<Rigidbody>()) {
        const float share = length(body->velocity()) * settings_.speedFigure / settings_.dialRange;
        rig_.needle.setLocalEulerAngles({0, 0, lerp(kDialSweep / 2, -kDialSweep / 2, share)});
    }
}

} // namespace kickstand
