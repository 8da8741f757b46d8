/*
 * Plays synthesised tones in a TestWorld and judges the result either by what a source says it is
 * playing or by measuring the mixed samples. Worlds made with SoundOutput::Memory are the ones
 * whose mix is read. The helpers run frames, gather the mix of each and reduce it to peaks, steps
 * and cycles, which the tests compare before and after a change.
 */
#include "platform/audio/audio.h"

#include "support/test_world.h"

#include <algorithm>

namespace kickstand {
namespace {

// A sine with a peak of 0.9, which leaves its level and frequency easy to tell from the mix.
ClipPtr tone(float seconds, float hertz = 440) {
    return std::make_shared<Clip>(seconds, [=](Samples& samples) {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.9f * std::sin(2 * kPi * hertz * float(i) / kSampleRate);
    });
}

struct Heard {
    float left = 0, right = 0; ///< Peaks.
    float steepest = 0;        ///< The largest step between two samples.
    int cycles = 0;
};

// Runs the world itself, so time passes while listening. The samples lie in pairs of left and
// right; the loop starts at the second pair because steps and cycles compare with the pair before.
// A cycle is counted where the left channel rises through zero.
Heard listen(TestWorld& world, int frames) {
    std::vector<float> mix;
    for (int frame = 0; frame < frames; ++frame) {
        world.frame();
        std::ranges::copy(world.audio().mixFrame(), std::back_inserter(mix));
    }
    Heard heard;
    for (std::size_t i = 2; i < mix.size(); i += 2) {
        heard.left = std::max(heard.left, std::abs(mix[i]));
        heard.right = std::max(heard.right, std::abs(mix[i + 1]));
        heard.steepest = std::max(heard.steepest, std::abs(mix[i] - mix[i - 2]));
        heard.cycles += mix[i - 2] < 0 && mix[i] >= 0;
    }
    return heard;
}

/// What is heard once a change has settled.
Heard listenSettled(TestWorld& world, int frames = 6) {
    // These frames are thrown away, so that a gradual change of volume or side does not count
    // towards the peaks.
    listen(world, 8);
    return listen(world, frames);
}

TEST(Audio, SourcesKeepTimeByFramesAndSynthesiseNothingUnheard) {
    TestWorld world;
    // The generator fails the test if it is run: in this world a source must keep time without
    // making samples.
    const auto second = std::make_shared<Clip>(1.0f, [](Samples&) { ADD_FAILURE(); });
    AudioSource& source =
        world.create("speaker").add<AudioSource>(AudioSourceSettings{.clip = second, .pitch = 2});
    world.clock().setTimeScale(0);
    source.play();
    // At pitch 2 the one second lasts 30 frames, so the source still plays after 29 and has ended
    // after 31. Sound ignores the time scale of 0.
    world.runFrames(29);
    EXPECT_TRUE(source.isPlaying());
    world.runFrames(2);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    const ClipPtr shot = tone(0.5f);
    // A one-shot ends even though its source loops, and it is tracked apart from the source's own
    // clip.
    source.playOneShot(shot);
    EXPECT_TRUE(source.isPlaying(shot));
    world.runFrames(100);
    EXPECT_FALSE(source.isPlaying(shot));
    EXPECT_TRUE(source.isPlaying(second));

    // Giving the source another clip ends the one that was playing.
    source.clip = shot;
    EXPECT_FALSE(source.isPlaying());

    source.playOnWake = true;
    source.object().setActive(false);
    // Playing on an inactive object does nothing; it is playOnWake that starts the clip on
    // activation.
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.object().setActive(true);
    EXPECT_TRUE(source.isPlaying(shot));
}

TEST(Audio, TheMixFollowsPitchVolumeAndMuteInEachWorldApart) {
    TestWorld world({}, {.sound = SoundOutput::Memory});
    TestWorld quiet({}, {.sound = SoundOutput::Memory});
    AudioSource& source = world.create("speaker").add<AudioSource>(
        AudioSourceSettings{.clip = tone(1), .loop = true, .playOnWake = true});
    // Sixty frames are one second, so the cycles counted are the frequency: 440, and 660 at pitch
    // 1.5. The second world must stay silent meanwhile.
    const Heard full = listenSettled(world, 60);
    EXPECT_NEAR(full.cycles, 440, 2);
    EXPECT_GT(full.left, 0.4f);
    EXPECT_EQ(listenSettled(quiet).left, 0);

    source.pitch = 1.5f;
    source.volume = 0.5f;
    const Heard changed = listenSettled(world, 60);
    EXPECT_NEAR(changed.cycles, 660, 2);
    EXPECT_NEAR(changed.left, full.left / 2, 0.02f);

    world.audio().setListenerVolume(0);
    EXPECT_EQ(listenSettled(world).left, 0);
    world.audio().setListenerVolume(1);
    EXPECT_NEAR(listenSettled(world).left, changed.left, 0.02f);
    source.mute = true;
    EXPECT_EQ(listenSettled(world).left, 0);
}

TEST(Audio, StoppingDoesNotClickAndAPileOfSoundsDoesNotClip) {
    TestWorld world({}, {.sound = SoundOutput::Memory});
    AudioSource& source = world.create("speaker").add<AudioSource>();
    const ClipPtr hum = tone(1, 15); // at its crest after one frame, and at its trough after three
    source.playOneShot(hum);
    listen(world, 3);
    // The hum is at its trough here, so an abrupt end would show as one large step. The peak above
    // 0.3 shows that the sound fades out over further samples.
    source.stop();
    const Heard stopped = listen(world, 10);
    EXPECT_GT(stopped.left, 0.3f);
    EXPECT_LT(stopped.steepest, 0.02f);

    const ClipPtr loud = tone(1);
    // Twenty tones in step would add up to far more than 1; the mix must hold them at full level
    // without passing it.
    for (int i = 0; i < 20; ++i)
        source.playOneShot(loud);
    const Heard pile = listen(world, 30);
    EXPECT_GT(pile.left, 0.8f);
    EXPECT_LE(pile.left, 1.001f);
}

TEST(Audio, ASoundWithAFalloffComesFromItsSideAndFadesWithDistance) {
    TestWorld world({}, {.sound = SoundOutput::Memory});
    world.create("camera").add<AudioListener>();
    const Object car = world.create("car", {10, 0, 0});
    car.add<AudioSource>(
        AudioSourceSettings{.clip = tone(1), .loop = true, .playOnWake = true, .falloff = Falloff{}});
    // The listener stands at the origin and looks along z, so positive x is on its right.
    const Heard near = listenSettled(world);
    EXPECT_GT(near.right, 1.5f * near.left);

    car.setPosition({-40, 0, 0});
    const Heard far = listenSettled(world);
    EXPECT_GT(far.left, 1.5f * far.right);
    EXPECT_LT(far.left, near.right / 2);

    // Straight ahead, but beyond the range of the default falloff: silence must be exact, not just
    // faint.
    car.setPosition({0, 0, 130});
    EXPECT_EQ(listenSettled(world).left, 0);
}

} // namespace
} // namespace kickstand
