#pragma once

#include "platform/core/math.h"

#include <memory>
#include <string>
#include <vector>

namespace kickstand {

template <class Value>
struct Keyframe {
    float time = 0; ///< Seconds.
    Value value;
};

/// The local pose of one object over time, straight from key to key. An empty list leaves that half alone.
struct BoneTrack {
    std::string bone; ///< An object at any depth below the animator; empty for the animator's own.
    std::vector<Keyframe<Vec3>> positions;
    std::vector<Keyframe<Quat>> rotations;
};

/// A movement that repeats after `length` seconds, or a still pose if that is 0.
struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<BoneTrack> tracks;

    /// Each adds a key to the bone's track. Keys come in order of time.
    AnimationClip& move(std::string_view bone, Vec3 position, float time = 0);
    AnimationClip& turn(std::string_view bone, Quat rotation, float time = 0);
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// The value of a list that is not empty; it holds still before the first key and after the last.
Vec3 sample(const std::vector<Keyframe<Vec3>>& keys, float time);
Quat sample(const std::vector<Keyframe<Quat>>& keys, float time);

} // namespace kickstand
