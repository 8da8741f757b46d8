/*
 * Solves a two-bone limb in closed form, and turns a spine or a head, by writing rotations
 * straight to the objects. Leaning moves the limb's root, so it belongs before reaching, which
 * measures from where the root is by then.
 */
#include "platform/animation/inverse_kinematics.h"

namespace kickstand {

namespace {

constexpr float kFullStretch = 0.999f; // a limb that never locks straight keeps its plane
constexpr float kEasyStretch = 0.97f;
constexpr int kLeanPasses = 3;
constexpr float kNeckTurn = 75; // degrees

/// The rotation that lays a bone along `direction` with its hinge along `hinge`.
Quat aim(Vec3 bone, Vec3 bend, Vec3 direction, Vec3 hinge) {
    return lookRotation(direction, hinge) * inverse(lookRotation(bone, cross(bone, bend)));
}

} // namespace

void reachFor(Object end, Vec3 bend, Vec3 goal, Vec3 hint) {
    const Object lower = end.parent();
    const Object upper = lower.parent();
    const Vec3 upperBone = upper.scale() * lower.localPosition();
    const Vec3 lowerBone = upper.scale() * end.localPosition();
    const float a = length(upperBone);
    const float b = length(lowerBone);

    const Vec3 root = upper.position();
    const Vec3 along = normalized(goal - root);
    const Vec3 hinge = normalized(cross(along, hint - root));
    // A goal, hint and root in one line leave no plane to bend in, so the limb keeps its pose.
    if (hinge == Vec3(0))
        return;
    // The lower bound also keeps the next line from dividing by almost nothing when the bones are
    // equally long.
    const float reach = clamp(distance(root, goal), std::abs(a - b) + 0.01f * a, (a + b) * kFullStretch);
    // By the law of cosines, how far towards the goal the joint lies. Bones of 3 and 4 with a
    // reach of 5 give (25 + 9 - 16) / 10 = 1.8, and the joint stands 2.4 off that line.
    const float ahead = (reach * reach + a * a - b * b) / (2 * reach);
    const Vec3 joint = along * ahead + cross(hinge, along) * std::sqrt(glm::max(a * a - ahead * ahead, 0.0f));

    const Quat upperRotation = aim(upperBone, bend, joint, hinge);
    upper.setRotation(upperRotation);
    lower.setLocalRotation(inverse(upperRotation) * aim(lowerBone, bend, along * reach - joint, hinge));
}

void leanTowards(Object spine, Object end, Vec3 goal) {
    const Object lower = end.parent();
    const Object upper = lower.parent();
    const float reach = upper.scale().y * (length(lower.localPosition()) + length(end.localPosition()));
    // The root swings in an arc about the spine, not straight at the goal, so one pass can leave a
    // remainder for the next.
    for (int pass = 0; pass < kLeanPasses; ++pass) {
        const Vec3 root = upper.position();
        const float shortfall = distance(root, goal) - reach * kEasyStretch;
        if (shortfall <= 0)
            return;
        const Vec3 pivot = spine.position();
        spine.setRotation(fromToRotation(root - pivot, moveTowards(root, goal, shortfall) - pivot) *
                          spine.rotation());
    }
}

void turnTowards(Object head, Vec3 point, float weight) {
    const Vec3 wanted = normalized(head.inverseTransformPoint(point));
    const float angle = degrees(std::acos(clamp(wanted.z, -1, 1)));
    // At full weight a point 150 degrees off gets a share of 0.5, which stops the head at 75.
    const float share = weight * (angle > kNeckTurn ? kNeckTurn / angle : 1);
    if (wanted != Vec3(0))
        head.setLocalRotation(head.localRotation() * slerp(Quat(), lookRotation(wanted), share));
}

} // namespace kickstand
