#pragma once

#include "platform/core/component_list.h"
#include "platform/physics/internal/dynamics.h"
#include "platform/physics/internal/geometry.h"
#include "platform/physics/internal/touches.h"
#include "platform/physics/internal/wheel_solver.h"
#include "platform/physics/physics.h"

namespace kickstand {

class Body;
class Collider;
class Joint;

enum class Hits {
    Everything,
    Ground, ///< Only what physics does not move.
};

/// The state behind `Physics`, which its components join and leave.
class Simulation {
public:
    Dynamics dynamics;
    btRigidBody immovable{0, nullptr, nullptr}; ///< What a joint without a second body holds on to.
    btDbvt triggers;
    MeshTrees meshTrees;
    ComponentList<ColliderShape> staticShapes; ///< Solid, of no body.
    ComponentList<ColliderShape> bodyShapes;   ///< Solid, of a simulated or kinematic body.
    std::vector<WheelCollider*> wheels;
    std::vector<Ref<Collider>> dirtyColliders;
    std::vector<Ref<Joint>> dirtyJoints;
    Touches touches;
    float shownFraction = 1; ///< How far through the last step the transforms of bodies stand.

    /// Orders contacts, where addresses would differ from run to run.
    int nextId() { return ++lastId_; }

    void add(Body& body);
    void remove(Body& body);
    void markNestingChanged() { nestingChanged_ = true; }

    /// Catches up with what the game has done to transforms and components.
    void adoptTransforms();
    void refreshShapes();

    void show(float fraction);
    void step();

    std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers, Hits hits) const;

private:
    void adjustContacts();

    std::vector<Body*> bodies_; ///< The simulated ones, each after those that it is nested in.
    bool nestingChanged_ = false;
    int lastId_ = 0;
    WheelSolver wheelSolver_;
};

Simulation& simulationOf(World& world);

} // namespace kickstand
