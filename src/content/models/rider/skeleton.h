// The rider's bones. At rest he stands upright with his arms hanging, his hips at the origin and no bone
// turned.
#pragma once

#include "platform/core/object.h"

#include <array>

namespace kickstand {

enum class Bone : std::uint8_t {
    Hips,
    Spine,
    Spine1,
    Spine2,
    Neck,
    Head,
    LeftShoulder,
    LeftArm,
    LeftForeArm,
    LeftHand,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    RightShoulder,
    RightArm,
    RightForeArm,
    RightHand,
    RightUpLeg,
    RightLeg,
    RightFoot,
};

inline constexpr int kBoneCount = int(Bone::RightFoot) + 1;

inline constexpr float kUpperArmLength = 0.31f;
inline constexpr float kForearmLength = 0.28f;
inline constexpr float kThighLength = 0.44f;
inline constexpr float kShinLength = 0.43f;

/// The right wrist as seen from the middle of the grip that the hand holds.
inline constexpr Vec3 kWristFromGrip{0.006f, 0.014f, -0.093f};

/// A hand that hangs down at rest is turned by this to lie on a grip.
inline constexpr Vec3 kHandOnGripAngles{-90, 0, 0};

/// The ankle as seen from the part of the sole that stands on a peg.
inline constexpr Vec3 kAnkleFromSole{0, 0.085f, -0.075f};

enum class Side { Left = -1, Right = 1 };

inline constexpr Side kSides[] = {Side::Left, Side::Right};

/// A point or a bone of the right side, moved to the given one.
constexpr Vec3 onSide(Side side, Vec3 right) {
    return {float(side) * right.x, right.y, right.z};
}

constexpr Bone onSide(Side side, Bone right) {
    const bool paired = right >= Bone::RightShoulder;
    return side == Side::Left && paired
               ? Bone(int(right) - int(Bone::RightShoulder) + int(Bone::LeftShoulder))
               : right;
}

std::string_view boneName(Bone bone);

/// Relative to the hips.
Vec3 restPosition(Bone bone);

/// The bone objects of one figure.
struct Skeleton {
    std::array<Object, kBoneCount> bones;

    Object operator[](Bone bone) const { return bones[int(bone)]; }
};

/// Adds "Character1_Reference" to `root`, with the hips as its only child.
Skeleton addSkeleton(Object root);

} // namespace kickstand
