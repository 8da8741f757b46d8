#pragma once

#include "platform/physics/internal/geometry.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace kickstand {

class Body;

/// A collider as the simulation holds it. It takes its place lazily, in `refresh`, and leaves it at once.
class ColliderShape {
public:
    ColliderShape(Collider& collider, const ColliderSettings& settings);

    static ColliderShape& of(Collider& collider) { return *collider.shape_; }

    /// The shape behind a Bullet object; for a body, the one that is that child of its compound.
    static ColliderShape& of(const btCollisionObject& object, int child);

    Object object() const { return collider_.object(); }
    int id() const { return id_; }
    float friction() const { return friction_; }
    const Geometry& geometry() const { return *geometry_; }

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    /// The body that it belongs to, kinematic or not; null for a static collider.
    Body* owner() const { return owner_; }
    bool isCarried() const { return place_ == Place::Carried; }

    /// Of a carried shape's centre, from its body's object.
    const Pose& offset() const { return offset_; }
    btTransform transform() const;

    /// Asks for a `refresh` before the next step or ray.
    void markDirty();
    void refresh();

    /// Leaves its place, and finds a new one if the collider is still live.
    void withdraw();

private:
    enum class Place {
        None,
        Static,  ///< On its own in the world.
        Carried, ///< In the compound of a simulated body.
        Trigger,
    };

    void takePlace();
    void leavePlace();
    void follow();
    Pose measureOffset() const;
    btDbvtVolume bounds() const;

    Collider& collider_;
    ColliderSettings settings_;
    bool trigger_ = false;
    float friction_ = 0;

    int id_ = 0;
    bool dirty_ = false;
    Place place_ = Place::None;
    Body* owner_ = nullptr;
    Pose offset_;
    std::optional<Geometry> geometry_;
    btCollisionObject standalone_;
    btDbvtNode* triggerLeaf_ = nullptr;
};

} // namespace kickstand
