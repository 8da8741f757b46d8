/*
 * Passes calls on to the Simulation, bringing it up to date before queries. In a step, beginStep()
 * restores the true poses, solve() advances them and gathers touches, and deliverContacts() then
 * reports those touches to the behaviours.
 */
#include "platform/physics/physics.h"

#include "platform/core/scene.h"
#include "platform/physics/internal/collider_shape.h"
#include "platform/physics/internal/simulation.h"

namespace kickstand {

Simulation& simulationOf(World& world) {
    return *world.physics().simulation_;
}

Physics::Physics(World& world) : world_(world), simulation_(std::make_unique<Simulation>()) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // Moved transforms and changed shapes are taken in first, or the ray would meet colliders
    // where they used to be.
    simulation_->adoptTransforms();
    simulation_->refreshShapes();
    return simulation_->raycast(ray, maxDistance, layers, Hits::Everything);
}

std::vector<Vec3> Physics::staticTriangles(const std::function<bool(Object)>& wanted) {
    simulation_->refreshShapes();
    std::vector<Vec3> corners;
    simulation_->staticShapes.forEach([&](const ColliderShape& shape) {
        // An empty `wanted` accepts every shape; calling it unchecked would throw.
        if (!wanted || wanted(shape.object()))
            shape.geometry().appendTriangles(shape.transform(), corners);
    });
    return corners;
}

std::span<WheelCollider* const> Physics::wheels() const {
    return simulation_->wheels;
}

void Physics::beginScene() {
    simulation_->touches.clear();
    simulation_->meshTrees.dropUnused();
}

void Physics::beginStep() {
    // A fraction of 1 replaces the blend left for drawing with the last step's pose.
    interpolate(1);
}

void Physics::solve() {
    simulation_->step();
    simulation_->touches.gather(*simulation_);
}

void Physics::deliverContacts() {
    simulation_->touches.deliver(world_.scene().behaviours());
}

void Physics::interpolate(float fraction) {
    simulation_->adoptTransforms();
    simulation_->show(fraction);
}

} // namespace kickstand
