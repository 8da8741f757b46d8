/*
 * Builds clips key by key and reads them back: adding a key finds or makes the bone's track, and
 * positions and rotations share one search that differs only in how two keys are blended.
 */
#include "platform/animation/clip.h"

#include <algorithm>

namespace kickstand {

namespace {

// The reference holds only until another track is added, which may move the whole list.
BoneTrack& trackOf(AnimationClip& clip, std::string_view bone) {
    const auto track = std::ranges::find(clip.tracks, bone, &BoneTrack::bone);
    return track != clip.tracks.end() ? *track
                                      : clip.tracks.emplace_back(BoneTrack{.bone = std::string(bone)});
}

template <class Value>
Value sampleWith(Value (*blend)(Value, Value, float), const std::vector<Keyframe<Value>>& keys, float time) {
    // The first key later than `time`, so the two keys that are blended never share a time: with
    // keys at 0, 1, 1 and 2, time 1 starts from the second key at 1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
    if (next == keys.begin())
        return next->value;
    const auto last = next - 1;
    if (next == keys.end())
        return last->value;
    return blend(last->value, next->value, inverseLerp(last->time, next->time, time));
}

} // namespace

AnimationClip& AnimationClip::move(std::string_view bone, Vec3 position, float time) {
    trackOf(*this, bone).positions.push_back({time, position});
    return *this;
}

AnimationClip& AnimationClip::turn(std::string_view bone, Quat rotation, float time) {
    trackOf(*this, bone).rotations.push_back({time, rotation});
    return *this;
}

Vec3 sample(const std::vector<Keyframe<Vec3>>& keys, float time) {
    return sampleWith<Vec3>(lerp, keys, time);
}

Quat sample(const std::vector<Keyframe<Quat>>& keys, float time) {
    return sampleWith<Quat>(slerp, keys, time);
}

} // namespace kickstand
