/*
 * Keeps the rest pose as one table of parents and offsets. restPosition adds the offsets up along
 * the parents, and addSkeleton turns the same rows into objects, so the two agree on where a bone
 * is.
 */
#include "content/models/rider/skeleton.h"

namespace kickstand {

namespace {

struct BoneLayout {
    std::string_view name;
    Bone parent;
    Vec3 offset;
};

using enum Bone;

// The rows stand in the order of Bone, which is their index, and a parent comes before its
// children. The hips name themselves as parent, which marks the end of the chain.
constexpr BoneLayout kLayout[kBoneCount] = {
    {"Character1_Hips", Hips, {0, 0, 0}},
    {"Character1_Spine", Hips, {0, 0.09f, 0}},
    {"Character1_Spine1", Spine, {0, 0.13f, 0}},
    {"Character1_Spine2", Spine1, {0, 0.14f, 0}},
    {"Character1_Neck", Spine2, {0, 0.17f, 0}},
    {"Character1_Head", Neck, {0, 0.062f, 0.012f}},
    {"Character1_LeftShoulder", Spine2, {-0.05f, 0.1f, 0}},
    {"Character1_LeftArm", LeftShoulder, {-0.135f, 0, 0}},
    {"Character1_LeftForeArm", LeftArm, {0, -kUpperArmLength, 0}},
    {"Character1_LeftHand", LeftForeArm, {0, -kForearmLength, 0}},
    {"Character1_LeftUpLeg", Hips, {-0.095f, -0.03f, 0}},
    {"Character1_LeftLeg", LeftUpLeg, {0, -kThighLength, 0}},
    {"Character1_LeftFoot", LeftLeg, {0, -kShinLength, 0}},
    {"Character1_RightShoulder", Spine2, {0.05f, 0.1f, 0}},
    {"Character1_RightArm", RightShoulder, {0.135f, 0, 0}},
    {"Character1_RightForeArm", RightArm, {0, -kUpperArmLength, 0}},
    {"Character1_RightHand", RightForeArm, {0, -kForearmLength, 0}},
    {"Character1_RightUpLeg", Hips, {0.095f, -0.03f, 0}},
    {"Character1_RightLeg", RightUpLeg, {0, -kThighLength, 0}},
    {"Character1_RightFoot", RightLeg, {0, -kShinLength, 0}},
};

} // namespace

std::string_view boneName(Bone bone) {
    return kLayout[int(bone)].name;
}

// Climbs to the hips by recursion. For LeftHand, x is -0.05 - 0.135 = -0.185 and y is 0.46 up to
// the shoulder less 0.59 of arm, so -0.13.
Vec3 restPosition(Bone bone) {
    const BoneLayout& layout = kLayout[int(bone)];
    return bone == Hips ? layout.offset : restPosition(layout.parent) + layout.offset;
}

Skeleton addSkeleton(Object root) {
    const Object reference = root.addChild("Character1_Reference");
    Skeleton skeleton;
    for (int i = 0; i < kBoneCount; ++i) {
        const BoneLayout& layout = kLayout[i];
        // The parent's object must already be in the array, hence the order of the table. The hips
        // hang from the reference instead of from themselves.
        skeleton.bones[i] =
            (Bone(i) == Hips ? reference : skeleton[layout.parent]).addChild(layout.name, layout.offset);
    }
    return skeleton;
}

} // namespace kickstand
