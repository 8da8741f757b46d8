#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <unordered_map>

namespace kickstand {

/// The bounding trees over the triangles of meshes. They take long to build, so colliders share them, and
/// they are kept from scene to scene for as long as their mesh is.
class MeshTrees {
public:
    std::shared_ptr<btCollisionShape> get(const std::shared_ptr<const Mesh>& mesh, Vec3 scale);
    void dropUnused();

private:
    struct Tree;

    std::unordered_map<const Mesh*, std::shared_ptr<Tree>> trees_;
};

/// A collider's form at one scale, about its own centre.
class Geometry {
public:
    /// Without `trees`, a mesh becomes its convex hull.
    Geometry(const ColliderSettings& settings, Vec3 scale, MeshTrees* trees);

    btCollisionShape& bullet() const { return *shape_; }
    const btConvexShape& convex() const { return static_cast<const btConvexShape&>(*shape_); }
    bool isTriangles() const { return shape_->isConcave(); }

    Vec3 scale() const { return scale_; }

    /// From the object's origin, along its axes; metres.
    Vec3 centre() const { return centre_; }

    /// Half its smallest width: a move shorter than this cannot take it through anything.
    float thickness() const { return thickness_; }

    /// A box's corners, or the centres of a capsule's two caps; other forms have none.
    std::span<const Vec3> tips() const { return tips_; }
    float tipRadius() const { return tipRadius_; }

    /// Of one of a mesh's triangles, in its own space.
    Vec3 faceNormal(int triangle) const;

    /// Fills in all of the hit but its object.
    std::optional<RayHit> raycast(const btTransform& placed, const Ray& ray, float maxDistance) const;

    void appendTriangles(const btTransform& placed, std::vector<Vec3>& corners) const;

private:
    void build(const BoxColliderSettings& box, MeshTrees* trees);
    void build(const SphereColliderSettings& sphere, MeshTrees* trees);
    void build(const CapsuleColliderSettings& capsule, MeshTrees* trees);
    void build(const MeshColliderSettings& mesh, MeshTrees* trees);

    Vec3 corner(std::size_t index) const;

    Vec3 scale_;
    Vec3 centre_;
    Vec3 halfSize_;
    float thickness_ = 0;
    std::vector<Vec3> tips_;
    float tipRadius_ = 0;
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<btCollisionShape> shape_;
};

} // namespace kickstand
