/*
 * Rides bikes that carry a BikeControl through scripted controls and checks their speed, turning,
 * braking, jumps, tricks and crashes. One long test goes through the model indices on a single
 * ground, while the parameterised tests ride three chosen models, each on a ground of its own. A
 * script leaves a control held until a later one releases it, so every step starts from what the
 * step before left pressed. Trick payouts are checked against the records that the ride itself
 * wrote to the preferences.
 */
#include "platform/physics/rigidbody.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr int kMoped = 1, kSupermoto = 14, kSuperbike = 23;

/// Holds full tilt for a while, and returns how far the bike turned to that side; degrees.
float turnWithoutSpinning(ProvingGround& ground, float tilt) {
    const Object bike = ground.bike().object();
    float turned = 0;
    ground.play(joined("tilt ", int(tilt)));
    // The turn is summed frame by frame because yaw wraps: going from 350 to 10 degrees has to add
    // 20, not take away 340.
    for (int frame = 0; frame < 90; ++frame) {
        const float yaw = bike.eulerAngles().y;
        ground.runFrames(1);
        turned += deltaAngle(yaw, bike.eulerAngles().y);
        // A cosine of 0.95 lets the velocity stray about 18 degrees from the nose, so a bike that
        // slides or spins round fails even if it turned far enough.
        EXPECT_GT(dot(normalized(bike.get<Rigidbody>().velocity()), bike.forward()), 0.95f);
    }
    ground.play("tilt 0\nwait 0.5");
    // The sign of the tilt makes a turn to the asked side positive: -30 degrees at tilt -1 gives
    // 30. Pass 1 or -1, as a fraction would be cut to 0 in the script and would scale the result
    // here.
    return turned * tilt;
}

TEST(FirstBikeLong, EveryModelStandsReachesItsSpeedTurnsBrakesAndReverses) {
    ProvingGround ground;
    for (int model = 0; model < kBikeModelCount; ++model) {
        SCOPED_TRACE(model);
        ground.choose(model);
        ground.start();
        // Models whose mopo has no BikeControl are passed over, and this has to come before the
        // reference below is taken.
        if (!ground.find("mopo").tryGet<BikeControl>())
            continue;
        BikeControl& bike = ground.bike();
        const Vec3 parked = bike.object().position();
        ground.runSeconds(3);
        EXPECT_TRUE(isNear(bike.object().position(), parked, 0.01f));

        // Leaning forward keeps down the front of the two bikes that lift by themselves.
        ground.play("hold Leanforward\nhold Accel");
        int gear = 0;
        EXPECT_TRUE(ground.runUntil(
            [&] {
                // The exchange hands back the gear seen at the previous poll and stores the
                // present one, so a single shift down while accelerating fails.
                EXPECT_GE(bike.currentGear, std::exchange(gear, bike.currentGear));
                return bike.speed > 0.9f * float(bike.speedarvo);
            },
            15));
        for (float tilt : {1.0f, -1.0f})
            EXPECT_GT(turnWithoutSpinning(ground, tilt), 20);

        ground.play("release Accel\nrelease Leanforward");
        const float released = bike.speed;
        ground.runSeconds(2);
        EXPECT_LT(bike.speed, released - 5);

        ground.play(
            "hold Brake\nuntil bike:speed < 30 5\nrelease Brake\nhold Leanforward\nhold Accel\nwait 0.5");
        for (float tilt : {1.0f, -1.0f})
            EXPECT_GT(turnWithoutSpinning(ground, tilt), 45);

        ground.play(
            "release Accel\nrelease Leanforward\nhold Brake\nuntil bike:gear == 0 6\nwait 3\nrelease Brake");
        // The speed is taken along the nose, where a negative value means rolling backwards; the
        // brake stays held for three seconds after gear 0 to get there.
        EXPECT_LT(dot(bike.object().get<Rigidbody>().velocity(), bike.object().forward()), -3);
    }
}

// GoogleTest builds a new fixture for each test and model, so every one gets its own ground with
// the ride already started.
struct FirstBikeRide : testing::TestWithParam<int> {
    ProvingGround ground;

    FirstBikeRide() {
        ground.choose(GetParam());
        ground.start();
    }

    int coins() { return ground.prefs().getInt(keys::coins); }
};

INSTANTIATE_TEST_SUITE_P(MopedSupermotoSuperbike, FirstBikeRide,
                         testing::Values(kMoped, kSupermoto, kSuperbike));

TEST_P(FirstBikeRide, LandsARampJump) {
    // Half the ramp's length reaches 8 * cos(14) = 7.8 beyond x = 150, so the throttle is shut at
    // 158, just as the bike leaves the lip.
    ground.addBlock("ramp", {150, -0.5f, 0}, {16, 1, 8}).setEulerAngles({0, 0, 14});
    ground.play("hold Accel\nuntil x:mopo > 158 15\nrelease Accel");
    EXPECT_GT(ground.bike().object().position().y, 2);
    ground.play("until y:mopo < 0.2 4\nwait 1\nexpect bike:crashed == 0\nexpect bike:speed > 30");
    EXPECT_GT(ground.bike().object().up().y, 0.99f);
    EXPECT_GT(ground.bike().object().forward().x, 0.99f);
}

TEST_P(FirstBikeRide, AWheelieHeldByFiveDecisionsASecondPaysAndSetsARecord) {
    ground.play("hold Accel\nuntil bike:speed > 45 8");
    EXPECT_EQ(ground.prefs().getInt(keys::wheelieTopSpeed), 0) << "only a wheelie's speed is kept";
    ground.play("hold Leanback\nuntil bike:wheelie > 30 3");
    // Starts as true because the script above still holds Accel; a command is then played only
    // when the decision changes.
    bool throttle = true;
    float fastest = 0;
    for (int decision = 0; decision < 100; ++decision) {
        const bool wanted = ground.bike().Wheelie < 55;
        if (wanted != std::exchange(throttle, wanted))
            ground.play(wanted ? "hold Accel" : "release Accel");
        ground.runSeconds(0.2f);
        // Stops the test once the front comes down, since the record and payout below assume one
        // unbroken wheelie of 100 * 0.2 = 20 seconds.
        ASSERT_GT(ground.bike().Wheelie, 10);
        fastest = std::max(fastest, ground.bike().speed);
    }
    // The bike may have gone faster between two samples, so the stored whole number can be above
    // the sampled top speed but not below it.
    EXPECT_GE(ground.prefs().getInt(keys::wheelieTopSpeed), int(fastest));
    ground.play("release Leanback\nuntil bike:wheelie == 0 3");
    const float record = ground.prefs().getFloat(keys::wheelieRecord);
    EXPECT_GT(record, 100);
    EXPECT_EQ(coins(), roundToInt(record * 6.9f));
    // The model is stored with two digits, so 1 is expected as 01 and 14 as 14.
    EXPECT_EQ(ground.prefs().getText(keys::wheelieRecordBike),
              joined(GetParam() < 10 ? "0" : "", GetParam()));
}

TEST_P(FirstBikeRide, AWheelieThatIsNeverEasedLoopsOver) {
    ground.play("hold Accel\nuntil bike:speed > 30 8\nhold Leanback\nuntil bike:crashed == 1 8");
}

TEST_P(FirstBikeRide, AnEndoPays) {
    ground.play("hold Accel\nuntil bike:speed > 54 8\nrelease Accel\nhold Leanforward\nhold Brake\n"
                "until bike:endo > 25 3\nrelease Brake\nrelease Leanforward\nuntil bike:endo == 0 3");
    EXPECT_FALSE(ground.bike().crash);
    EXPECT_GT(coins(), 50);
    // The record comes from this one endo, so the payout follows from it: a record of 20 would pay
    // 298.
    EXPECT_EQ(coins(), roundToInt(ground.prefs().getFloat(keys::endoRecord) * 14.9f));
}

TEST_P(FirstBikeRide, ADriftPaysWhenTheThrottleHasBeenShutAWhile) {
    ground.play(
        "hold Accel\nuntil bike:speed > 45 8\ntilt 1\ntap Brake\nwait 4\ntilt 0\nrelease Accel\nwait 0.5");
    EXPECT_EQ(coins(), 0);
    // Read before the payout, which must not have come half a second after the throttle was shut
    // but must be there 0.3 s later. The tolerance allows 2.7 to 3.1 coins a point.
    const float points = ground.bike().suttauslaskuri2;
    ground.runSeconds(0.3f);
    EXPECT_FALSE(ground.bike().suttaa);
    EXPECT_GT(points, 30);
    EXPECT_NEAR(coins(), points * 2.9f, points * 0.2f);
}

TEST_P(FirstBikeRide, AWallThrowsTheRiderAndARestartRidesOn) {
    ground.addBlock("este", {100, 0, 0}, {0.1f, 1.2f, 20});
    ground.play("hold Accel\nuntil bike:crashed == 1 15\nwait 1.5");
    EXPECT_LT(ground.bike().object().position().x, 100);
    // Below 0.45 the bike leans more than about 63 degrees from upright, so it is lying down and
    // not just stopped by the wall.
    EXPECT_LT(ground.bike().object().up().y, 0.45f);
    EXPECT_FALSE(ground.find("Player").parent());
    ground.play(
        "release Accel\ntap restart\nwait 1.5\nexpect x:mopo < 1\nhold Accel\nuntil bike:speed > 30 4");
}

} // namespace
} // namespace kickstand
