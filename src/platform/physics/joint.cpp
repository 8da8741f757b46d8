/*
 * Builds Bullet constraints from joint settings and takes them down again as the scene changes.
 * Enabling, disabling or reparenting a joint withdraws its constraint and puts the joint on the
 * simulation's dirty list; refresh() makes a new one from the poses of that moment. closeGap()
 * then limits how far the two anchors may drift apart. rememberRestPose() has to come before
 * refresh(), which dereferences the rest rotation.
 */
#include "platform/physics/joint.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/link.h"
#include "platform/physics/internal/simulation.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

namespace kickstand {

namespace {

/// One end of a joint: a body, and the joint's anchor and the jointed object's rest axes in that body's
/// frame.
struct End {
    btRigidBody& body;
    Pose pose;

    // Both ends take the same `turn`, so their frames coincide when the object is at its rest
    // rotation, and the limits count from there.
    btTransform frame(Quat turn) const { return toBullet(Pose{pose.position, pose.rotation * turn}); }
};

std::unique_ptr<btTypedConstraint> makeConstraint(const ConeTwistJointSettings& cone, End above, End own) {
    const Quat turn = fromToRotation(kRight, cone.axis); // Bullet twists about x
    auto made =
        std::make_unique<btConeTwistConstraint>(above.body, own.body, above.frame(turn), own.frame(turn));
    made->setLimit(radians(cone.swing), radians(cone.swing), radians(cone.twist));
    return made;
}

std::unique_ptr<btTypedConstraint> makeConstraint(const HingeJointSettings& hinge, End above, End own) {
    const Quat turn = fromToRotation(kForward, hinge.axis); // Bullet hinges about z
    auto made =
        std::make_unique<btHingeConstraint>(above.body, own.body, above.frame(turn), own.frame(turn), true);
    // A range of a full turn or more sets no limit, so the default of -180 to 180 swings freely.
    if (hinge.high - hinge.low < 360)
        made->setLimit(radians(hinge.low), radians(hinge.high));
    return made;
}

Quat rotationOf(const Body* body) {
    return body ? body->object().rotation() : Quat();
}

} // namespace

void Link::rememberRestPose() {
    const Object object = joint_.object();
    // A rest rotation already held is kept, so enabling the joint again in a bent pose does not
    // shift its limits.
    if (!restRotation_)
        restRotation_ = std::visit([](const auto& kind) { return kind.restRotation; }, settings_);
    if (!restRotation_)
        restRotation_ = inverse(rotationOf(Body::nearest(object.parent()))) * object.rotation();
}

void Link::refresh() {
    const Object object = joint_.object();
    Rigidbody* component = object.tryGet<Rigidbody>();
    // An existing constraint is left as it is; withdraw() has to drop it before changes can take
    // effect.
    if (constraint_ || !joint_.isLive() || !component || !Body::of(*component).isSimulated())
        return;

    Simulation& simulation = simulationOf(joint_.world());
    const Vec3 anchor =
        object.transformPoint(std::visit([](const auto& kind) { return kind.anchor; }, settings_));
    // Bullet puts a body's origin at its centre of mass. An anchor 0.5 above the object's origin,
    // with the centre of mass 0.2 above it, ends up at 0.3.
    const auto endOn = [&](Body& body, Quat axes) {
        const Pose pose = body.object().pose();
        return End{body.bullet(),
                   {inverse(pose.rotation) * (anchor - pose.position) - body.centreOfMass(), axes}};
    };
    Body* above = Body::nearest(object.parent());
    // With no simulated body above, the anchor and axes are given in world space, as they stand
    // now.
    const End upper = above && above->isSimulated()
                          ? endOn(*above, *restRotation_)
                          : End{simulation.immovable, {anchor, rotationOf(above) * *restRotation_}};
    const End own = endOn(Body::of(*component), {});
    constraint_ = std::visit([&](const auto& kind) { return makeConstraint(kind, upper, own); }, settings_);
    constraint_->setUserConstraintPtr(this);
    upperAnchor_ = upper.pose.position;
    ownAnchor_ = own.pose.position;
    simulation.dynamics.addConstraint(constraint_.get(), true);
}

void Link::closeGap() {
    constexpr float kWidestGap = 0.03f;
    // Needs a constraint. Body A is the upper end and B the joint's own, as makeConstraint()
    // passes them.
    const btRigidBody& upper = constraint_->getRigidBodyA();
    btRigidBody& own = constraint_->getRigidBodyB();
    const btVector3 gap =
        upper.getWorldTransform() * toBullet(upperAnchor_) - own.getWorldTransform() * toBullet(ownAnchor_);
    // Only the excess is taken out: a gap of 0.10 moves the body by 0.07 and leaves 0.03.
    if (gap.length() > kWidestGap)
        own.translate(gap * (1 - kWidestGap / gap.length()));
    if (upper.isStaticObject())
        return;

    const Vec3 from = fromBullet(upper.getCenterOfMassPosition());
    const Vec3 to = fromBullet(own.getCenterOfMassPosition());
    const Ray ray{from, normalized(to - from)};
    // Ground between the two centres means that the body has been pulled through it, so its centre
    // goes back to just off the surface on the upper body's side.
    if (const auto hit =
            simulationOf(joint_.world()).raycast(ray, distance(from, to), kAllLayers, Hits::Ground))
        own.translate(toBullet(hit->point + hit->normal * kWidestGap - to));
}

void Link::withdraw() {
    if (!constraint_ && !joint_.isLive())
        return;
    Simulation& simulation = simulationOf(joint_.world());
    // The dynamics world holds a plain pointer, so it must let go before the constraint is
    // destroyed.
    if (constraint_)
        simulation.dynamics.removeConstraint(constraint_.get());
    constraint_.reset();
    simulation.dirtyJoints.emplace_back(joint_);
}

Joint::Joint(const JointSettings& settings) : link_(std::make_unique<Link>(*this, settings)) {}

Joint::~Joint() = default;

void Joint::onEnable() {
    link_->rememberRestPose();
    link_->withdraw();
}

void Joint::onReparented() {
    link_->withdraw();
}

void Joint::onDisable() {
    link_->withdraw();
}

} // namespace kickstand
