#pragma once

#include "platform/core/component.h"

#include <memory>
#include <variant>

namespace kickstand {

class ColliderShape;
struct Mesh;

inline constexpr float kDefaultFriction = 0.6f;

enum class CapsuleAxis { X, Y, Z };

// Sizes and centres are in the object's own space, and follow its scale. Two colliders that touch rub with
// the mean of their frictions. A trigger stops nothing: it reports the bodies that enter it.

struct BoxColliderSettings {
    Vec3 size{1};
    Vec3 centre;
    bool trigger = false;
    float friction = kDefaultFriction;
};

struct SphereColliderSettings {
    float radius = 0.5f;
    Vec3 centre;
    bool trigger = false;
    float friction = kDefaultFriction;
};

struct CapsuleColliderSettings {
    float radius = 0.5f;
    float height = 2; ///< From tip to tip.
    CapsuleAxis axis = CapsuleAxis::Y;
    Vec3 centre;
    bool trigger = false;
    float friction = kDefaultFriction;
};

struct MeshColliderSettings {
    std::shared_ptr<const Mesh> mesh; ///< As a trigger or a part of a moving body, its convex hull is used.
    bool trigger = false;
    float friction = kDefaultFriction;
};

using ColliderSettings =
    std::variant<BoxColliderSettings, SphereColliderSettings, CapsuleColliderSettings, MeshColliderSettings>;

/// A shape that bodies, wheels and rays meet. It is a part of the nearest `Rigidbody` on or above its object;
/// without one it is static, which means immovable by physics: its transform may still move it.
///
/// Behaviours on the collider's object and on its body's object hear of its contacts. A trigger notices the
/// solid colliders of bodies, kinematic ones included.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const;
    void setTrigger(bool trigger);

protected:
    explicit Collider(const ColliderSettings& settings);

private:
    friend class ColliderShape;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    void onReparented() override;

    std::unique_ptr<ColliderShape> shape_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const BoxColliderSettings& settings = {}) : Collider(settings) {}
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(const SphereColliderSettings& settings = {}) : Collider(settings) {}
};

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(const CapsuleColliderSettings& settings = {}) : Collider(settings) {}
};

class MeshCollider : public Collider {
public:
    explicit MeshCollider(const MeshColliderSettings& settings) : Collider(settings) {}
};

} // namespace kickstand
