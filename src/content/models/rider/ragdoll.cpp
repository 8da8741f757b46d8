/*
 * Fits capsules, bodies and joints to the bones of a rider, so that physics can take the figure
 * over. The hips get a body but no joint, since the rest of the figure hangs from them. The other
 * bones get a body first and then a joint: a hinge at elbows and knees, and elsewhere a ball joint
 * that swings within a cone. Angles are in degrees, and a joint's limits are counted from its rest
 * rotation.
 */
#include "content/models/rider/ragdoll.h"

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "shared/layers.h"

namespace kickstand {

namespace {

constexpr float kFriction = 1.1f;
constexpr float kDrag = 0.15f;
constexpr float kAngularDrag = 1.5f;
constexpr float kLeastInertia = 0.02f; // kg·m² for each kilogram; slender limbs would otherwise shiver

/// A capsule on a bone, from one height to another, tips included.
struct Flesh {
    float mass, radius, top, bottom;
};

void addFlesh(Object bone, const Flesh& flesh) {
    bone.setLayer(kPeopleLayer)
        .add<Rigidbody>(RigidbodySettings{.mass = flesh.mass,
                                          .inertia = Vec3(kLeastInertia * flesh.mass),
                                          .drag = kDrag,
                                          .angularDrag = kAngularDrag,
                                          .kinematic = true,
                                          .ignoredLayers = layerBit(kPeopleLayer) | layerBit(kBikeLayer)});
    // A top of 0.15 and a bottom of -0.12 give a height of 0.27 about a centre at 0.015.
    bone.add<CapsuleCollider>(CapsuleColliderSettings{.radius = flesh.radius,
                                                      .height = flesh.top - flesh.bottom,
                                                      .centre = {0, (flesh.top + flesh.bottom) / 2, 0},
                                                      .friction = kFriction})
        .setEnabled(false);
}

void addBallJoint(Object bone, Vec3 middleAngles, float swing, float twist) {
    bone.add<ConeTwistJoint>(
        ConeTwistJointSettings{.swing = swing, .twist = twist, .restRotation = euler(middleAngles)});
}

void addHinge(Object bone, float fullBend) {
    // The rest rotation is the middle of the bend, so the limits lie evenly to both sides: 135
    // rests at 67.5 and allows 0 to 135, while -120 rests at -60 and allows -120 to 0. The
    // absolute value keeps `low` below `high` when the bend is negative.
    const float half = std::abs(fullBend) / 2;
    bone.add<HingeJoint>(
        HingeJointSettings{.low = -half, .high = half, .restRotation = euler(fullBend / 2, 0, 0)});
}

} // namespace

void addRagdoll(const Skeleton& skeleton) {
    using enum Bone;
    addFlesh(skeleton[Hips], {.mass = 15, .radius = 0.13f, .top = 0.15f, .bottom = -0.12f});
    addFlesh(skeleton[Spine], {.mass = 22, .radius = 0.14f, .top = 0.44f, .bottom = 0.06f});
    addBallJoint(skeleton[Spine], {10, 0, 0}, 28, 20);
    addFlesh(skeleton[Head], {.mass = 6, .radius = 0.135f, .top = 0.23f, .bottom = -0.05f});
    addBallJoint(skeleton[Head], {-5, 0, 0}, 35, 40);

    for (const Side side : kSides) {
        const auto bone = [&](Bone right) { return skeleton[onSide(side, right)]; };
        addFlesh(bone(RightArm), {.mass = 3, .radius = 0.055f, .top = 0.02f, .bottom = -kUpperArmLength});
        addBallJoint(bone(RightArm), {-45, 0, float(side) * 45}, 80, 50);
        // Reaches 0.1 past the wrist to cover the hand, which gets no body of its own; the shin
        // does the same for the foot.
        addFlesh(bone(RightForeArm),
                 {.mass = 2.5f, .radius = 0.05f, .top = 0, .bottom = -kForearmLength - 0.1f});
        addHinge(bone(RightForeArm), -120);
        addFlesh(bone(RightUpLeg),
                 {.mass = 8, .radius = 0.08f, .top = -0.03f, .bottom = -kThighLength - 0.03f});
        addBallJoint(bone(RightUpLeg), {-42, 0, float(side) * 14}, 52, 25);
        addFlesh(bone(RightLeg), {.mass = 5, .radius = 0.075f, .top = 0.03f, .bottom = -kShinLength - 0.1f});
        addHinge(bone(RightLeg), 135);
    }
}

} // namespace kickstand
