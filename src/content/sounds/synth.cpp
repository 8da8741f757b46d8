/*
 * Turns signals, which are plain functions of time, into clips, and supplies the oscillator,
 * filter and struck sounds that signals are built from. Both clip makers hand over a function that
 * fills the samples: it runs the signal through `record`, shapes the ends and finishes with
 * `setLoudness`. Oscillators and filters carry state from one sample to the next, so a signal has
 * to be sampled in order and without gaps.
 */
#include "content/sounds/synth.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kHighestPeak = 0.95f;
constexpr float kLowestAudible = 25; ///< Anything slower only pushes the speaker off centre.
// Kept below half the sample rate, where the tangent in `Filter::step` would run off to infinity.
constexpr float kHighestFilter = 0.45f * kSampleRate;
constexpr float kEaseIn = 0.001f;
constexpr float kEaseOut = 0.03f;
constexpr int kLoudnessWindow = kSampleRate / 10;
constexpr int kLoopWarmUp = kSampleRate / 4; ///< Samples that let filters settle.
constexpr int kLoopBlend = kSampleRate / 40;

/// `count` samples of the signal, the first of them numbered `first`.
Samples record(Signal signal, int first, int count) {
    Samples samples(count);
    Filter rumble;
    for (int i = 0; i < count; ++i)
        samples[i] = rumble.highPass(signal(float(first + i) * kSampleTime), kLowestAudible);
    return samples;
}

} // namespace

Clip oneShotOf(float seconds, float loudness, Signal signal) {
    return {seconds, [=](Samples& samples) {
                samples = record(signal, 0, int(samples.size()));
                for (std::size_t i = 0; i < samples.size(); ++i)
                    samples[i] *= held(float(i) * kSampleTime, kEaseIn, kEaseOut, seconds);
                setLoudness(samples, loudness);
            }};
}

// Recording starts before time 0, so a signal must cope with negative seconds. The extra samples
// after the end are what would have come next, and they fade out over the opening: at `i` = 0 the
// loop holds purely the sample that follows its last one, so the join has no step. The clip needs
// at least `kLoopBlend` samples.
Clip loopOf(float seconds, float loudness, Signal signal) {
    return {seconds, [=](Samples& samples) {
                const int count = int(samples.size());
                const Samples take = record(signal, -kLoopWarmUp, kLoopWarmUp + count + kLoopBlend);
                std::copy_n(take.begin() + kLoopWarmUp, count, samples.begin());
                for (int i = 0; i < kLoopBlend; ++i)
                    samples[i] = lerp(take[kLoopWarmUp + count + i], samples[i], float(i) / kLoopBlend);
                setLoudness(samples, loudness);
            }};
}

void setLoudness(Samples& samples, float loudness) {
    // The window's energy is a running sum, with each new square added and the one that leaves
    // taken off. Doubles keep rounding errors from building up over a long clip.
    double energy = 0, mostEnergy = 0;
    float peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float leaving = i >= kLoudnessWindow ? samples[i - kLoudnessWindow] : 0;
        energy += samples[i] * samples[i] - leaving * leaving;
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    // Silence has no loudness to scale and would divide by zero below.
    if (peak == 0)
        return;
    // With a loudness of 0.2, a loudest window of 0.1 and a peak of 0.6, the first gain is 2 but
    // the second is 1.58, so the peak wins and the clip stays quieter than asked.
    const float gain =
        std::min(loudness / float(std::sqrt(mostEnergy / kLoudnessWindow)), kHighestPeak / peak);
    for (float& sample : samples)
        sample *= gain;
}

// Adding up the phase, rather than multiplying time by pitch, keeps the wave unbroken when `hertz`
// changes. It wraps to stay within one turn.
float Oscillator::advance(float hertz) {
    phase_ += double(hertz) / kSampleRate;
    phase_ -= std::floor(phase_);
    return float(phase_);
}

float Oscillator::sine(float hertz) {
    return std::sin(2 * kPi * advance(hertz));
}

/// The drop is rounded off over a sample to either side, or its overtones would fold back as whistles.
float Oscillator::saw(float hertz) {
    const float phase = advance(hertz);
    const float step = hertz * kSampleTime;
    // Both corrections bring the wave to 0 at the drop, so its two sides meet. `hertz` must be
    // above 0, as `step` is a divisor.
    const float after = 1 - clamp01(phase / step);
    const float before = 1 - clamp01((1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

float Filter::lowPass(float input, float hertz, float q) {
    step(input, hertz, q);
    return low_;
}

float Filter::highPass(float input, float hertz, float q) {
    step(input, hertz, q);
    return high_;
}

float Filter::bandPass(float input, float hertz, float q) {
    step(input, hertz, q);
    // The band output peaks at `q` times the input, so the division brings the centre back to
    // unity.
    return band_ / q;
}

/// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
void Filter::step(float input, float hertz, float q) {
    if (hertz != hertz_) {
        hertz_ = hertz;
        gain_ = std::tan(kPi * std::min(hertz, kHighestFilter) * kSampleTime);
    }
    // Solves for the high output directly, since it depends on the band and low outputs of the
    // same sample.
    const float damping = 1 / q + gain_;
    high_ = (input - damping * bandState_ - lowState_) / (1 + gain_ * damping);
    band_ = gain_ * high_ + bandState_;
    low_ = gain_ * band_ + lowState_;
    bandState_ = gain_ * high_ + band_;
    lowState_ = gain_ * band_ + low_;
}

float chime(float seconds, float hertz, float decay) {
    return sine(seconds, hertz) * struck(seconds, decay, 0.002f) +
           0.3f * sine(seconds, 2 * hertz) * struck(seconds, decay / 2, 0.002f) +
           0.15f * sine(seconds, 4 * hertz) * struck(seconds, decay / 5, 0.002f);
}

float clank(float seconds, float hertz, float decay) {
    float sum = 0;
    for (const float overtone : {1.0f, 1.59f, 2.32f, 3.17f, 4.41f})
        sum += sine(seconds, hertz * overtone) * struck(seconds, decay / overtone) / std::sqrt(overtone);
    return sum / 3;
}

float thump(float seconds, float hertz, float decay) {
    constexpr float kDrop = 0.02f;
    if (seconds < 0)
        return 0;
    // The added time makes the pitch start at 2.5 times `hertz` and settle within a few `kDrop`: a
    // 54 Hz thump begins at 135 Hz.
    return sine(seconds + 1.5f * kDrop * (1 - std::exp(-seconds / kDrop)), hertz) * struck(seconds, decay);
}

} // namespace kickstand
