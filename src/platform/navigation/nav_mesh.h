#pragma once

#include "platform/core/math.h"

#include <memory>
#include <span>
#include <vector>

namespace kickstand {

/// Lengths are metres. Baking time grows with the area over the square of `cellSize`.
struct NavMeshSettings {
    float cellSize = 1.5f;
    float cellHeight = 0.25f;
    float agentRadius = 3; ///< Kept clear of walls and edges.
    float agentHeight = 2;
    float maxStep = 0.5f;
    float maxSlope = 25; ///< Degrees.
    Rect area;           ///< In x and z. Ground outside it is left out; an empty one takes everything.
};

/// The ground that agents can drive on.
class NavMesh {
public:
    /// `corners` holds three for each triangle of the ground and of whatever stands in the way, in the world.
    NavMesh(std::span<const Vec3> corners, const NavMeshSettings& settings);
    ~NavMesh();

    /// The nearest point on the mesh, or `point` itself if there is none for a long way round.
    Vec3 nearestPoint(Vec3 point) const;

    /// The corners of the shortest way, without its start. Where `to` cannot be reached, it ends as near as
    /// it can. Empty if either point is far from the mesh.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;

private:
    struct Detour;

    std::unique_ptr<Detour> detour_;
};

} // namespace kickstand
