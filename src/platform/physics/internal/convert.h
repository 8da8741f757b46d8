// Bullet works in the game's own space as it is: nothing in its maths depends on handedness.
#pragma once

#include "platform/core/math.h"

#include <LinearMath/btTransform.h>

namespace kickstand {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion toBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform toBullet(const Pose& pose) {
    return btTransform(toBullet(pose.rotation), toBullet(pose.position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline Pose fromBullet(const btTransform& transform) {
    return {fromBullet(transform.getOrigin()), fromBullet(transform.getRotation())};
}

} // namespace kickstand
