#pragma once

#include "platform/physics/rigidbody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace kickstand {

class Dynamics;
class ColliderShape;

/// A rigid body as the simulation holds it. Bullet's frame is the centre of mass, with the object's axes.
///
/// Only a live body that is not kinematic is simulated; the shapes of a kinematic one stand on their own, as
/// static ones do.
class Body {
public:
    Body(Rigidbody& component, const RigidbodySettings& settings);

    static Body& of(Rigidbody& component) { return *component.body_; }

    /// Null for an object that is not a body.
    static Body* of(const btCollisionObject& object);

    /// The live body on `object` or on its nearest ancestor that has one.
    static Body* nearest(Object object);

    RigidbodySettings settings;
    Vec3 force;  ///< Gathered for the next step.
    Vec3 torque; ///< Gathered for the next step.

    Rigidbody& component() const { return component_; }
    Object object() const { return component_.object(); }
    int id() const { return id_; }
    btRigidBody& bullet() { return rigid_; }
    const btRigidBody& bullet() const { return rigid_; }
    bool isSimulated() const { return simulated_; }
    bool isAwake() const { return rigid_.isActive(); }

    /// Joins or leaves the simulation, as the component and the settings now ask.
    void settle();

    /// To be called after a change of the mass or the constraints.
    void applyMass();

    Vec3 centreOfMass() const { return centre_; }
    void moveCentreOfMass(Vec3 centre);

    const std::vector<ColliderShape*>& shapes() const { return shapes_; }
    void attach(ColliderShape& shape);
    void detach(ColliderShape& shape);
    void arrangeShapes();
    btTransform transformOf(const ColliderShape& shape) const;

    /// Something has moved the object, perhaps the game.
    void markMoved() { moved_ = true; }

    /// Takes over what the game has done to the object's transform since `show`.
    void adoptTransform();
    void turnAboutCentre(Quat rotation);

    /// Poses the object `fraction` of the way through the last step.
    void show(float fraction);

    /// Forces, gravity and drag go into the velocities.
    void accelerate();

    /// How the body was moving as the last step began, before any force, and how far its centre then went.
    Vec3 approachVelocity() const { return approachVelocity_; }
    Vec3 approachVelocityAt(Vec3 worldPoint) const;
    Vec3 travel() const;

    /// Takes back the part of the last step that carried the body deep into, or through, something at rest.
    void stopAtObstacles();

private:
    Dynamics& dynamics() const;
    void rebuild();
    void teleport(const Pose& pose);
    void turn(Quat change, Vec3 localPivot);
    void setFrame(const Pose& frame);

    Rigidbody& component_;
    int id_ = 0;
    bool simulated_ = false;
    btCompoundShape compound_{false};
    btRigidBody rigid_{1, nullptr, &compound_};
    std::vector<ColliderShape*> shapes_; ///< In the order of the compound's children.
    Vec3 centre_;

    Pose previous_; ///< Bullet's frame before the last step.
    Pose shown_;    ///< The object's pose as physics last left it.
    bool moved_ = false;
    bool shownAsleep_ = false;
    Vec3 approachVelocity_;
    Vec3 approachSpin_;
};

} // namespace kickstand
