/*
 * Gives a collider its place in the simulation: alone in the world, in a body's compound, or in
 * the tree of triggers. Changes only mark it dirty and queue it; `refresh` later takes a place or
 * follows the object's movement. Leaving is immediate, so that a body or the world does not hold
 * on to a shape that has gone. The geometry outlives a place and is built again when the scale
 * changes or a convex form is needed.
 */
#include "platform/physics/internal/collider_shape.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/simulation.h"

namespace kickstand {

namespace {

/// Reparenting leaves rounding noise in a scale, which is no reason to build a shape again.
constexpr float kScaleTolerance = 1e-4f;

} // namespace

ColliderShape::ColliderShape(Collider& collider, const ColliderSettings& settings)
    : collider_(collider), settings_(settings) {
    std::visit(
        [&](const auto& form) {
            trigger_ = form.trigger;
            friction_ = form.friction;
        },
        settings);
    standalone_.setUserPointer(this);
}

ColliderShape& ColliderShape::of(const btCollisionObject& object, int child) {
    // The child index counts only for a body, whose `shapes()` has the order of the compound's
    // children.
    if (const Body* body = Body::of(object))
        return *body->shapes()[child];
    return *static_cast<ColliderShape*>(object.getUserPointer());
}

void ColliderShape::setTrigger(bool trigger) {
    // Triggers and solid shapes are kept in different places, so a change means leaving and
    // choosing anew.
    if (trigger != std::exchange(trigger_, trigger))
        withdraw();
}

btTransform ColliderShape::transform() const {
    return isCarried() ? owner_->transformOf(*this) : standalone_.getWorldTransform();
}

void ColliderShape::markDirty() {
    // The flag keeps a collider that moves many times between two refreshes in the queue just
    // once.
    if (!std::exchange(dirty_, true))
        simulationOf(collider_.world()).dirtyColliders.emplace_back(collider_);
}

void ColliderShape::refresh() {
    // Cleared even for a collider that is not live, or it could not be queued again once it is
    // enabled.
    dirty_ = false;
    if (!collider_.isLive())
        return;
    if (geometry_ && distance(geometry_->scale(), object().scale()) > kScaleTolerance) {
        // The place goes first, because the compound or the standalone object still points to the
        // geometry. A scale going from 1 to 1.00001 is within the tolerance and keeps it.
        leavePlace();
        geometry_.reset();
    }
    place_ == Place::None ? takePlace() : follow();
}

void ColliderShape::withdraw() {
    leavePlace();
    if (collider_.isLive())
        markDirty();
}

void ColliderShape::takePlace() {
    Simulation& simulation = simulationOf(collider_.world());
    if (id_ == 0)
        id_ = simulation.nextId();
    owner_ = Body::nearest(object());
    // A kinematic body is not simulated, so its solid shapes are static here, yet `owner_` still
    // names the body.
    place_ = trigger_ ? Place::Trigger : owner_ && owner_->isSimulated() ? Place::Carried : Place::Static;

    const bool convex = place_ != Place::Static;
    // Triangles serve only a static shape; one that becomes a trigger or joins a simulated body
    // has its geometry replaced.
    if (!geometry_ || (convex && geometry_->isTriangles()))
        geometry_.emplace(settings_, object().scale(), convex ? nullptr : &simulation.meshTrees);
    standalone_.setCollisionShape(&geometry_->bullet());
    standalone_.setWorldTransform(toBullet(object().pose()) * toBullet(Pose{geometry_->centre()}));

    if (place_ == Place::Trigger) {
        triggerLeaf_ = simulation.triggers.insert(bounds(), this);
        return;
    }
    (owner_ ? simulation.bodyShapes : simulation.staticShapes).add(*this);
    if (place_ == Place::Static) {
        LayerFilter::mark(standalone_, object().layer(), 0);
        simulation.dynamics.addStatic(standalone_);
    } else {
        // Must precede `attach`, which rebuilds the compound from the offsets.
        offset_ = measureOffset();
        owner_->attach(*this);
    }
}

void ColliderShape::leavePlace() {
    // Makes a second withdrawal in a row harmless, as when a shape leaves and its body then
    // settles.
    if (place_ == Place::None)
        return;
    Simulation& simulation = simulationOf(collider_.world());
    (owner_ ? simulation.bodyShapes : simulation.staticShapes).remove(*this);
    if (place_ == Place::Trigger)
        simulation.triggers.remove(triggerLeaf_);
    else if (place_ == Place::Static)
        simulation.dynamics.removeStatic(standalone_);
    else
        owner_->detach(*this);
    // Cleared last, since `detach` is reached through `owner_`.
    place_ = Place::None;
    owner_ = nullptr;
}

void ColliderShape::follow() {
    if (isCarried()) {
        const Pose before = std::exchange(offset_, measureOffset());
        // When the whole body moves, its shapes ride along with equal offsets, and the compound is
        // left as it is.
        if (before.position != offset_.position || before.rotation != offset_.rotation)
            owner_->arrangeShapes();
        return;
    }

    Simulation& simulation = simulationOf(collider_.world());
    const Pose pose = object().pose();
    standalone_.setWorldTransform(
        toBullet(Pose{pose.position + pose.rotation * geometry_->centre(), pose.rotation}));
    if (place_ == Place::Static) {
        simulation.dynamics.moveStatic(standalone_);
    } else {
        // A named variable, because the tree's `update` takes the volume by a non-const reference.
        btDbvtVolume volume = bounds();
        simulation.triggers.update(triggerLeaf_, volume);
    }
}

Pose ColliderShape::measureOffset() const {
    // Local poses are exact, so that a shape that only rides along is seen not to have moved.
    Pose offset;
    const Object top = owner_->object();
    // Climbs from the collider to the body's object, which `Body::nearest` found on this very
    // path. A collider at (0, 1, 0) under a parent at (2, 0, 0) with scale 2 comes to (2, 2, 0).
    // On the body's own object the loop does not run.
    for (Object each = object(); each != top; each = each.parent())
        offset = {each.localPosition() + each.localRotation() * (each.localScale() * offset.position),
                  each.localRotation() * offset.rotation};
    // The body's own scale applies to the position, while its position and rotation stay out, as
    // Bullet's frame supplies them.
    return {top.scale() * offset.position + offset.rotation * geometry_->centre(), offset.rotation};
}

btDbvtVolume ColliderShape::bounds() const {
    btVector3 low, high;
    geometry_->bullet().getAabb(standalone_.getWorldTransform(), low, high);
    return btDbvtVolume::FromMM(low, high);
}

} // namespace kickstand
