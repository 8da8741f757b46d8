// Space is in metres and left-handed: x right, y up, z forward. Euler angles are degrees, applied z, then x,
// then y; positive x lowers the nose and positive y turns right.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>

namespace kickstand {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat; ///< Starts as the identity; its constructor takes (w, x, y, z).
using Mat4 = glm::mat4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}

/// Every blend here limits `t` to 0..1.
constexpr float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}

inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1).
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

constexpr float smoothStep(float from, float to, float value) {
    const float t = inverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// A negative `step` moves away from the target.
float moveTowards(float value, float target, float step);
Vec3 moveTowards(Vec3 point, Vec3 target, float step);

/// `value` wrapped into 0..period.
float wrap(float value, float period);

/// The shortest turn from one angle to another, -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);

/// Critically damped approach that takes about `smoothTime` seconds; `velocity` is its state.
float smoothDamp(float value, float target, float& velocity, float smoothTime, float deltaTime);
float smoothDampAngle(float angle, float target, float& velocity, float smoothTime, float deltaTime);

/// The nearest whole number, halves to even, limited to what an int holds. NaN gives 0.
int roundToInt(float value);

/// The unit vector along `v`, or zero when `v` has no length.
Vec3 normalized(Vec3 v);

/// Turns one vector into another about the origin while blending their lengths.
Vec3 slerp(Vec3 from, Vec3 to, float t);

Quat euler(float x, float y, float z);
Quat euler(Vec3 angles);

/// Each angle is in 0..360.
Vec3 eulerAngles(Quat rotation);

Quat angleAxis(float degrees, Vec3 axis);
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat fromToRotation(Vec3 from, Vec3 to);
Quat slerp(Quat from, Quat to, float t);
Quat nlerp(Quat from, Quat to, float t);

/// Undoes a rotation.
inline Quat inverse(Quat rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

/// Scales, then turns, then moves.
Mat4 transformMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward; ///< Unit length.
};

/// A rectangle by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
};

} // namespace kickstand
