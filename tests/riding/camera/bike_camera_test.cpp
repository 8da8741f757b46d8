/*
 * Checks the ride camera on a proving ground: the framing of each mode, the limit on putting the
 * bike upright, and the view after a crash. The saved mode is written before the start, because
 * the camera takes it up then. Later changes go through taps in scripts, as a player would make
 * them, and the tests read the camera, the bike's body and the rider's head.
 */
#include "riding/camera/bike_camera.h"

#include "platform/physics/rigidbody.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

namespace kickstand {
namespace {

struct Framing {
    int mode;
    // HeadView and OnBoard are expected to keep the 6 and 1.5 of Chase, the mode before them.
    float distance, height;
    bool headShown;
    float settledPitch; ///< A second later, riding straight on.
};

TEST(RideCamera, TakesUpTheSavedModeAndStepsThroughTheFourWithTheirFraming) {
    ProvingGround ground;
    ground.prefs().setInt(keys::cameraMode, BikeCamera::CloseChase);
    ground.start();
    const BikeCamera& camera = ground.find("Main Camera").get<BikeCamera>();
    const Object head = ground.find("mopo").descendant("Character1_Head").child(0);
    const auto expectFraming = [&](const Framing& framing) {
        SCOPED_TRACE(framing.mode);
        EXPECT_EQ(camera.Switch, framing.mode);
        EXPECT_EQ(ground.prefs().getInt(keys::cameraMode), framing.mode);
        EXPECT_EQ(camera.distance, framing.distance);
        EXPECT_NEAR(camera.height, framing.height, 1e-4f);
        EXPECT_EQ(head.activeSelf(), framing.headShown);
        // The mode, distance and head are checked straight after the tap, but the pitch needs time
        // to settle and so comes last.
        ground.runSeconds(1);
        EXPECT_NEAR(camera.Angle, framing.settledPitch, 0.05f);
    };
    expectFraming({BikeCamera::CloseChase, 2, 1, true, 10});

    // The order is the order of the taps: each case starts from the mode that the one before it
    // left, and the fourth tap comes back to the first mode.
    for (const Framing& next : {Framing{BikeCamera::Chase, 6, 1.5f, true, 10},
                                {BikeCamera::HeadView, 6, 1.5f, false, 25},
                                {BikeCamera::OnBoard, 6, 1.5f, true, 35},
                                {BikeCamera::CloseChase, 2, 1, true, 10}}) {
        ground.play("tap camera");
        expectFraming(next);
    }
}

TEST(RideCamera, PutsTheBikeUprightAtMostOnceInTwoSeconds) {
    ProvingGround ground;
    ground.start();
    const Rigidbody& body = ground.find("mopo").get<Rigidbody>();
    // Measures the gain in upward speed across the tap rather than the speed itself, so that
    // movement the bike already had does not count as a lift.
    const auto rises = [&] {
        const float before = body.velocity().y;
        ground.play("tap reset");
        ground.runSeconds(0.05f);
        return body.velocity().y - before > 2;
    };
    EXPECT_TRUE(rises());
    ground.runSeconds(1.5f);
    EXPECT_FALSE(rises()) << "within two seconds of the last";
    // The second tap comes about 1.55 s after the first and the third about 2.1 s after it. The
    // third works, so the refused tap in between did not start the two seconds again.
    ground.runSeconds(0.5f);
    EXPECT_TRUE(rises());
}

constexpr float kWallAt = 80; ///< Its near face is 0.25 m closer.

TEST(RideCamera, AfterACrashInEveryModeItWatchesFromBehindTheBikeAndOutsideTheWall) {
    for (int mode = 0; mode < BikeCamera::kModeCount; ++mode) {
        SCOPED_TRACE(mode);
        ProvingGround yard;
        yard.prefs().setInt(keys::cameraMode, mode);
        yard.start();
        yard.addBlock("este", {kWallAt, 0, 0}, {0.5f, 0.8f, 20});
        yard.play("hold Accel\nuntil bike:crashed == 1 20\nwait 1");

        const Object camera = yard.find("Main Camera");
        const Vec3 bike = yard.find("mopo").position();
        // The near face is at 79.75, so the camera must stay at least a quarter of a metre in
        // front of it.
        EXPECT_LT(camera.position().x, kWallAt - 0.5f) << "it is in the wall";
        EXPECT_GT(bike.x - camera.position().x, 2.5f) << "it is in the rider's seat";
        EXPECT_GT(dot(camera.forward(), bike - camera.position()), 0) << "it looks away from the bike";
        // This matters for HeadView, which hides the head while riding: the crash has to bring it
        // back.
        EXPECT_TRUE(yard.find("Character1_Head").child(0).activeSelf()) << "the rider has lost his head";
    }
}

} // namespace
} // namespace kickstand
