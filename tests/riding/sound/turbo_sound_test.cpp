/*
 * Checks that the turbo whistle follows the throttle of whichever bike is in the scene. addTurbo
 * stores the intake stage before it adds the turbo, and a bench engine supplies steady throttle
 * and revs in place of a ridden bike.
 */
#include "riding/sound/turbo_sound.h"

#include "content/sounds/sound_objects.h"
#include "riding/bike_control.h"
#include "riding/sound/sound_player.h"
#include "shared/keys.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

/// An engine on a test bench: it runs flat out until the test says otherwise.
class BenchEngine : public BikeControl {
    void awake() override {
        accelFwd = 1;
        motorRPM = 5000;
    }
    // The empty overrides keep BikeControl's own code from changing the throttle and revs set
    // above.
    void start() override {}
    void update() override {}
    void fixedUpdate() override {}
    void onDestroy() override {}
};

Object addTurbo(TestWorld& world, int intakeStage) {
    world.prefs().setInt(keys::selectedModel, 4);
    world.prefs().setInt(keys::partStage(PartSlot::Intake, 4), intakeStage);
    addSoundPlayer(world.scene());
    world.create("mopo").add<BenchEngine>();
    return addTurboSound(world.scene());
}

TEST(Turbo, APlainIntakeHasNone) {
    TestWorld world;
    const Object turbo = addTurbo(world, 1);
    world.frame();
    EXPECT_FALSE(turbo);
}

TEST(Turbo, SpoolsUpBlowsOffAndFindsTheNewBikeAfterARestart) {
    TestWorld world;
    const Object turbo = addTurbo(world, 2);
    AudioSource& whistle = turbo.get<AudioSource>();
    world.runSeconds(2);
    EXPECT_TRUE(whistle.isPlaying());
    // The figures fit a climb of 0.125 a second from the 0.5 that a blow-off falls back to: 0.75
    // after two seconds, 1 after four.
    EXPECT_NEAR(whistle.pitch, 0.75f, 0.02f);
    world.runSeconds(2);
    EXPECT_FLOAT_EQ(whistle.pitch, 1);
    EXPECT_FLOAT_EQ(whistle.volume, 0.8f);

    world.find("mopo").get<BikeControl>().accelFwd = 0;
    world.runFrames(3);
    const Object player = world.find("sound1");
    EXPECT_TRUE(player.get<AudioSource>().isPlaying(player.get<sound1>().blowoff));
    EXPECT_FLOAT_EQ(whistle.pitch, 0.5f);

    // While ready is false the turbo leaves the volume alone, so the 0 set by hand must still be
    // there three seconds later.
    turbo.get<turbosound>().ready = false; // as a crash does
    whistle.volume = 0;
    world.runSeconds(3);
    EXPECT_EQ(whistle.volume, 0);

    world.find("mopo").destroy();
    // For this stretch there is no bike at all, which the turbo has to endure before it finds the
    // new one.
    world.runSeconds(0.2f);
    world.create("mopo").add<BenchEngine>();
    world.runSeconds(3);
    EXPECT_FLOAT_EQ(whistle.volume, 0.8f);
}

} // namespace
} // namespace kickstand
