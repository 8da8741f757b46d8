// Flat physics in the world's xy plane. It never meets the 3D bodies.
#pragma once

#include "platform/core/component.h"

namespace kickstand {

/// A component that the flat world is built from.
class Component2D : public Component {
protected:
    /// Has the flat world rebuilt before its next step.
    void changed();

private:
    void onEnable() final;
    void onDisable() final;
};

struct Body2DSettings {
    float mass = 1; ///< kg.
    float gravityScale = 1;
    bool kinematic = false; ///< Follows its object instead of moving it.
};

/// Moves its object in x and y and turns it about the world's z axis.
class Body2D : public Component2D {
public:
    explicit Body2D(const Body2DSettings& settings = {}) : settings_(settings) {}

    const Body2DSettings& settings() const { return settings_; }
    void setMass(float mass);
    void setGravityScale(float scale);
    void setKinematic(bool kinematic);

    Vec2 velocity{0};          ///< m/s.
    float angularVelocity = 0; ///< Radians a second, from x towards y.

private:
    Body2DSettings settings_;
};

struct BoxCollider2DSettings {
    Vec2 size{1}; ///< Metres, whatever the object's scale.
    Vec2 centre{0};
    bool trigger = false;
};

/// The shape of the Body2D on the same object, or a fixed obstacle where there is none. The start of a
/// contact reaches the behaviours of both objects as `onCollisionEnter2D` or `onTriggerEnter2D`.
class BoxCollider2D : public Component2D {
public:
    explicit BoxCollider2D(const BoxCollider2DSettings& settings = {}) : settings_(settings) {}

    const BoxCollider2DSettings& settings() const { return settings_; }
    void setTrigger(bool trigger);

private:
    BoxCollider2DSettings settings_;
};

struct Joint2DSettings {
    Ref<Body2D> connectedBody;
    Vec2 anchor{0};          ///< In the frame of the joint's own body.
    Vec2 connectedAnchor{0}; ///< In the frame of the connected body.
};

/// Ties the Body2D on the same object to another, for as long as both exist. The two do not collide.
class Joint2D : public Component2D {
public:
    const Joint2DSettings& settings() const { return settings_; }

protected:
    explicit Joint2D(const Joint2DSettings& settings) : settings_(settings) {}

private:
    Joint2DSettings settings_;
};

/// Keeps the two anchors together.
class HingeJoint2D : public Joint2D {
public:
    explicit HingeJoint2D(const Joint2DSettings& settings) : Joint2D(settings) {}
};

struct Spring2D {
    float length = 1;    ///< Metres between the anchors at rest.
    float frequency = 4; ///< Hz.
    float dampingRatio = 0.5f;
};

class SpringJoint2D : public Joint2D {
public:
    SpringJoint2D(const Joint2DSettings& settings, const Spring2D& spring)
        : Joint2D(settings), spring(spring) {}

    const Spring2D spring;
};

} // namespace kickstand
