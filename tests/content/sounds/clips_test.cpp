/*
 * Synthesises the game's effects, engine voices and tunes and measures the samples directly, with
 * no sound device. Clips are checked one at a time for loudness, peaks and a smooth loop. Then a
 * bike's sources are played together with the music to check the mix.
 */
#include "content/sounds/effects.h"
#include "content/sounds/engines.h"
#include "content/sounds/sound_objects.h"
#include "content/sounds/tunes.h"
#include "platform/audio/audio.h"
#include "support/test_world.h"

#include <algorithm>

namespace kickstand {
namespace {

// Sums in double so that long clips lose little precision. The span must not be empty, since the
// mean divides by its size.
float rms(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return float(std::sqrt(energy / double(samples.size())));
}

/// Audible, unclipped, and with no larger a step from its end to its beginning than is usual near them.
void expectClean(const ClipPtr& clip) {
    Samples samples = clip->synthesise();
    EXPECT_GT(rms(samples), 0.03f);
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.96f; }));

    constexpr int kNear = 200;
    // Brings the last 200 samples to the front, so the seam between end and beginning lies between
    // indices 199 and 200. The loop below reads up to index 399, so a clip needs at least 400
    // samples.
    std::ranges::rotate(samples, samples.end() - kNear);
    // A floor for the limit, so that a nearly silent seam is not failed over a tiny step.
    float usualStep = 0.002f;
    for (int i = 1; i < 2 * kNear; ++i)
        if (i != kNear)
            usualStep = std::max(usualStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples[kNear] - samples[kNear - 1]), usualStep);
}

TEST(ClipsLong, EveryClipIsAudibleUnclippedAndFreeOfClicks) {
    Assets assets;
    for (int effect = 0; effect < int(Effect::Count); ++effect) {
        SCOPED_TRACE(effect);
        expectClean(effectClip(assets, Effect(effect)));
    }
    for (const char* name :
         {"moped", "scooter", "motocross", "thumper", "vtwin", "paralleltwin", "four", "quad"}) {
        SCOPED_TRACE(name);
        // Each voice is made for a low and a high top pitch.
        for (const float topPitch : {0.8f, 2.1f}) {
            const EngineClips engine = engineClips(assets, engineVoiceNamed(name), topPitch);
            for (const ClipPtr& clip : {engine.start, engine.idle, engine.low, engine.high, engine.blip})
                expectClean(clip);
        }
    }
    for (const Tune tune : {Tune::SummerEvening, Tune::RingRoad, Tune::Workshop})
        expectClean(tuneClip(assets, tune));
}

TEST(Clips, ABikeWithEverythingSoundingIsLoudButDoesNotClip) {
    TestWorld world({}, {.sound = SoundOutput::Memory});
    addMusic(world.scene());
    for (AudioSource* source :
         addBikeSounds(world.create("mopo"), EngineVoice::Motocross).getAllBelow<AudioSource>()) {
        // Full volume on every source at once is the loudest case for the mix.
        source->volume = 1;
        source->play();
    }
    Samples mix;
    for (int frame = 0; frame < 60; ++frame) {
        world.frame();
        std::ranges::copy(world.audio().mixFrame(), std::back_inserter(mix));
    }
    EXPECT_GT(rms(mix), 0.12f);
    EXPECT_TRUE(std::ranges::all_of(mix, [](float sample) { return std::abs(sample) <= 1; }));
}

} // namespace
} // namespace kickstand
