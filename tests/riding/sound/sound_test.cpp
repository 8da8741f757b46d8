/*
 * Plays effects, tunes and mute clicks in a small scene, then checks what the audio source and the
 * stored preferences hold. startScene loads that scene and runs one frame. Starting it again in
 * the same world rebuilds the objects but keeps the preferences, which is how the tests tell a
 * stored choice from a passing one.
 */
#include "content/sounds/sound_objects.h"
#include "platform/audio/audio.h"
#include "riding/sound/music.h"
#include "riding/sound/mute_button.h"
#include "riding/sound/sound_player.h"
#include "shared/keys.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

/// One scene with a sound player, the music and a mute button.
Content soundScene() {
    Content content;
    content.addScene(0, "sounds", [](Scene& scene) {
        addSoundPlayer(scene);
        addMusic(scene);
        const Object button = scene.create("mute");
        button.add<Image>();
        mutesound& mute = button.add<mutesound>();
        // The icons differ so that a test can read the state off the image: it expects 'n' while
        // the volume is 0 and 'm' once it is back at 1.
        mute.muted.icon = U'm';
        mute.normal.icon = U'n';
    });
    return content;
}

void startScene(TestWorld& world) {
    world.loadScene(0);
    world.frame();
}

TEST(SoundPlayer, EffectsCutInWaitTheirTurnOrOverlap) {
    TestWorld world(soundScene());
    startScene(world);
    sound1& player = world.find("sound1").get<sound1>();
    AudioSource& source = player.object().get<AudioSource>();
    EXPECT_TRUE(source.isPlaying(player.startsound));

    player.soitakumenpoltto();
    player.soitaosto();
    player.soitahorn();
    player.soitapaukku();
    EXPECT_FALSE(source.isPlaying(source.clip) || source.isPlaying(player.startsound));
    EXPECT_FALSE(source.isPlaying(player.carhorn));
    EXPECT_TRUE(source.isPlaying(player.cash) && source.isPlaying(player.explosion));

    // The horn asked for above stayed silent behind the other effects. It is asked for again once
    // a second has let them run out.
    world.runSeconds(1);
    player.soitahorn();
    EXPECT_TRUE(source.isPlaying(player.carhorn));
}

TEST(Music, EachSceneStartPlaysTheNextTune) {
    TestWorld world(soundScene());
    const auto nextTune = [&] {
        startScene(world);
        const musat& music = world.find("music").get<musat>();
        const AudioSource& source = music.object().get<AudioSource>();
        return source.isPlaying(music.musa1) + 2 * source.isPlaying(music.musa2) +
               3 * source.isPlaying(music.musa3);
    };
    for (const int tune : {1, 2, 3, 1, 2})
        EXPECT_EQ(nextTune(), tune);

    // A stored number past the last tune plays the third and leaves 1 behind.
    world.prefs().setInt("musa", 5);
    EXPECT_EQ(nextTune(), 3);
    EXPECT_EQ(world.prefs().getInt("musa"), 1);
}

TEST(Mute, TheChoiceOutlastsTheSceneAndAPauseDoesNot) {
    TestWorld world(soundScene());
    startScene(world);
    world.find("mute").get<mutesound>().changevoice();
    EXPECT_EQ(world.audio().listenerVolume(), 0);

    startScene(world);
    EXPECT_EQ(world.audio().listenerVolume(), 0);
    EXPECT_TRUE(world.find("mute").get<Image>().sprite.icon == U'n');

    world.find("mute").get<mutesound>().changevoice();
    EXPECT_EQ(world.audio().listenerVolume(), 1);
    EXPECT_EQ(world.prefs().getInt(keys::muted), 0);
    EXPECT_TRUE(world.find("mute").get<Image>().sprite.icon == U'm');

    // Lowers the volume without touching the stored choice, so loading the scene, even without a
    // frame, brings it back to 1.
    world.audio().setListenerVolume(0);
    world.loadScene(0);
    EXPECT_EQ(world.audio().listenerVolume(), 1);
}

} // namespace
} // namespace kickstand
