/*
 * Keeps a Bullet rigid body and its game object in step, though the one is placed by its centre of
 * mass and the other by its origin, `centre_` apart. `accelerate` saves the frame and velocities
 * and feeds in the forces, `stopAtObstacles` shortens a step that went too far, and `show` blends
 * the saved frame with the new one into the object's pose. `adoptTransform` goes the other way and
 * takes a changed object pose into Bullet. Attached shapes become the children of one compound,
 * which is rebuilt when the list changes.
 */
#include "platform/physics/internal/body.h"

#include "platform/physics/internal/collider_shape.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/link.h"
#include "platform/physics/internal/simulation.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kMaxAngularSpeed = 25; ///< Radians a second; joints come apart above it.
constexpr float kSleepSpeed = 0.15f;
constexpr float kSleepAngularSpeed = 0.4f;
constexpr float kInertiaWithoutShape = 0.1f; ///< kg·m² for each kilogram.
constexpr float kAllowedDepth = 0.04f; ///< How far a fast body sinks in, so that the next step finds it.

/// 1 for each of three axes that is free, 0 for each that is frozen.
Vec3 freeAxes(Freeze constraints, Freeze firstAxis) {
    // The division brings the bits of the wanted group down to the lowest place, and the masks
    // below ignore what lies above them. A quotient of 5, binary 101, gives {0, 1, 0}.
    const int frozen = int(constraints) / int(firstAxis);
    return {frozen & 1 ? 0 : 1, frozen & 2 ? 0 : 1, frozen & 4 ? 0 : 1};
}

/// Finds the first thing at rest that a moving shape runs into.
struct ObstacleSweep : btCollisionWorld::ConvexResultCallback {
    ObstacleSweep(btBroadphaseProxy* mover, const btVector3& travel) : mover(mover), travel(travel) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isActive() &&
               LayerFilter().needBroadphaseCollision(mover, proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool) override {
        // The dot product is the depth that the travel goes into the surface. Sliding 2 m along a
        // floor while sinking 0.01 m gives -0.01, which does not count as a hit.
        if (hit.m_hitNormalLocal.dot(travel) < -kAllowedDepth)
            m_closestHitFraction = std::min(m_closestHitFraction, hit.m_hitFraction);
        return m_closestHitFraction;
    }

    btBroadphaseProxy* mover;
    btVector3 travel;
};

} // namespace

Body::Body(Rigidbody& component, const RigidbodySettings& settings)
    : settings(settings), component_(component), centre_(settings.centreOfMass.value_or(Vec3())) {
    rigid_.setUserPointer(this);
    rigid_.setFlags(BT_DISABLE_WORLD_GRAVITY); // and with that, no gyroscopic term
    rigid_.setSleepingThresholds(kSleepSpeed, kSleepAngularSpeed);
}

Body* Body::of(const btCollisionObject& object) {
    // A standalone collider keeps a `ColliderShape` in the same user pointer, so the cast is valid
    // only after `upcast` has found a rigid body.
    return btRigidBody::upcast(&object) ? static_cast<Body*>(object.getUserPointer()) : nullptr;
}

Body* Body::nearest(Object object) {
    for (; object; object = object.parent())
        if (Rigidbody* component = object.tryGet<Rigidbody>(); component && component->isLive())
            return &of(*component);
    return nullptr;
}

Dynamics& Body::dynamics() const {
    return simulationOf(component_.world()).dynamics;
}

void Body::settle() {
    Simulation& simulation = simulationOf(component_.world());
    if (id_ == 0)
        id_ = simulation.nextId();
    // A shape picks its owner and place by the live bodies above it and whether they are
    // simulated. It leaves now and picks again in a later `refresh`, which sees the new state.
    for (Collider* collider : object().getAllBelow<Collider>())
        ColliderShape::of(*collider).withdraw();
    for (Joint* joint : object().getAllBelow<Joint>())
        Link::of(*joint).withdraw();

    const bool wanted = component_.isLive() && !settings.kinematic;
    // A change that leaves the body in or out as before, such as disabling a kinematic one, ends
    // here.
    if (wanted == std::exchange(simulated_, wanted))
        return;
    force = torque = {};
    if (wanted) {
        applyMass();
        teleport(shown_ = object().pose());
        LayerFilter::mark(rigid_, object().layer(), settings.ignoredLayers);
        simulation.add(*this);
    } else {
        simulation.remove(*this);
    }
}

void Body::applyMass() {
    // A given inertia comes first, then the compound's. With neither, a body of 1000 kg gets 100
    // kg·m² about each axis.
    btVector3 inertia = toBullet(settings.inertia.value_or(Vec3(kInertiaWithoutShape * settings.mass)));
    if (!settings.inertia && !shapes_.empty())
        compound_.calculateLocalInertia(settings.mass, inertia);
    // Bullet takes an inertia of zero for an axis that cannot turn.
    rigid_.setMassProps(settings.mass, inertia * toBullet(freeAxes(settings.constraints, Freeze::RotationX)));
    rigid_.setLinearFactor(toBullet(freeAxes(settings.constraints, Freeze::PositionX)));
    rigid_.updateInertiaTensor();
    rigid_.activate();
}

void Body::moveCentreOfMass(Vec3 centre) {
    const Vec3 shift = centre - std::exchange(centre_, centre);
    if (!simulated_ || shift == Vec3())
        return;
    const Pose frame = fromBullet(rigid_.getWorldTransform());
    // The body keeps its motion, but a spinning body's new centre moves at another speed than the
    // old one, so the velocity is taken at the new point before the frame goes there.
    rigid_.setLinearVelocity(rigid_.getVelocityInLocalPoint(toBullet(frame.rotation * shift)));
    setFrame({frame.position + frame.rotation * shift, frame.rotation});
    // The saved frame shifts too, or `show` would blend between two different centres and `travel`
    // would count the shift as movement.
    previous_.position += previous_.rotation * shift;
    arrangeShapes();
    dynamics().forgetContacts(rigid_);
}

void Body::attach(ColliderShape& shape) {
    shapes_.push_back(&shape);
    rebuild();
}

void Body::detach(ColliderShape& shape) {
    std::erase(shapes_, &shape);
    rebuild();
}

void Body::rebuild() {
    // Contacts refer to children by index, and the indices change here.
    dynamics().forgetContacts(rigid_);
    while (compound_.getNumChildShapes() > 0)
        compound_.removeChildShapeByIndex(0);
    Vec3 middle;
    for (const ColliderShape* shape : shapes_) {
        // The children go in at identity, in the order of `shapes_`. `arrangeShapes` then places
        // them, and `ColliderShape::of` relies on the same order.
        compound_.addChildShape(btTransform::getIdentity(), &shape->geometry().bullet());
        middle += shape->offset().position / float(shapes_.size());
    }
    arrangeShapes();
    if (!settings.centreOfMass && !shapes_.empty()) {
        // Gaining or losing a shape should not change the speed of a spinning body, so the
        // velocity that `moveCentreOfMass` adjusts is put back.
        const btVector3 velocity = rigid_.getLinearVelocity();
        moveCentreOfMass(middle);
        rigid_.setLinearVelocity(velocity);
    }
    // Comes after the shapes are arranged about the final centre, since the inertia is worked out
    // from the compound.
    applyMass();
    dynamics().updateSingleAabb(&rigid_);
}

void Body::arrangeShapes() {
    for (int child = 0; const ColliderShape* shape : shapes_) {
        const Pose& offset = shape->offset();
        // The last argument puts off the compound's bounds, which are worked out once after the
        // loop.
        compound_.updateChildTransform(child++, toBullet(Pose{offset.position - centre_, offset.rotation}),
                                       false);
    }
    compound_.recalculateLocalAabb();
}

btTransform Body::transformOf(const ColliderShape& shape) const {
    return rigid_.getWorldTransform() *
           toBullet(Pose{shape.offset().position - centre_, shape.offset().rotation});
}

void Body::adoptTransform() {
    if (!std::exchange(moved_, false))
        return;
    const Pose pose = object().pose();
    // A new position is a jump: the saved frame goes along and old contacts are dropped. A mere
    // turn keeps the gap between the saved and the current frame, so the blending goes on
    // smoothly. It pivots on the object's origin, which lies at `-centre_` in Bullet's frame.
    if (pose.position != shown_.position) {
        teleport(pose);
        dynamics().forgetContacts(rigid_);
        dynamics().updateSingleAabb(&rigid_);
    } else if (pose.rotation != shown_.rotation) {
        turn(pose.rotation * inverse(shown_.rotation), -centre_);
    }
    shown_ = pose;
}

void Body::turnAboutCentre(Quat rotation) {
    Simulation& simulation = simulationOf(component_.world());
    // Comes first, so that `shown_` holds what the game last set and the change below is measured
    // from there.
    adoptTransform();
    turn(rotation * inverse(shown_.rotation), {});
    show(simulation.shownFraction);
}

void Body::teleport(const Pose& pose) {
    // Both frames become the same, so that `show` does not sweep the object across the gap.
    previous_ = {pose.position + pose.rotation * centre_, pose.rotation};
    setFrame(previous_);
}

void Body::turn(Quat change, Vec3 localPivot) {
    const auto turned = [&](const Pose& frame) {
        const Quat rotation = glm::normalize(change * frame.rotation);
        // The position shifts so that the pivot stays where it was in the world. With a pivot of
        // zero only the rotation changes.
        return Pose{frame.position + (frame.rotation * localPivot - rotation * localPivot), rotation};
    };
    previous_ = turned(previous_);
    setFrame(turned(fromBullet(rigid_.getWorldTransform())));
}

void Body::setFrame(const Pose& frame) {
    rigid_.setCenterOfMassTransform(toBullet(frame));
    rigid_.activate();
}

void Body::show(float fraction) {
    const bool asleep = !isAwake();
    // A body that has just fallen asleep is posed once more, at its final frame. After that it is
    // skipped until it wakes or its object is moved.
    if (std::exchange(shownAsleep_, asleep) && asleep && !moved_)
        return;
    Pose frame = fromBullet(rigid_.getWorldTransform());
    if (asleep)
        previous_ = frame;
    else if (fraction < 1)
        frame = {lerp(previous_.position, frame.position, fraction),
                 nlerp(previous_.rotation, frame.rotation, fraction)};
    // The pose is read back from the object, so that `adoptTransform` compares with what the
    // object really holds and does not take rounding for a move. The flag is cleared afterwards,
    // because setting the pose may raise it.
    shown_ = object().setPose({frame.position - frame.rotation * centre_, frame.rotation}).pose();
    moved_ = false;
}

void Body::accelerate() {
    if (!isAwake())
        return;
    previous_ = fromBullet(rigid_.getWorldTransform());
    approachVelocity_ = fromBullet(rigid_.getLinearVelocity());
    approachSpin_ = fromBullet(rigid_.getAngularVelocity());

    const Vec3 acceleration =
        std::exchange(force, {}) / settings.mass + (settings.useGravity ? kGravity : Vec3());
    // Dividing lets strong drag slow the body without ever reversing it: where drag times step is
    // 0.25, 10 m/s becomes 8.
    const Vec3 velocity = (approachVelocity_ + acceleration * kStepTime) / (1 + settings.drag * kStepTime);
    rigid_.setLinearVelocity(toBullet(velocity) * rigid_.getLinearFactor());

    rigid_.applyTorqueImpulse(toBullet(std::exchange(torque, {}) * kStepTime));
    const btMatrix3x3& axes = rigid_.getWorldTransform().getBasis();
    btVector3 spin = rigid_.getAngularVelocity() / (1 + settings.angularDrag * kStepTime);
    // The frozen axes are the body's own. `spin * axes` turns the spin into them, the factors zero
    // the frozen parts, and `axes` turns it back to the world.
    if (settings.constraints != Freeze::None)
        spin = axes * (spin * axes * toBullet(freeAxes(settings.constraints, Freeze::RotationX)));
    // Only the length is limited: a spin of 50 is halved to 25, one of 10 is multiplied by 1, and
    // zero never divides by zero.
    rigid_.setAngularVelocity(spin * (kMaxAngularSpeed / std::max(spin.length(), kMaxAngularSpeed)));
}

Vec3 Body::approachVelocityAt(Vec3 worldPoint) const {
    // The saved position is the centre as the step began, which matches the saved velocities.
    return approachVelocity_ + cross(approachSpin_, worldPoint - previous_.position);
}

Vec3 Body::travel() const {
    return fromBullet(rigid_.getWorldTransform().getOrigin()) - previous_.position;
}

void Body::stopAtObstacles() {
    if (!isAwake())
        return;
    ObstacleSweep sweep(rigid_.getBroadphaseHandle(), toBullet(travel()));
    for (const ColliderShape* shape : shapes_) {
        const Geometry& geometry = shape->geometry();
        // A step shorter than the shape is thick cannot carry it clean through something, so the
        // sweep is spared.
        if (sweep.travel.length() < geometry.thickness())
            continue;
        const btTransform to = transformOf(*shape);
        // The sweep runs in a straight line with the rotation of the step's end. All shapes share
        // one callback, so the earliest hit among them counts.
        dynamics().convexSweepTest(&geometry.convex(),
                                   btTransform(to.getBasis(), to.getOrigin() - sweep.travel), to, sweep,
                                   std::min(kAllowedDepth, geometry.thickness() / 2));
    }
    // With no hit the fraction is 1 and nothing moves. A hit at 0.25 of a 4 m step takes the body
    // back 3 m. The velocity is left alone.
    rigid_.translate(sweep.travel * (sweep.m_closestHitFraction - 1));
}

} // namespace kickstand
