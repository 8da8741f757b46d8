/*
 * Once a frame, turns the settings and place of each source that has voices into gain, pitch and
 * pan for the mixer, then moves those voices on in time. The clock runs without a mixer too, so
 * whether a sound is still playing does not depend on a device. The mixer's frame ends only after
 * all sources have spoken, since it fades the voices it was not told of.
 */
#include "platform/audio/audio.h"

#include "platform/audio/mixer.h"
#include "platform/world.h"

namespace kickstand {

namespace {

/// Below this pitch a clip all but stands still, and would only hold the speaker off centre.
constexpr float kLowestPitch = 0.02f;

/// Halves with each doubling of the distance, and is eased to nothing at the end of its range.
float gainAt(const Falloff& falloff, float distance) {
    const float spread = distance > falloff.fullWithin ? falloff.fullWithin / distance : 1;
    // With 8 and 120 metres, a distance of 64 gives a spread of 0.125 and an easing of 0.5, so a
    // gain of 0.0625.
    return spread * (1 - smoothStep(falloff.fullWithin, falloff.silentBeyond, distance));
}

} // namespace

Audio::Audio(World& world, SoundOutput output) {
    if (output == SoundOutput::None)
        return;
    mixer_ = output == SoundOutput::Device ? Mixer::toSpeakers() : Mixer::toMemory();
    if (!mixer_)
        world.log().warning("No sound device could be opened, so the game is silent.");
}

Audio::~Audio() = default;

void Audio::update() {
    sources_.forEach([&](AudioSource& source) {
        if (source.voices_.empty())
            return;
        // Mixing comes before the time moves on, so that a new voice is heard from its start, and
        // one shorter than a frame is heard at all.
        if (mixer_)
            mix(source);
        source.advance(kFrameTime);
    });
    if (mixer_)
        mixer_->endFrame();
}

void Audio::mix(const AudioSource& source) {
    const bool silent = source.mute || !(source.pitch > kLowestPitch);
    float gain = silent ? 0 : clamp01(source.volume) * listenerVolume_;
    float pan = 0;
    if (source.falloff && listeners_.empty()) {
        gain = 0;
    } else if (source.falloff) {
        const Object ears = listeners_.back()->object();
        const Vec3 offset = source.object().position() - ears.position();
        gain *= gainAt(*source.falloff, length(offset));
        // The added distance draws near sounds to the centre and avoids a division by zero: with 8
        // metres, a source 8 to the right pans to 0.5, and one 72 to the right to 0.9.
        pan = dot(offset, ears.right()) / (length(offset) + source.falloff->fullWithin);
    }
    // A voice whose clip was swapped since the last frame is still in the list here, until
    // `advance` drops it.
    for (const AudioSource::Voice& voice : source.voices_)
        if (!source.hasEnded(voice))
            mixer_->sound(voice.id, voice.clip,
                          {.seconds = float(voice.seconds),
                           .gain = gain,
                           .pitch = silent ? 1 : source.pitch,
                           .pan = pan,
                           .loop = source.loops(voice)});
}

std::vector<float> Audio::mixFrame() {
    return mixer_ ? mixer_->render(roundToInt(kSampleRate * kFrameTime)) : std::vector<float>();
}

} // namespace kickstand
