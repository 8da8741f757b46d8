// The kit that every sound is made with. Times are seconds and frequencies are hertz.
#pragma once

#include "platform/audio/clip.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace kickstand {

inline constexpr float kSampleTime = 1.0f / kSampleRate;

/// A sound as a function of time. It is called once for each sample in turn, so it may keep state.
using Signal = std::function<float(float seconds)>;

/// The signal from time 0, eased in and out. `loudness` is the RMS of the loudest tenth of a second.
Clip oneShotOf(float seconds, float loudness, Signal signal);

/// The signal with its end blended into its beginning. Whatever repeats in it should fit `seconds` a whole
/// number of times.
Clip loopOf(float seconds, float loudness, Signal signal);

/// Scales to that loudness, or as near to it as the peaks allow.
void setLoudness(Samples& samples, float loudness);

/// White noise, -1..1.
class Noise {
public:
    float operator()() { return random_.real(-1, 1); }

    /// Silence, but for single samples of noise that come `perSecond` times on average.
    float crackle(float perSecond) { return random_.chance(perSecond * kSampleTime) ? (*this)() : 0; }

private:
    Random random_{1};
};

/// A wave whose frequency may glide.
class Oscillator {
public:
    float sine(float hertz);
    float saw(float hertz);

private:
    float advance(float hertz);

    double phase_ = 0;
};

/// A two-pole filter whose frequency may glide. One filter serves one call a sample; a higher `q` rings
/// longer.
class Filter {
public:
    float lowPass(float input, float hertz, float q = 0.7f);
    float highPass(float input, float hertz, float q = 0.7f);
    float bandPass(float input, float hertz, float q = 1);

private:
    void step(float input, float hertz, float q);

    float hertz_ = 0, gain_ = 0;
    float bandState_ = 0, lowState_ = 0;
    float low_ = 0, band_ = 0, high_ = 0;
};

inline float sine(float seconds, float hertz) {
    return std::sin(2 * kPi * hertz * seconds);
}

/// Note 69 is the A of 440 Hz, and each step is a semitone.
inline float hertzOf(int note) {
    return 440 * std::exp2(float(note - 69) / 12);
}

/// The envelope of something struck at time 0: it falls to about a third in every `decay`.
inline float struck(float seconds, float decay, float attack = 0.001f) {
    return seconds < 0 ? 0 : clamp01(seconds / attack) * std::exp(-seconds / decay);
}

/// The envelope of something that rises from time 0 for `attack`, holds, and dies away by `end`.
inline float held(float seconds, float attack, float release, float end) {
    return smoothStep(0, attack, seconds) * (1 - smoothStep(end - release, end, seconds));
}

/// A tuned bar, struck at time 0.
float chime(float seconds, float hertz, float decay);

/// A piece of metal, struck at time 0.
float clank(float seconds, float hertz, float decay);

/// A dull blow at time 0, whose pitch drops to `hertz`.
float thump(float seconds, float hertz, float decay);

} // namespace kickstand
