/*
 * Turns collider settings into Bullet shapes at one scale, and answers rays and requests for
 * triangles about them. The constructor of `Geometry` picks the `build` overload for the form,
 * then reads size and thickness back from the finished shape's bounds, so `build` has to come
 * first. Rays are brought into the shape's space, tested there, and their hits turned back.
 * Concave mesh shapes come from `MeshTrees`, which shares one tree per mesh until the mesh's
 * version or the wanted scale changes.
 */
#include "platform/physics/internal/geometry.h"

#include "platform/physics/internal/convert.h"
#include "platform/render/mesh.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kHullMargin = 0.01f;
// Keeps a flat box, or a capsule no taller than its caps, from getting a zero extent.
constexpr float kSmallestSize = 0.001f;

/// A corner's bits say on which side of x, y and z it lies.
Vec3 boxCorner(Vec3 halfSize, int bits) {
    // Bits 5 are binary 101, which gives (+x, -y, +z).
    return halfSize * Vec3(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
}

// Two triangles a face, in the order -x, +x, -y, +y, -z, +z, as corner bits for `boxCorner`. They
// are wound so that the cross product used in `faceNormal` points outwards; keep that order when
// editing.
constexpr int kBoxCorners[] = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                               2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

/// Exact at any size, where Bullet's iterative cast is noisy on a box as wide as a field. All in the box's
/// space.
std::optional<RayHit> raycastBox(Vec3 halfSize, const Ray& ray, float maxDistance) {
    // `entry` and `exit` bound the part of the ray that lies inside every pair of faces seen so
    // far. With half size 1, origin -3 and direction +1 on an axis, the near face is at 2 and the
    // far one at 4.
    float entry = 0, exit = maxDistance;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        // A parallel ray never crosses these two faces: it misses if it starts beyond them, and
        // otherwise they set no limit. This also avoids a division by zero.
        if (direction == 0) {
            if (std::abs(origin) > halfSize[axis])
                return {};
            continue;
        }
        const float side = direction > 0 ? -1 : 1;
        if (const float near = (side * halfSize[axis] - origin) / direction; near > entry) {
            entry = near;
            normal = {};
            normal[axis] = side;
        }
        exit = std::min(exit, (-side * halfSize[axis] - origin) / direction);
    }
    // `entry` is still 0 if the ray starts inside the box or the box lies behind it; neither
    // counts as a hit. A box beyond `maxDistance` fails the second test, because `exit` started
    // there.
    if (entry == 0 || entry > exit)
        return {};
    return RayHit{.normal = normal, .distance = entry};
}

std::optional<RayHit> raycastShape(btCollisionShape& shape, const Ray& ray, float maxDistance) {
    const btTransform from = toBullet(Pose{ray.origin});
    const btTransform to = toBullet(Pose{ray.origin + ray.direction * maxDistance});
    // Left at the identity transform, so Bullet's world space is the shape's own space here.
    btCollisionObject target;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &target, &shape, target.getWorldTransform(), result);
    // A fraction of 0 means that the ray began in contact, which is dropped as it is for boxes.
    // Otherwise 0.25 of a `maxDistance` of 8 gives a distance of 2.
    if (!result.hasHit() || result.m_closestHitFraction == 0)
        return {};
    return RayHit{.normal = fromBullet(result.m_hitNormalWorld),
                  .distance = result.m_closestHitFraction * maxDistance};
}

} // namespace

struct MeshTrees::Tree {
    Tree(const MeshPtr& mesh, Vec3 scale) : mesh(mesh), version(mesh->version), scale(scale) {
        btIndexedMesh view;
        view.m_numTriangles = int(mesh->triangleCount());
        view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
        view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        view.m_numVertices = int(mesh->vertices.size());
        // Bullet reads the positions straight out of the mesh's own array, stepping over the other
        // vertex fields. The mesh must have at least one vertex.
        view.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh->vertices.front().position);
        view.m_vertexStride = sizeof(Vertex);
        triangles.addIndexedMesh(view);
        triangles.setScaling(toBullet(scale));
        // Building the tree reads the triangles at their scale, so it has to wait until both are
        // set; hence the `optional`.
        shape.emplace(&triangles, true);
    }

    // Weak, so that the cache does not keep a mesh alive.
    std::weak_ptr<const Mesh> mesh;
    unsigned version;
    Vec3 scale;
    btTriangleIndexVertexArray triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> MeshTrees::get(const MeshPtr& mesh, Vec3 scale) {
    std::shared_ptr<Tree>& tree = trees_[mesh.get()];
    // The expiry test matters because a new mesh can be allocated at a dead one's address and so
    // find its entry. Another scale replaces the entry, while shapes handed out earlier keep their
    // own `Tree`.
    if (!tree || tree->mesh.expired() || tree->version != mesh->version || tree->scale != scale)
        tree = std::make_shared<Tree>(mesh, scale);
    // Points at the shape but shares ownership of the whole `Tree`, since the shape refers to
    // `triangles` inside it.
    return {tree, &*tree->shape};
}

void MeshTrees::dropUnused() {
    std::erase_if(trees_, [](const auto& entry) { return entry.second->mesh.expired(); });
}

Geometry::Geometry(const ColliderSettings& settings, Vec3 scale, MeshTrees* trees) : scale_(scale) {
    std::visit([&](const auto& form) { build(form, trees); }, settings);
    btVector3 low, high;
    shape_->getAabb(btTransform::getIdentity(), low, high);
    halfSize_ = fromBullet(high - low) / 2.0f;
    thickness_ = std::min({halfSize_.x, halfSize_.y, halfSize_.z});
}

void Geometry::build(const BoxColliderSettings& box, MeshTrees*) {
    centre_ = box.centre * scale_;
    // A mirroring scale is negative, hence the `abs`: size 2 at scale -3 gives a half size of 3.
    const Vec3 halfSize = glm::max(glm::abs(box.size * scale_) / 2.0f, kSmallestSize);
    shape_ = std::make_unique<btBoxShape>(toBullet(halfSize));
    for (int bits = 0; bits < 8; ++bits)
        tips_.push_back(boxCorner(halfSize, bits));
}

void Geometry::build(const SphereColliderSettings& sphere, MeshTrees*) {
    const Vec3 stretch = glm::abs(scale_);
    centre_ = sphere.centre * scale_;
    // A sphere cannot be stretched into an ellipsoid, so the largest of the three scales wins.
    shape_ = std::make_unique<btSphereShape>(sphere.radius * std::max({stretch.x, stretch.y, stretch.z}));
}

void Geometry::build(const CapsuleColliderSettings& capsule, MeshTrees*) {
    const Vec3 stretch = glm::abs(scale_);
    const int along = int(capsule.axis);
    const float radius = capsule.radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    // The height includes both caps, but Bullet wants only the part between their centres. Height
    // 2 and radius 0.5 at scale 1 leave a shaft of 1, with tips at +0.5 and -0.5 along the axis.
    const float shaft = std::max(capsule.height * stretch[along] - 2 * radius, kSmallestSize);
    centre_ = capsule.centre * scale_;
    Vec3 cap;
    cap[along] = shaft / 2;
    tips_ = {cap, -cap};
    tipRadius_ = radius;
    switch (capsule.axis) {
    case CapsuleAxis::X: shape_ = std::make_unique<btCapsuleShapeX>(radius, shaft); break;
    case CapsuleAxis::Y: shape_ = std::make_unique<btCapsuleShape>(radius, shaft); break;
    case CapsuleAxis::Z: shape_ = std::make_unique<btCapsuleShapeZ>(radius, shaft); break;
    }
}

void Geometry::build(const MeshColliderSettings& settings, MeshTrees* trees) {
    mesh_ = settings.mesh;
    if (trees) {
        shape_ = trees->get(mesh_, scale_);
        return;
    }

    auto hull = std::make_unique<btConvexHullShape>();
    // `false` puts off the bounds, which are worked out once, after the last point and the margin
    // are in.
    for (const Vertex& vertex : mesh_->vertices)
        hull->addPoint(toBullet(vertex.position * scale_), false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    shape_ = std::move(hull);
}

Vec3 Geometry::corner(std::size_t index) const {
    return mesh_->vertices[mesh_->indices[index]].position * scale_;
}

Vec3 Geometry::faceNormal(int triangle) const {
    const std::size_t first = 3 * std::size_t(triangle);
    // The corners are already scaled, so the normal is right under uneven scales; a mirroring
    // scale reverses it.
    return normalized(cross(corner(first + 1) - corner(first), corner(first + 2) - corner(first)));
}

std::optional<RayHit> Geometry::raycast(const btTransform& placed, const Ray& ray, float maxDistance) const {
    // A vector times the basis applies the transpose, which for a rotation is the inverse. Lengths
    // survive it, so the local distance also holds along the world ray.
    const Ray local{fromBullet(placed.invXform(toBullet(ray.origin))),
                    fromBullet(toBullet(ray.direction) * placed.getBasis())};
    std::optional<RayHit> hit = shape_->getShapeType() == BOX_SHAPE_PROXYTYPE
                                    ? raycastBox(halfSize_, local, maxDistance)
                                    : raycastShape(*shape_, local, maxDistance);
    if (hit) {
        hit->point = ray.origin + ray.direction * hit->distance;
        hit->normal = fromBullet(placed.getBasis() * toBullet(hit->normal));
    }
    return hit;
}

// A form without a mesh is given as its bounding box, so a sphere comes out as a cube of twelve
// triangles.
void Geometry::appendTriangles(const btTransform& placed, std::vector<Vec3>& corners) const {
    const auto append = [&](Vec3 local) { corners.push_back(fromBullet(placed * toBullet(local))); };
    if (mesh_)
        for (std::size_t i = 0; i < mesh_->indices.size(); ++i)
            append(corner(i));
    else
        for (int bits : kBoxCorners)
            append(boxCorner(halfSize_, bits));
}

} // namespace kickstand
