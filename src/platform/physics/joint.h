#pragma once

#include "platform/core/component.h"

#include <memory>
#include <optional>
#include <variant>

namespace kickstand {

class Link;

// Anchors and axes are in the object's own space. Limits are degrees from the rest rotation, which
// is the object's rotation in the space of the body above it: by default, the one that the joint was built
// in.

struct ConeTwistJointSettings {
    Vec3 anchor;
    Vec3 axis = kUp;  ///< Along the limb.
    float swing = 45; ///< How far the axis may lean, any way.
    float twist = 20; ///< How far the limb may turn about the axis, either way.
    std::optional<Quat> restRotation;
};

struct HingeJointSettings {
    Vec3 anchor;
    Vec3 axis = kRight;
    float low = -180; ///< Signed as `angleAxis` is.
    float high = 180;
    std::optional<Quat> restRotation;
};

using JointSettings = std::variant<ConeTwistJointSettings, HingeJointSettings>;

/// Ties the `Rigidbody` on its object to the nearest one above it, or to the world if that one is missing or
/// kinematic. The two do not collide. It costs nothing while its own body is kinematic.
class Joint : public Component {
public:
    ~Joint() override;

protected:
    explicit Joint(const JointSettings& settings);

private:
    friend class Link;

    void onEnable() override;
    void onDisable() override;
    void onReparented() override;

    std::unique_ptr<Link> link_;
};

/// A shoulder, hip or neck.
class ConeTwistJoint : public Joint {
public:
    explicit ConeTwistJoint(const ConeTwistJointSettings& settings = {}) : Joint(settings) {}
};

/// An elbow, knee or door.
class HingeJoint : public Joint {
public:
    explicit HingeJoint(const HingeJointSettings& settings = {}) : Joint(settings) {}
};

} // namespace kickstand
