#pragma once

#include "platform/core/component.h"

#include <optional>

namespace kickstand {

class Rigidbody;

struct SuspensionSpring {
    float spring = 35000;        ///< N/m.
    float damper = 4500;         ///< N·s/m.
    float targetPosition = 0.5f; ///< Where it carries its share of the body: 0 fully out, 1 fully in.
};

/// Grip, as a share of the load, by slip: it rises to the extremum, falls to the asymptote and stays there.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1; ///< Scales the whole curve.
};

struct WheelColliderSettings {
    float radius = 0.5f;
    float mass = 20;                 ///< Kilograms. It resists spinning, and adds nothing to the body.
    float suspensionDistance = 0.3f; ///< The hub's travel, down from the object's position.
    SuspensionSpring suspension;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f};
    float spinDamping = 0; ///< N·m for each radian a second.
    float maxSpin = 1000;  ///< Radians a second.
};

struct WheelHit {
    Object ground; ///< The object of the collider under the wheel.
    Vec3 point;
    Vec3 normal = kUp;
    float forwardSlip = 0;  ///< Positive when the tyre outruns the ground; -1 when it is locked.
    float sidewaysSlip = 0; ///< Sideways speed over forward speed; positive to the right.
};

/// A sprung, driven and steered wheel of the nearest `Rigidbody` on or above its object. It feels the ground
/// with a ray, and rolls on colliders that physics does not move.
class WheelCollider : public Component {
public:
    explicit WheelCollider(const WheelColliderSettings& settings = {}) : settings(settings) {}

    WheelColliderSettings settings; ///< May be changed at any time.
    float motorTorque = 0;          ///< N·m; positive drives forward.
    float brakeTorque = 0;          ///< N·m; below zero counts as zero.
    float steerAngle = 0;           ///< Degrees; positive to the right.

    /// Revolutions a minute; positive when rolling forward.
    float rpm() const { return spin_ * (30 / kPi); }

    /// What the wheel stood on in the last step; null in the air.
    const WheelHit* groundHit() const { return hit_ && hit_->ground ? &*hit_ : nullptr; }
    bool isGrounded() const { return groundHit() != nullptr; }

    /// Where to draw the wheel: sprung, steered and spun.
    Pose worldPose() const;

private:
    friend class WheelSolver;

    void onEnable() override;
    void onDisable() override;
    void onReparented() override { body_ = {}; }

    Ref<Rigidbody> body_;
    std::optional<WheelHit> hit_;
    float spin_ = 0;      ///< Radians a second.
    float spinAngle_ = 0; ///< Degrees.
    float extension_ = 0; ///< How far the hub hangs below the object.
    Vec3 impulse_;        ///< Of the last step: sideways, up and forward.
};

} // namespace kickstand
