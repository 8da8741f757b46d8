#pragma once

#include "platform/world.h"

#include <functional>

namespace kickstand {

class Simulation;
class WheelCollider;

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// A bit for each layer that a ray can hit.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask(0);

/// Wheels sink through the colliders on this layer, so that the body meets them: water, or the floor of a
/// world.
inline constexpr int kSinkLayer = 31;

struct RayHit {
    Object object;      ///< The object of the collider that was hit.
    Vec3 point;         ///< World space.
    Vec3 normal = kUp;  ///< World space, towards the ray's origin.
    float distance = 0; ///< From the ray's origin.
};

/// Moves the scene's bodies and reports what they touch.
///
/// During a step the transforms of bodies hold their true pose; between steps they hold a blend of the last
/// two, for drawing. What does not move costs nothing.
class Physics {
public:
    explicit Physics(World& world);
    ~Physics();

    /// The nearest solid collider along a ray. Triggers, and colliders that hold the origin, are passed
    /// through.
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);

    /// The surface of the solid colliders that belong to no body and that `wanted` accepts: three world-space
    /// corners for each triangle, wound like a mesh's. A sphere or capsule counts as the box around it.
    std::vector<Vec3> staticTriangles(const std::function<bool(Object)>& wanted = {});

    /// The live wheels, oldest first.
    std::span<WheelCollider* const> wheels() const;

    void beginScene();
    void beginStep();
    void solve();
    void deliverContacts();

    /// Poses the bodies `fraction` of the way from the step before last to the last one.
    void interpolate(float fraction);

private:
    friend Simulation& simulationOf(World& world);

    World& world_;
    std::unique_ptr<Simulation> simulation_;
};

} // namespace kickstand
