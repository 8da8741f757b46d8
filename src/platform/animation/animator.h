#pragma once

#include "platform/animation/clip.h"
#include "platform/core/component.h"

#include <array>
#include <optional>

namespace kickstand {

/// A clip, and how much of it shows.
struct Motion {
    AnimationClipPtr clip;

    /// The clip fades in as this parameter goes from `from` to `to`, which may be the lower. A bool counts as
    /// 0 or 1. Without a parameter the clip shows in full.
    std::string parameter;
    float from = 0;
    float to = 1;

    float easeTime = 0;    ///< Seconds by which the fade lags, so that a parameter may jump.
    bool additive = false; ///< The clip holds offsets to the pose so far, instead of replacing it.
};

/// Motions that are laid over each other, and over the layers before, in order.
struct AnimatorLayer {
    std::vector<Motion> motions;
    float weight = 1;
};

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

/// An arm or a leg. Clips do not turn its bones: they move its anchor and its hint, and the limb follows.
struct LimbRig {
    Object end;    ///< The hand or the foot. Its parent and grandparent are the limb's two bones.
    Vec3 bend;     ///< The way the elbow or the knee points, in the frame of those bones.
    Object anchor; ///< Where the end is held when no goal is set.
    Object hint;   ///< What the elbow or the knee points at.
    Pose hold;    ///< Of the end, as seen from an anchor or a goal: a wrist is behind the grip that it holds.
    Object spine; ///< If set, this animated bone leans towards what the limb cannot reach.
};

struct AnimatorSettings {
    std::vector<AnimatorLayer> layers;
    std::array<LimbRig, 4> limbs; ///< In the order of `Limb`; may be left empty.
    Object head;                  ///< What `lookAt` turns.
    float range = 0;              ///< Above 0, the animator rests beyond so many metres from the camera.
};

/// Poses the objects below its own every frame while it is enabled. Whatever no motion covers keeps the pose
/// that it had when the animator first ran.
class Animator : public Component {
public:
    explicit Animator(AnimatorSettings settings);

    /// A parameter that no motion follows is ignored. All start at 0.
    void setFloat(std::string_view parameter, float value);
    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value); }

    void setLayerWeight(int layer, float weight);

    /// Plays a layer's clips, or the clip of that name, from a share of their length.
    void play(int layer, float normalisedTime = 0);
    void play(std::string_view clip, float normalisedTime = 0);

    // These belong in `Behaviour::onAnimatorIk`, and hold for that frame. Poses and points are in the world.
    void setIkWeights(Limb limb, float position, float rotation);
    void setIkGoal(Limb limb, const Pose& goal);
    void lookAt(Vec3 point, float weight);

    /// Moves on by `seconds` and poses the bones. The engine does this every frame; a builder may do it once,
    /// for a figure that is to hold still.
    void advance(float seconds);

    float range() const { return settings_.range; }

    float speed = 1; ///< Of playback.

private:
    struct Bone {
        Object object;
        Pose rest;
        Pose pose;
    };

    struct Playback {
        const Motion* motion = nullptr;
        int layer = 0;
        std::vector<int> bones; ///< One for each track.
        float time = 0;
        float wanted = 0; ///< The fade that the parameter asks for.
        float fade = 0;
    };

    struct IkGoal {
        std::optional<Pose> pose;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    void onEnable() override;
    void onDisable() override;

    void bindBones();
    void blend(const Playback& playback, float weight);
    void solveIk();
    Pose targetOf(std::size_t limb) const;

    AnimatorSettings settings_;
    std::vector<Playback> playbacks_;
    std::vector<Bone> bones_;
    std::array<IkGoal, 4> goals_;
    Vec3 lookPoint_;
    float lookWeight_ = 0;
    bool bound_ = false;
};

} // namespace kickstand
