#pragma once

#include "platform/core/component.h"

#include <memory>
#include <optional>

namespace kickstand {

class Body;

/// Motions that a body is denied: positions along the world's axes, rotations about the body's own.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return Freeze(int(a) | int(b));
}

struct RigidbodySettings {
    float mass = 1;                   ///< Kilograms.
    std::optional<Vec3> inertia;      ///< kg·m² about its own axes; by default that of its colliders' box.
    std::optional<Vec3> centreOfMass; ///< Metres along its own axes; by default amid its colliders.
    float drag = 0;                   ///< The share of its velocity that it loses in a second, roughly.
    float angularDrag = 0.05f;
    bool kinematic = false; ///< Moved by its transform alone.
    bool useGravity = true;
    Freeze constraints = Freeze::None;
    std::uint32_t ignoredLayers =
        0; ///< A bit for each layer whose bodies and static colliders it passes through.
};

/// Hands its object over to physics. The colliders on the object and below it, down to the next body, are its
/// shape. Setting the object's position teleports the body, and setting only its rotation turns it on its
/// way; both keep its velocities.
class Rigidbody : public Component {
public:
    explicit Rigidbody(const RigidbodySettings& settings = {});
    ~Rigidbody() override;

    float mass() const;
    void setMass(float mass); ///< The inertia changes in proportion.
    float drag() const;
    void setDrag(float drag);
    float angularDrag() const;
    void setAngularDrag(float drag);
    void setUseGravity(bool useGravity);
    Freeze constraints() const;
    void setConstraints(Freeze constraints);

    /// Moving the centre of mass leaves the pose and the inertia as they are.
    Vec3 centreOfMass() const;
    void setCentreOfMass(Vec3 localPoint);

    /// A kinematic body keeps its velocities, and goes on with them when it is let go.
    bool isKinematic() const;
    void setKinematic(bool kinematic);

    /// Of the centre of mass; m/s in world space.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);

    /// Radians a second about the world's axes.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);

    /// Zeroes both velocities.
    void stop();

    /// Newtons and newton metres that act throughout the next step. The relative forms take the body's axes.
    void addForce(Vec3 force);
    void addTorque(Vec3 torque);
    void addRelativeForce(Vec3 force) { addForce(object().rotation() * force); }
    void addRelativeTorque(Vec3 torque) { addTorque(object().rotation() * torque); }

    /// Newton seconds that change the velocity at once.
    void addImpulse(Vec3 impulse);
    void addRelativeImpulse(Vec3 impulse) { addImpulse(object().rotation() * impulse); }

    /// Turns the body about its centre of mass until its object has this world rotation.
    void moveRotation(Quat rotation);

private:
    friend class Body;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    void onReparented() override;

    std::unique_ptr<Body> body_;
};

} // namespace kickstand
