#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kickstand {

inline constexpr int kSampleRate = 44100; ///< Samples a second, of clips and of the mix.

/// Mono sound, -1..1.
using Samples = std::vector<float>;

/// A sound. It knows its length from the start, but its samples are made only if it is really heard.
class Clip {
public:
    /// Writes the sound over silence of the clip's length. It may run on another thread, so it captures by
    /// value and leaves the world alone.
    using Synthesis = std::function<void(Samples&)>;

    Clip(float seconds, Synthesis synthesis) : seconds_(seconds), synthesis_(std::move(synthesis)) {}

    /// Seconds at pitch 1.
    float length() const { return seconds_; }

    Samples synthesise() const {
        Samples samples(std::size_t(double(seconds_) * kSampleRate + 0.5));
        synthesis_(samples);
        return samples;
    }

private:
    float seconds_;
    Synthesis synthesis_;
};

using ClipPtr = std::shared_ptr<Clip>;

} // namespace kickstand
