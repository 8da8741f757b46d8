/*
 * Checks exact rules of a motocross bike with a BikeController: the throttle slider, the pay for
 * flips, the rev counter, the fall and the ride in a room. Some tests ride by script, while others
 * set the bike's pose and flags directly to reach a state without riding there. Results are read
 * from the bike, the coins, the needle or the sound player.
 */
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "riding/second_bike/bike_controller.h"
#include "riding/second_bike/feedback.h"
#include "riding/sound/sound_player.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

namespace kickstand {
namespace {

constexpr int kMotocross = 9;

struct SecondBikeRules : testing::Test {
    ProvingGround ground;

    void start(bool throttleSlider = false, int scene = SceneIndex::Town) {
        // The slider setting and the model are stored before the scene starts, so that the ride
        // begins with them.
        ground.prefs().setInt(keys::throttleIsSlider, throttleSlider);
        ground.choose(kMotocross);
        ground.start(scene);
    }

    BikeController& bike() { return ground.find("mopo").get<BikeController>(); }
    int coins() { return ground.prefs().getInt(keys::coins); }
};

TEST_F(SecondBikeRules, OnlyAFullThrottleDrivesSoTheSliderOpensFullyFromAThirdOfItsTravel) {
    start(true);
    ground.play("wait 0.2\nslide gasslider 0.2\nwait 2");
    EXPECT_LT(bike().bikeSpeed, 1);
    // The torque must be exactly zero, not merely too weak to move the bike. The two slider
    // positions, 0.2 and 0.4, lie on either side of a third.
    EXPECT_EQ(bike().coll_rearWheel->motorTorque, 0);
    ground.play("release gasslider\nslide gasslider 0.4\nwait 2");
    EXPECT_EQ(bike().kaasuvoima, 1);
    EXPECT_GT(bike().bikeSpeed, 20);
    ground.play("release gasslider\nwait 0.1");
    EXPECT_EQ(bike().kaasuvoima, 0);
}

TEST_F(SecondBikeRules, AFlipPaysOnItsFiftyFirstStepAndThenStartsAgain) {
    start();
    BikeController& bike = this->bike();
    // High enough for two payments to fall due before the bike lands.
    bike.object().setPose({{0, 60, 0}, bike.object().rotation()});
    bike.hyppasi = true;
    bike.wheelie = true;
    ground.runUntil([&] { return bike.isFrontWheelInAir && bike.isBackWheelInAir; }, 1);
    // Frames have one physics step or none, so the steps are counted by the world's clock.
    const auto payment = [&] {
        const int before = coins();
        // If nothing is paid within two seconds the difference is 0, which fails the check for
        // 150.
        ground.runUntil([&] { return coins() != before; }, 2);
        return coins() - before;
    };
    EXPECT_EQ(payment(), 150);
    const double paidAt = ground.clock().levelTime();
    EXPECT_EQ(payment(), 150);
    // Timed from one payment to the next, because the first also includes the wait for both wheels
    // to leave the ground. Half a step of tolerance rules out 50 and 52 steps.
    EXPECT_NEAR(ground.clock().levelTime() - paidAt, 51 * kStepTime, kStepTime / 2);
    EXPECT_EQ(ground.prefs().getInt(keys::flips), 2);
}

TEST_F(SecondBikeRules, TheRevCounterTurnsFrom140DegreesAtRestToMinus60At12000) {
    start();
    const Object needle = ground.find("gameScenario").get<SpeedoMeter>().tachoo;
    // Euler angles may be reported from 0 to 360, so deltaAngle brings them to a signed angle: 300
    // reads as -60.
    EXPECT_NEAR(deltaAngle(0, needle.localEulerAngles().z), 140, 0.5f);
    ground.play("hold Accel\nwait 2");
    const float revs = bike().EngineRPM;
    ASSERT_GT(revs, 3000);
    ground.runFrames(1);
    // The scale is 200 degrees for 12000 revs, so 3000 revs put the needle at 90. The tolerance of
    // 2 degrees stands for 120 revs.
    EXPECT_NEAR(deltaAngle(0, needle.localEulerAngles().z), 140 - 200 * bike().EngineRPM / 12000, 2);
}

TEST_F(SecondBikeRules, AFallenBikesPlateClattersAndItStaysLimpWhileItLiesOver) {
    start();
    ground.runSeconds(1);
    AudioSource& player = ground.find("sound1").get<AudioSource>();
    const ClipPtr clatter = ground.find("sound1").get<sound1>().licenceplate;
    player.stop();
    bike().object().setPose({bike().object().position() + kUp, euler(75, 0, 0)});
    ASSERT_TRUE(ground.runUntil([&] { return bike().crashed; }, 0.1f));
    // Silenced after the crash is seen, so a clip found playing below must have been started
    // since.
    player.stop();
    EXPECT_TRUE(ground.runUntil([&] { return player.isPlaying(clatter); }, 0.2f));

    // It stays limp while it lies over, whatever the rider asks of it.
    bike().kaasuvoima = 1;
    bike().wheelie = true;
    ground.runSeconds(0.1f);
    // The drag is only meaningful while the bike still lies over, so the test ends here if it has
    // come up.
    ASSERT_GE(bike().object().localEulerAngles().x, 60);
    EXPECT_FLOAT_EQ(bike().m_body->angularDrag(), 0.01f);
}

/// The bike takes the wheelie track for a room's ride, as the room scenes do.
TEST_F(SecondBikeRules, InARoomsRideAFallOnlyStopsTheBikeUntilItIsRighted) {
    start(false, SceneIndex::WheelieTrack);
    ground.play("hold Accel\nhold Leanback\nwait 6\nrelease Leanback\nrelease Accel");
    EXPECT_FALSE(bike().crashed);
    EXPECT_GT(bike().object().localEulerAngles().x, 60); // lying on its back, or its side
    // The angle wraps, so 300 stands for -60: between the two limits the bike is tipped more than
    // 60 degrees either way.
    EXPECT_LT(bike().object().localEulerAngles().x, 300);
    EXPECT_LT(length(bike().m_body->velocity()), 9.81f * kStepTime * 1.5f); // what one step of gravity gave
    EXPECT_NE(ground.find("gamemenu").localPosition(), Vec3());
    // Reset has to give back a bike that can be ridden, not only one that stands.
    ground.play("tap reset\nwait 2\nhold Accel\nuntil bike:speed > 20 4");
}

} // namespace
} // namespace kickstand
