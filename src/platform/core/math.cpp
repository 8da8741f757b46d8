/*
 * Supplies the scalar, angle, vector and rotation arithmetic for movement and blending. Angles are
 * taken and returned in degrees, with radians used only around the trigonometric calls. A vector
 * without length becomes zero in normalized, and lookRotation and fromToRotation then yield the
 * identity.
 */
#include "platform/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

namespace kickstand {

namespace {

constexpr float kTiny = 1e-6f;

// Expects a unit vector. Close to vertical, the cross product with kUp would nearly vanish, so
// kForward takes its place.
Vec3 anyPerpendicular(Vec3 v) {
    return normalized(cross(v, std::abs(v.y) < 0.9f ? kUp : kForward));
}

/// Rounding may leave an angle a hair below zero, which must not read as 360.
float wrapAngle(float angle) {
    constexpr float kHair = 1e-4f;
    return angle < -kHair ? angle + 360 : std::max(angle, 0.0f);
}

} // namespace

float moveTowards(float value, float target, float step) {
    if (std::abs(target - value) <= step)
        return target;
    return target >= value ? value + step : value - step;
}

Vec3 moveTowards(Vec3 point, Vec3 target, float step) {
    return distance(point, target) <= step ? target : point + normalized(target - point) * step;
}

float wrap(float value, float period) {
    // floor rounds down, so negatives wrap upwards: -30 with period 360 gives -30 + 360 = 330. The
    // clamp catches rounding at either end.
    return clamp(value - std::floor(value / period) * period, 0, period);
}

float deltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 is over half a turn and becomes -20.
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t) {
    return from + deltaAngle(from, to) * clamp01(t);
}

float smoothDamp(float value, float target, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, kTiny);
    // This is the exact solution of a critically damped spring, so for a fixed target the path
    // hardly depends on how time is cut into frames.
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = value - target;
    const float travel = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * travel) * decay;
    return target + (offset + travel) * decay;
}

float smoothDampAngle(float angle, float target, float& velocity, float smoothTime, float deltaTime) {
    // The target is restated within half a turn of the angle: from 350 towards 10 it heads for
    // 370, so the result can pass 360.
    return smoothDamp(angle, angle + deltaAngle(angle, target), velocity, smoothTime, deltaTime);
}

int roundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // Clamped as a double, which holds both int limits exactly; a float would round the upper one
    // up, out of range.
    return int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 normalized(Vec3 v) {
    const float size = length(v);
    return size > kTiny * kTiny ? v / size : Vec3();
}

Vec3 slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = normalized(from), end = normalized(to);
    const float sine = length(cross(start, end));
    // Parallel, opposite or zero vectors give no axis to turn about, so they blend in a straight
    // line.
    if (sine < kTiny)
        return lerp(from, to, t);
    const float angle = degrees(std::atan2(sine, dot(start, end)));
    return angleAxis(angle * clamp01(t), cross(start, end)) * start * lerp(length(from), length(to), t);
}

Quat euler(float x, float y, float z) {
    const auto about = [](Vec3 axis, float angle) {
        return angle == 0 ? Quat() : glm::angleAxis(radians(angle), axis);
    };
    return about(kUp, y) * about(kRight, x) * about(kForward, z);
}

Quat euler(Vec3 angles) {
    return euler(angles.x, angles.y, angles.z);
}

Vec3 eulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    // level is never negative, so pitch stays within -90..90 before it is wrapped.
    const float pitch = std::atan2(-forward.y, level);

    // Pointing straight up or down, yaw and roll are one turn: call all of it yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {wrapAngle(degrees(pitch)), wrapAngle(degrees(yaw)), wrapAngle(degrees(roll))};
}

Quat angleAxis(float degrees, Vec3 axis) {
    return axis == Vec3() ? Quat() : glm::angleAxis(radians(degrees), normalized(axis));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3())
        return {};
    const Vec3 side = cross(up, z);
    // With up along z there is no side to derive, so any perpendicular will do.
    const Vec3 x = length(side) > kTiny ? normalized(side) : anyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = normalized(from), end = normalized(to);
    const float cosine = dot(start, end);
    // For opposite vectors both 1 + cosine and the cross product vanish, leaving nothing to
    // normalize.
    if (cosine < kTiny - 1)
        return angleAxis(180, anyPerpendicular(start));
    // Normalizing halves the angle as a quaternion needs: at 90 degrees, w = 1 and an axis of
    // length 1 become 0.707 each, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, cross(start, end)));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Quat nlerp(Quat from, Quat to, float t) {
    const float share = clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter
    // way.
    return glm::normalize(from * (1 - share) + to * (dot(from, to) < 0 ? -share : share));
}

Mat4 transformMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

} // namespace kickstand
