#include "platform/physics/internal/mesh_contacts.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/collider_shape.h"
#include "platform/physics/internal/convert.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace kickstand {

namespace {

constexpr float kTumblingSpin = 1; ///< Radians a second.
constexpr float kTipReach = 0.3f;  ///< How far above or below the surface a tip is looked after.
constexpr float kSameSlope = 0.9f; ///< A cosine.

/// Makes a contact push straight out of its triangle. Left alone, the edge between two triangles of a flat
/// road would trip whatever slides over it.
void alignWithFace(btManifoldPoint& point, const ColliderShape& solid, const ColliderShape& mesh) {
    const btVector3 face = mesh.transform().getBasis() * toBullet(mesh.geometry().faceNormal(point.m_index1));
    if (face.fuzzyZero())
        return;
    const bool inFront = face.dot(solid.transform().getOrigin() - point.getPositionWorldOnB()) >= 0;
    point.m_normalWorldOnB = inFront ? face : -face;
    point.setDistance(
        (point.getPositionWorldOnA() - point.getPositionWorldOnB()).dot(point.m_normalWorldOnB));
}

/// Adds contacts for the tips that are about to land. A step finds only the deepest point, and a slab or a
/// limb that pivots on it would slap down through the surface.
void addLandingTips(btPersistentManifold& manifold, const ColliderShape& solid, const ColliderShape& mesh) {
    const btManifoldPoint found = manifold.getContactPoint(0);
    const btVector3& normal = found.m_normalWorldOnB;
    const btTransform placed = solid.transform();
    for (Vec3 local : solid.geometry().tips()) {
        const btVector3 tip = placed * toBullet(local) - normal * solid.geometry().tipRadius();
        const btVector3 swing = solid.owner()->bullet().getVelocityInLocalPoint(
            tip - manifold.getBody0()->getWorldTransform().getOrigin());
        const float gap = normal.dot(tip - found.getPositionWorldOnB());
        if (gap > kTipReach || gap + 2 * kStepTime * std::min(swing.dot(normal), 0.0f) > 0)
            continue;
        const Ray down{fromBullet(tip + normal * kTipReach), fromBullet(-normal)};
        const auto hit = mesh.geometry().raycast(mesh.transform(), down, 2 * kTipReach);
        if (!hit || dot(hit->normal, -down.direction) < kSameSlope)
            continue;

        btManifoldPoint added(manifold.getBody0()->getWorldTransform().invXform(tip),
                              manifold.getBody1()->getWorldTransform().invXform(toBullet(hit->point)), normal,
                              hit->distance - kTipReach);
        added.m_positionWorldOnA = tip;
        added.m_positionWorldOnB = toBullet(hit->point);
        added.m_index0 = found.m_index0;
        added.m_index1 = found.m_index1;
        if (manifold.getCacheEntry(added) < 0)
            manifold.addManifoldPoint(added, true);
    }
}

} // namespace

void mendMeshContacts(btPersistentManifold& manifold) {
    // Bullet always puts the mesh second.
    if (manifold.getNumContacts() == 0 || !manifold.getBody1()->getCollisionShape()->isConcave())
        return;
    const ColliderShape& solid =
        ColliderShape::of(*manifold.getBody0(), manifold.getContactPoint(0).m_index0);
    const ColliderShape& mesh = ColliderShape::of(*manifold.getBody1(), 0);
    for (int p = 0; p < manifold.getNumContacts(); ++p)
        alignWithFace(manifold.getContactPoint(p), solid, mesh);
    if (solid.owner()->bullet().getAngularVelocity().length() > kTumblingSpin ||
        length(solid.owner()->approachVelocity()) * kStepTime > solid.geometry().thickness() / 2)
        addLandingTips(manifold, solid, mesh);
}

} // namespace kickstand
