/*
 * Drives a physics step from the game's changes to the final transforms, and casts rays through
 * the same bounding tree. `step` first takes in moved objects and changed components, then changes
 * velocities, finds contacts, adjusts them, and solves. Corrections to bodies and joints come
 * after the move and before the result is shown. Bodies are held by bare pointer, so each must be
 * removed before it dies.
 */
#include "platform/physics/internal/simulation.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/collider_shape.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/link.h"
#include "platform/physics/internal/mesh_contacts.h"

#include <algorithm>

namespace kickstand {

namespace {

int depthOf(const Body* body) {
    int depth = 0;
    for (Object above = body->object().parent(); above; above = above.parent())
        ++depth;
    return depth;
}

} // namespace

void Simulation::add(Body& body) {
    bodies_.push_back(&body);
    dynamics.addRigidBody(&body.bullet());
    markNestingChanged();
}

void Simulation::remove(Body& body) {
    std::erase(bodies_, &body);
    dynamics.removeRigidBody(&body.bullet());
}

void Simulation::adoptTransforms() {
    for (Body* body : bodies_)
        body->adoptTransform();
}

void Simulation::refreshShapes() {
    for (const Ref<Collider>& collider : dirtyColliders)
        if (collider)
            ColliderShape::of(*collider).refresh();
    dirtyColliders.clear();
    dynamics.balanceTree();
}

void Simulation::show(float fraction) {
    // Sorted only when a change has been marked. Being stable, the sort leaves bodies of equal
    // depth in their old order, whatever their addresses.
    if (std::exchange(nestingChanged_, false))
        std::ranges::stable_sort(bodies_, {}, depthOf);
    shownFraction = fraction;
    for (Body* body : bodies_)
        body->show(fraction);
}

void Simulation::step() {
    adoptTransforms();
    refreshShapes();
    // The list is emptied before the loop, so a joint queued during a `refresh` waits for the next
    // step and does not disturb the iteration.
    for (const Ref<Joint>& joint : std::exchange(dirtyJoints, {}))
        if (joint)
            Link::of(*joint).refresh();
    if (bodies_.empty())
        return;

    for (Body* body : bodies_)
        body->accelerate();
    wheelSolver_.solve(*this);
    dynamics.findContacts();
    // Has to fall between detection and solving, because the solver reads the normals, depths and
    // friction set here.
    adjustContacts();
    dynamics.solveAndMove();
    for (Body* body : bodies_)
        body->stopAtObstacles();
    for (int i = 0; i < dynamics.getNumConstraints(); ++i)
        static_cast<Link*>(dynamics.getConstraint(i)->getUserConstraintPtr())->closeGap();
    show(1);
}

void Simulation::adjustContacts() {
    for (int m = 0; m < dynamics.manifoldCount(); ++m) {
        btPersistentManifold& manifold = dynamics.manifold(m);
        if (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive())
            continue;
        // Comes before the friction loop because it may add points, which then need their friction
        // too.
        mendMeshContacts(manifold);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            const ColliderShape& first = ColliderShape::of(*manifold.getBody0(), point.m_index0);
            const ColliderShape& second = ColliderShape::of(*manifold.getBody1(), point.m_index1);
            // Replaces Bullet's product of the two with their mean: 0.2 and 0.8 give 0.5.
            point.m_combinedFriction = (first.friction() + second.friction()) / 2;
        }
    }
}

std::optional<RayHit> Simulation::raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                          Hits hits) const {
    std::optional<RayHit> nearest;
    const auto test = [&](const ColliderShape& shape) {
        if (!(layers >> shape.object().layer() & 1))
            return;
        // Each hit shortens the reach for the shapes after it, so a later hit can only replace it
        // by being no farther away.
        if (auto hit =
                shape.geometry().raycast(shape.transform(), ray, nearest ? nearest->distance : maxDistance)) {
            nearest = hit;
            nearest->object = shape.object();
        }
    };
    LeafVisitor visitor([&](void* leaf) {
        const auto& object =
            *static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(leaf)->m_clientObject);
        // An object without a body has a single shape. A body is passed over whole when only
        // ground is wanted.
        if (const Body* body = Body::of(object); !body)
            test(ColliderShape::of(object, 0));
        else if (hits == Hits::Everything)
            for (const ColliderShape* shape : body->shapes())
                test(*shape);
    });
    // Bullet normalizes the direction, so a ray of no length must not get there.
    if (maxDistance > 0 && ray.direction != Vec3())
        btDbvt::rayTest(dynamics.tree().m_root, toBullet(ray.origin),
                        toBullet(ray.origin + ray.direction * maxDistance), visitor);
    return nearest;
}

} // namespace kickstand
