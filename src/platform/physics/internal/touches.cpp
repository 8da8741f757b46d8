/*
 * Works out what touched or overlapped in a step, and tells behaviours what has changed. `gather`
 * fills one record for contacts and one for trigger overlaps, each with a sorted list for now and
 * for before; `deliver` compares the two by key to tell a start from a continuation or an end.
 * Each `gather` turns the present lists into the earlier ones, so `deliver` has to run between two
 * of them or changes go unreported.
 */
#include "platform/physics/internal/touches.h"

#include "platform/core/behaviours.h"
#include "platform/physics/internal/body.h"
#include "platform/physics/internal/collider_shape.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/simulation.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace kickstand {

namespace {

// Shapes of one body share its id, so a body that meets a wall with three shapes makes one
// contact, not three.
int partyId(const ColliderShape& shape) {
    return shape.owner() ? shape.owner()->id() : shape.id();
}

Vec3 approachVelocity(const ColliderShape& shape) {
    return shape.isCarried() ? shape.owner()->approachVelocity() : Vec3();
}

bool overlap(const btConvexShape& a, const btTransform& atA, const btConvexShape& b, const btTransform& atB) {
    btGjkEpaSolver2::sResults gap; // between the cores, which lie a margin below the surfaces
    // `Distance` returns false when the cores themselves intersect, and `gap` is read only
    // otherwise. With margins of 0.04 each, cores 0.05 apart overlap, since 0.05 is less than
    // 0.08.
    return !btGjkEpaSolver2::Distance(&a, atA, &b, atB, {1, 0, 0}, gap) ||
           gap.distance < a.getMargin() + b.getMargin();
}

bool passesThrough(const btConvexShape& mover, const btTransform& from, const btTransform& to,
                   const btConvexShape& zone, const btTransform& at) {
    if (overlap(mover, from, zone, at))
        return false; // it is on its way out
    btVoronoiSimplexSolver simplex;
    btConvexCast::CastResult result;
    // The zone stands still, so it is given the same transform for start and end.
    return btGjkConvexCast(&mover, &zone, &simplex).calcTimeOfImpact(from, to, at, at, result);
}

} // namespace

Touches::Party::Party(const ColliderShape& shape) : collider(shape.object()) {
    // `body` stays empty when the collider sits on the body's own object, which would otherwise be
    // told twice.
    if (shape.owner() && shape.owner()->object() != collider)
        body = shape.owner()->object();
}

void Touches::Record::begin() {
    // Swapping and then clearing reuses the memory of the older list. What becomes `before` was
    // sorted by the last `end`.
    std::swap(now, before);
    now.clear();
}

void Touches::Record::end() {
    if (now.size() < 2)
        return;
    // Sorting serves both the removal of duplicates, which must be neighbours, and the binary
    // search in `holds`. As the sort is stable, the first touch found for a key is the one kept.
    std::ranges::stable_sort(now, {}, &Touch::key);
    now.erase(std::ranges::unique(now, {}, &Touch::key).begin(), now.end());
}

// Needs a sorted list: `before` at any time, but `now` only after `end`.
bool Touches::holds(const std::vector<Touch>& touches, std::pair<int, int> key) {
    return std::ranges::binary_search(touches, key, {}, &Touch::key);
}

void Touches::gather(Simulation& simulation) {
    contacts_.begin();
    gatherContacts(simulation);
    contacts_.end();

    simulation.refreshShapes(); // triggers that ride on bodies have just moved
    overlaps_.begin();
    if (!simulation.triggers.empty())
        simulation.bodyShapes.forEach([&](const ColliderShape& shape) { gatherOverlaps(simulation, shape); });
    overlaps_.end();
}

void Touches::gatherContacts(Simulation& simulation) {
    for (int m = 0; m < simulation.dynamics.manifoldCount(); ++m) {
        const btPersistentManifold& manifold = simulation.dynamics.manifold(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            const ColliderShape& first = ColliderShape::of(*manifold.getBody0(), point.m_index0);
            const ColliderShape& second = ColliderShape::of(*manifold.getBody1(), point.m_index1);
            // The smaller id goes first, so parties 7 and 3 give (3, 7) whichever side Bullet puts
            // them on. The parties themselves stay in the manifold's order, to match the normal.
            const std::pair<int, int> key = std::minmax({partyId(first), partyId(second)});

            // A near miss starts nothing, but it keeps a resting contact from starting again and again.
            if (point.getDistance() > 0 && point.getAppliedImpulse() <= 0 && !holds(contacts_.before, key))
                continue;
            contacts_.now.push_back(
                {key,
                 Party(first),
                 Party(second),
                 {.other = second.object(),
                  .point = fromBullet(point.getPositionWorldOnB()),
                  .normal = fromBullet(point.m_normalWorldOnB),
                  .relativeVelocity = approachVelocity(second) - approachVelocity(first)}});
            // One point speaks for the manifold: the first that is not passed over as a near miss.
            break;
        }
    }
}

void Touches::gatherOverlaps(Simulation& simulation, const ColliderShape& visitor) {
    if (visitor.geometry().isTriangles())
        return;
    const btConvexShape& form = visitor.geometry().convex();
    const btVector3 travel = toBullet(visitor.isCarried() ? visitor.owner()->travel() : Vec3());
    const btTransform to = visitor.transform();
    // Takes the final rotation for the start as well, so the sweep covers only the straight
    // travel.
    const btTransform from(to.getBasis(), to.getOrigin() - travel);
    // A shape 0.5 thick that moved 0.3 cannot have jumped over a zone, so the costlier sweep is
    // left out.
    const bool fast = travel.length() > visitor.geometry().thickness();

    btVector3 low, high;
    form.getAabb(to, low, high);
    btDbvtVolume swept = btDbvtVolume::FromMM(low, high);
    // Stretches the box back over the path: a travel of +2 along x lowers its minimum x by 2 and
    // leaves the maximum alone.
    swept.SignedExpand(-travel);
    LeafVisitor test([&](void* leaf) {
        const ColliderShape& trigger = *static_cast<ColliderShape*>(leaf);
        const btConvexShape& zone = trigger.geometry().convex();
        // A body does not set off its own triggers.
        if (trigger.owner() == visitor.owner())
            return;
        if (overlap(form, to, zone, trigger.transform()) ||
            (fast && passesThrough(form, from, to, zone, trigger.transform())))
            overlaps_.now.push_back({{trigger.id(), partyId(visitor)}, Party(trigger), Party(visitor)});
    });
    simulation.triggers.collideTV(simulation.triggers.m_root, swept, test);
}

void Touches::deliver(Behaviours& behaviours) {
    // Whatever an earlier call has destroyed is no longer reported.
    const auto tell = [&](const Party& party, Object other, std::string_view operation, auto call) {
        for (Object listener : {party.body, party.collider})
            if (listener && other)
                behaviours.notify(listener, operation, [&](Behaviour& behaviour) {
                    // Asked again for each behaviour, since the one before may have destroyed the
                    // other object.
                    if (other)
                        call(behaviour);
                });
    };
    const auto tellBoth = [&](const Touch& touch, std::string_view operation,
                              void (Behaviour::*call)(Object)) {
        const Object trigger = touch.first.collider, visitor = touch.second.collider;
        tell(touch.second, trigger, operation, [&](Behaviour& each) { (each.*call)(trigger); });
        tell(touch.first, visitor, operation, [&](Behaviour& each) { (each.*call)(visitor); });
    };
    const auto tellCollision = [&](const Party& party, const Collision& collision) {
        tell(party, collision.other, "onCollisionEnter",
             [&](Behaviour& each) { each.onCollisionEnter(collision); });
    };

    // Ends are reported before stays and starts, and contacts last.
    for (const Touch& touch : overlaps_.before)
        if (!holds(overlaps_.now, touch.key))
            tellBoth(touch, "onTriggerExit", &Behaviour::onTriggerExit);
    for (const Touch& touch : overlaps_.now)
        if (holds(overlaps_.before, touch.key))
            tellBoth(touch, "onTriggerStay", &Behaviour::onTriggerStay);
        else
            tellBoth(touch, "onTriggerEnter", &Behaviour::onTriggerEnter);
    for (const Touch& touch : contacts_.now)
        if (!holds(contacts_.before, touch.key)) {
            const Collision& met = touch.collision;
            tellCollision(touch.first, met);
            // The collision was recorded as the first party sees it. For the second, the normal
            // and the velocity turn round: (0, -5, 0) becomes (0, 5, 0).
            tellCollision(touch.second,
                          {touch.first.collider, met.point, -met.normal, -met.relativeVelocity});
        }
}

// With nothing remembered, a touch that still lasts at the next `gather` is reported as a new one,
// and no exits are sent for those forgotten.
void Touches::clear() {
    contacts_ = overlaps_ = {};
}

} // namespace kickstand
