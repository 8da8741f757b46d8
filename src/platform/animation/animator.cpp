/*
 * Poses a skeleton by blending clips, then corrects its limbs and head by inverse kinematics. Each
 * motion has a Playback with its time and fade; setFloat() and play() only change those, and
 * advance() turns them into a pose. It starts the bones from rest, blends the motions in the order
 * of their layers, writes the result to the objects and, if the rig has a head or a limb, calls
 * solveIk(). onEnable() and onDisable() add and remove the animator from the list that Animation
 * advances.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation.h"
#include "platform/animation/inverse_kinematics.h"
#include "platform/core/scene.h"
#include "platform/world.h"

#include <fmt/core.h>

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kFaintest = 1e-3f; // a fade this near to its end has arrived

float fadeAt(const Motion& motion, float value) {
    // A motion without a parameter is fully on. Otherwise, from 2 to 6, a value of 3 gives 0.25;
    // with the ends swapped, it gives 0.75 and the motion fades out as the value rises.
    return motion.parameter.empty() ? 1 : inverseLerp(motion.from, motion.to, value);
}

float eased(float fade, float wanted, float easeTime, float seconds) {
    if (easeTime <= 0 || std::abs(wanted - fade) < kFaintest)
        return wanted;
    // The step is a share of the gap that is left: an ease time of 0.2 s and a frame of 0.05 s
    // close a fifth of it. The share stays below 1, so even a long frame cannot overshoot.
    return lerp(fade, wanted, seconds / (easeTime + seconds));
}

} // namespace

Animator::Animator(AnimatorSettings settings) : settings_(std::move(settings)) {
    // The playbacks point into settings_.layers, so no motion may be added or removed afterwards.
    // Each starts with the fade it has when its parameter is 0.
    for (int layer = 0; layer < std::ssize(settings_.layers); ++layer)
        for (const Motion& motion : settings_.layers[layer].motions)
            playbacks_.push_back({.motion = &motion, .layer = layer, .wanted = fadeAt(motion, 0)});
}

void Animator::onEnable() {
    world().animation().animators_.add(*this);
}

void Animator::onDisable() {
    world().animation().animators_.remove(*this);
}

void Animator::setFloat(std::string_view parameter, float value) {
    // Several motions may share a parameter, which is how one fades out while another fades in. A
    // name that no motion uses is ignored.
    for (Playback& playback : playbacks_)
        if (playback.motion->parameter == parameter)
            playback.wanted = fadeAt(*playback.motion, value);
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= std::ssize(settings_.layers))
        throw Fault(fmt::format("the animator of \"{}\" has no layer {}", object().name(), layer));
    settings_.layers[layer].weight = clamp01(weight);
}

void Animator::play(int layer, float normalisedTime) {
    // The time is a share of each clip's own length: 0.5 puts a 2 s clip at 1 s. The fades are
    // left alone.
    for (Playback& playback : playbacks_)
        if (playback.layer == layer)
            playback.time = normalisedTime * playback.motion->clip->length;
}

void Animator::play(std::string_view clip, float normalisedTime) {
    const auto playback = std::ranges::find_if(
        playbacks_, [&](const Playback& each) { return each.motion->clip->name == clip; });
    if (playback == playbacks_.end())
        throw Fault(fmt::format("the animator of \"{}\" has no clip \"{}\"", object().name(), clip));
    playback->time = normalisedTime * playback->motion->clip->length;
}

void Animator::setIkWeights(Limb limb, float position, float rotation) {
    goals_[int(limb)].positionWeight = position;
    goals_[int(limb)].rotationWeight = rotation;
}

void Animator::setIkGoal(Limb limb, const Pose& goal) {
    goals_[int(limb)].pose = goal;
}

void Animator::lookAt(Vec3 point, float weight) {
    lookPoint_ = point;
    lookWeight_ = weight;
}

void Animator::advance(float seconds) {
    if (!bound_)
        bindBones();

    // Without this, additive motions would pile up from frame to frame.
    for (Bone& bone : bones_)
        bone.pose = bone.rest;
    for (Playback& playback : playbacks_) {
        const Motion& motion = *playback.motion;
        // A clip without length has nothing to wrap around, so its time stays. The clock runs even
        // for a motion that is faded out.
        if (motion.clip->length > 0)
            playback.time = wrap(playback.time + seconds * speed, motion.clip->length);
        playback.fade = eased(playback.fade, playback.wanted, motion.easeTime, seconds);
        if (const float weight = playback.fade * settings_.layers[playback.layer].weight; weight > 0)
            blend(playback, weight);
    }
    for (const Bone& bone : bones_)
        if (bone.object)
            bone.object.setLocalPose(bone.pose);

    if (settings_.head ||
        std::ranges::any_of(settings_.limbs, [](const LimbRig& limb) { return bool(limb.end); }))
        solveIk();
}

// Runs once, on the first advance(), and takes the pose that the bones have then as their rest. A
// bone used by several tracks gets one entry, so their motions blend into the same pose. A bone
// that is not found still gets an entry, whose pose is worked out but not written to an object.
void Animator::bindBones() {
    bound_ = true;
    const auto indexOf = [&](Object bone) {
        const auto index = std::ranges::find(bones_, bone, &Bone::object) - bones_.begin();
        if (index == std::ssize(bones_))
            bones_.push_back(
                {.object = bone, .rest = bone ? Pose{bone.localPosition(), bone.localRotation()} : Pose()});
        return int(index);
    };
    for (Playback& playback : playbacks_) {
        // The first frame starts at the wanted fades instead of easing in from nothing.
        playback.fade = playback.wanted;
        for (const BoneTrack& track : playback.motion->clip->tracks)
            playback.bones.push_back(
                indexOf(track.bone.empty() ? object() : object().tryDescendant(track.bone)));
    }
    if (settings_.head)
        indexOf(settings_.head); // so that each look starts from the pose, not from the last look
}

void Animator::blend(const Playback& playback, float weight) {
    const bool additive = playback.motion->additive;
    // The indices run parallel to the clip's tracks, one for each, as bindBones() stored them.
    const int* bone = playback.bones.data();
    for (const BoneTrack& track : playback.motion->clip->tracks) {
        Pose& pose = bones_[*bone++].pose;
        if (!track.positions.empty()) {
            const Vec3 position = sample(track.positions, playback.time);
            // From 2, a track at 6 with weight 0.25 gives 3 when blended and 3.5 when additive. At
            // full weight a plain motion replaces what the earlier ones made.
            pose.position =
                additive ? pose.position + position * weight : lerp(pose.position, position, weight);
        }
        if (!track.rotations.empty()) {
            const Quat rotation = sample(track.rotations, playback.time);
            pose.rotation = nlerp(pose.rotation, additive ? rotation * pose.rotation : rotation, weight);
        }
    }
}

void Animator::solveIk() {
    // Goals and look last for one solve. Behaviours must set them again in each onAnimatorIk(), as
    // anything set before this point is wiped.
    goals_ = {};
    lookWeight_ = 0;
    world().scene().behaviours().notify(object(), "onAnimatorIk",
                                        [](Behaviour& behaviour) { behaviour.onAnimatorIk(); });

    // The trunk settles before the limbs that hang from it, and the head keeps its bearing meanwhile.
    const Quat bearing = settings_.head ? settings_.head.rotation() : Quat();
    // The targets are kept for the second loop, so that the leaning and the turn of the head come
    // before the limbs reach.
    std::array<Pose, 4> targets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const LimbRig& limb = settings_.limbs[i];
        if (limb.end)
            targets[i] = targetOf(i);
        if (limb.spine)
            leanTowards(limb.spine, limb.end, targets[i].position);
    }
    if (settings_.head) {
        settings_.head.setRotation(bearing);
        if (lookWeight_ > 0)
            turnTowards(settings_.head, lookPoint_, lookWeight_);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (const LimbRig& limb = settings_.limbs[i]; limb.end) {
            reachFor(limb.end, limb.bend, targets[i].position, limb.hint.position());
            // Set after the reach, since turning the bones above would carry the end's rotation
            // with them.
            limb.end.setRotation(targets[i].rotation);
        }
    }
}

Pose Animator::targetOf(std::size_t limb) const {
    const LimbRig& rig = settings_.limbs[limb];
    Pose pose = rig.anchor.pose();
    // Weight 0 stays at the anchor and 1 goes all the way to the goal. Without a goal the anchor
    // alone counts.
    if (const IkGoal& goal = goals_[limb]; goal.pose)
        pose = {lerp(pose.position, goal.pose->position, goal.positionWeight),
                nlerp(pose.rotation, goal.pose->rotation, goal.rotationWeight)};
    // The hold is an offset in the target's own frame: with the target at (1, 0, 0) turned 90
    // degrees about z, a hold of (0.1, 0, 0) ends up at (1, 0.1, 0).
    return {pose.position + pose.rotation * rig.hold.position, pose.rotation * rig.hold.rotation};
}

} // namespace kickstand
