#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace kickstand {

/// A collider's form at one scale, about its own centre.
class Geometry {
public:
    /// A mesh keeps its triangles unless it has to be `convex`.
    Geometry(const ColliderSettings& settings, Vec3 scale, bool convex);

    btCollisionShape& bullet() const { return *shape_; }
    const btConvexShape& convex() const { return static_cast<const btConvexShape&>(*shape_); }
    bool isTriangles() const { return triangles_ != nullptr; }

    Vec3 scale() const { return scale_; }

    /// From the object's origin, along its axes; metres.
    Vec3 centre() const { return centre_; }

    /// Half its smallest width: a move shorter than this cannot take it through anything.
    float thickness() const { return thickness_; }

    /// Of one of a mesh's triangles, in its own space.
    Vec3 faceNormal(int triangle) const;

    /// Fills in all of the hit but its object.
    std::optional<RayHit> raycast(const btTransform& placed, const Ray& ray, float maxDistance) const;

    void appendTriangles(const btTransform& placed, std::vector<Vec3>& corners) const;

private:
    void build(const BoxColliderSettings& box, bool convex);
    void build(const SphereColliderSettings& sphere, bool convex);
    void build(const CapsuleColliderSettings& capsule, bool convex);
    void build(const MeshColliderSettings& mesh, bool convex);

    Vec3 corner(std::size_t index) const;

    Vec3 scale_;
    Vec3 centre_;
    Vec3 halfSize_;
    float thickness_ = 0;
    std::shared_ptr<const Mesh> mesh_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btCollisionShape> shape_;
};

} // namespace kickstand
