/*
 * Rides models 9 to 13, which carry a BikeController, through the same kinds of trial: handling,
 * wheelies, endos, a charged jump, a backflip and a crash. The fixture chooses the model and
 * starts the ride, and its helpers play the rider by watching the bike and pressing or releasing a
 * control when the decision changes. The tests then compare coins with the records or flip count
 * that the ride stored.
 */
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "riding/second_bike/bike_controller.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

namespace kickstand {
namespace {

// Two motocross bikes, then three mini bikes.
constexpr int kFirstModel = 9, kLastModel = 13;

struct SecondBikeRide : testing::TestWithParam<int> {
    ProvingGround ground;

    SecondBikeRide() {
        ground.choose(GetParam());
        ground.start();
    }

    // Looked up anew on each call, so that no reference is kept across a restart.
    BikeController& bike() { return ground.find("mopo").get<BikeController>(); }
    Object body() { return bike().object(); }
    int coins() { return ground.prefs().getInt(keys::coins); }
    // Signed, unlike the length of the velocity: it is negative when the bike rolls backwards, and
    // a sideways slide adds nothing.
    float along() { return dot(body().get<Rigidbody>().velocity(), body().forward()); }

    /// Holds a trick for `seconds` by working one control as a rider would, five times a second: pressed
    /// while `wanted` says so, released otherwise. Fails as soon as the bike crashes.
    void balance(std::string_view control, float seconds, const std::function<bool()>& wanted) {
        // The caller must already hold the control, or the first release would have nothing to let
        // go. The control is held again at the end, so the caller's own release fits whichever way
        // the last decision went.
        bool pressed = true;
        for (float time = 0; time < seconds; time += 0.2f) {
            const bool press = wanted();
            if (press != std::exchange(pressed, press))
                ground.play(joined(press ? "hold " : "release ", control));
            ground.runSeconds(0.2f);
            // A fatal assertion leaves only this helper, not the test that called it, so the
            // caller's later checks still run.
            ASSERT_FALSE(bike().crashed) << "after " << time << " s";
        }
        if (!pressed)
            ground.play(joined("hold ", control));
    }

    /// Degrees that the bike turns to one side in `seconds` at full tilt, with the throttle (released to
    /// begin with) worked to hold `speed`; it must not fall on the way.
    float turnFor(float seconds, float tilt, float speed) {
        float turned = 0;
        bool open = false;
        ground.play(joined("tilt ", int(tilt)));
        for (float time = 0; time < seconds; time += 1.0f / 60) {
            // Opens the throttle below the wanted speed and shuts it at or above it, sending a
            // command only when that choice changes.
            if (const bool wanted = bike().bikeSpeed < speed; wanted != std::exchange(open, wanted))
                ground.play(wanted ? "hold Accel" : "release Accel");
            const float yaw = body().eulerAngles().y;
            ground.runFrames(1);
            turned += deltaAngle(yaw, body().eulerAngles().y);
            EXPECT_FALSE(bike().crashed);
            // An up component of 0.5 is a lean of 60 degrees, the furthest a turn may go.
            EXPECT_GT(body().up().y, 0.5f);
        }
        // Leaves the throttle released whichever way it stood, which is what the next call
        // expects.
        ground.play(open ? "tilt 0\nrelease Accel" : "tilt 0");
        return turned * tilt;
    }

    /// Degrees that the nose has risen through since `from`, counting whole turns.
    float pitchedUp(Vec3& from) {
        const Vec3 forward = body().forward();
        // The angle is measured in the x-y plane, so it means pitch only while the bike travels
        // along x. Passing from 170 to -170 degrees gives -340 here, which deltaAngle turns into
        // the 20 really covered; calls must therefore come less than half a turn apart.
        const float turned = glm::degrees(std::atan2(forward.y, forward.x) - std::atan2(from.y, from.x));
        // Moves the reference on, so that adding up the results of successive calls gives the
        // whole rotation.
        from = forward;
        return deltaAngle(0, turned);
    }
};

INSTANTIATE_TEST_SUITE_P(MotocrossAndMiniBikes, SecondBikeRide, testing::Range(kFirstModel, kLastModel + 1));

TEST_P(SecondBikeRide, StandsReachesItsSpeedTurnsBrakesAndReverses) {
    const Vec3 parked = body().position();
    ground.runSeconds(3);
    EXPECT_TRUE(isNear(body().position(), parked, 0.01f));
    EXPECT_GT(body().up().y, 0.99f);

    ground.play("hold Accel");
    EXPECT_TRUE(ground.runUntil([&] { return bike().bikeSpeed > 0.9f * float(bike().maxspeed); }, 8));
    ground.play("release Accel");
    for (float tilt : {1.0f, -1.0f})
        EXPECT_GT(turnFor(1.5f, tilt, float(bike().maxspeed)), 15);

    ground.play("hold Brake");
    // The brake stays held beyond this point, and the next three seconds turn the stop into
    // reversing.
    EXPECT_TRUE(ground.runUntil([&] { return bike().bikeSpeed < 6; }, 6));
    ground.runSeconds(3);
    EXPECT_LT(along(), -1); // reversing at a walk
    EXPECT_LT(bike().bikeSpeed, 7);
    ground.play("release Brake\nhold Accel\nwait 2\nrelease Accel");
    EXPECT_GT(along(), 3);

    // Full tilt at a walk, at town speed and at speed.
    for (float speed : {8.0f, 25.0f, 50.0f})
        for (float tilt : {1.0f, -1.0f})
            EXPECT_GT(turnFor(3, tilt, speed), 60) << speed << " km/h";
    // The last turn ended with the tilt at 0, and the bike gets two seconds to come back within
    // about 14 degrees of upright.
    ground.runSeconds(2);
    EXPECT_GT(body().up().y, 0.97f);
}

TEST_P(SecondBikeRide, AFiftyMetreWheeliePaysAndSetsARecord) {
    ground.play("hold Accel\nuntil bike:speed > 20 5\nhold Leanback\nuntil bike:wheelie > 25 3");
    // Throttle raises the nose, so it is opened below 25 degrees and shut above, which keeps the
    // wheelie short of looping over.
    balance("Accel", 8, [&] { return bike().noseUp() < 25; });
    ground.play("release Leanback\nrelease Accel\nuntil bike:wheelie == 0 3\nwait 0.1");
    const float record = ground.prefs().getFloat(keys::wheelieRecord);
    EXPECT_GT(record, 50);
    // A record of 60 would give 414 coins.
    EXPECT_EQ(coins(), roundToInt(record * 6.9f)); // never steep enough to pay twice
    EXPECT_EQ(ground.prefs().getText(keys::wheelieRecordBike),
              joined(GetParam() < 10 ? "0" : "", GetParam()));
    EXPECT_FALSE(bike().crashed);
}

TEST_P(SecondBikeRide, AWheelieHeldFlatOutLoopsOver) {
    ground.play("hold Accel\nuntil bike:speed > 20 5\nhold Leanback\nuntil bike:crashed == 1 8");
}

TEST_P(SecondBikeRide, AFiveMetreEndoPaysAndSetsARecord) {
    ground.play("hold Accel\nuntil bike:speed > 40 6\nrelease Accel\nhold Leanforward\nhold Brake\n"
                "until bike:endo > 24 2");
    // The nose is below level in an endo, so the angle is negative: at -20 the brake is pressed to
    // lift the rear further, at -30 it is let go.
    balance("Brake", 1.4f, [&] { return bike().noseUp() > -24; });
    ground.play("release Brake\nrelease Leanforward\nuntil bike:endo == 0 3\nwait 0.1");
    const float record = ground.prefs().getFloat(keys::endoRecord);
    EXPECT_GT(record, 5);
    EXPECT_EQ(coins(), roundToInt(record * 16.9f));
    EXPECT_EQ(ground.prefs().getText(keys::endoRecordBike), joined(GetParam() < 10 ? "0" : "", GetParam()));
    EXPECT_FALSE(bike().crashed);
}

TEST_P(SecondBikeRide, AChargedJumpClearsAMetre) {
    const auto lowestTyre = [&] {
        float lowest = 1e9f;
        // Takes the bottom of the lower tyre, from the wheel's first child and the radius, so a
        // height above zero means that both wheels are clear of the ground.
        for (const WheelCollider* wheel : {bike().coll_frontWheel.tryGet(), bike().coll_rearWheel.tryGet()})
            lowest = glm::min(lowest, wheel->object().child(0).position().y - wheel->settings.radius);
        return lowest;
    };
    ground.play("hold clutch\nwait 0.5\nrelease clutch");
    float highest = 0;
    ground.runUntil(
        [&] {
            highest = glm::max(highest, lowestTyre());
            // Ends the wait at the landing. The first condition is needed because the tyres are
            // also near the ground before the jump.
            return highest > 0.5f && lowestTyre() < 0.05f;
        },
        3);
    EXPECT_GT(highest, 1);
    ground.runSeconds(1);
    EXPECT_FALSE(bike().crashed);
    EXPECT_GT(body().up().y, 0.99f);
}

TEST_P(SecondBikeRide, ABackflipOffARampPaysAndLands) {
    // A 25 degree ramp whose lip is 2.5 m up, at x = 60.
    constexpr float kAngle = 25, kHalfLength = 6;
    // Height of the ramp's upper edge above its middle: 6 * sin(25) + 0.5 * cos(25) = 2.99, where
    // 0.5 is half the thickness. The middle therefore goes to 2.5 - 2.99 = -0.49 to put the lip at
    // 2.5.
    const float rise = kHalfLength * std::sin(glm::radians(kAngle)) + 0.5f * std::cos(glm::radians(kAngle));
    ground.create("ramp", {60 - kHalfLength * std::cos(glm::radians(kAngle)), 2.5f - rise, 0})
        .setTag("ramp")
        .setEulerAngles({0, 0, kAngle})
        .add<BoxCollider>(BoxColliderSettings{.size = {2 * kHalfLength, 1, 8}});

    // The throttle is shut before the lip at 60 and the lean begins beyond it, so the rotation
    // comes from leaning in the air.
    ground.play("hold Accel\nuntil x:mopo > 57 10\nrelease Accel\nuntil x:mopo > 61 2\nhold Leanback");
    EXPECT_GT(bike().bikeSpeed, 35);
    Vec3 forward = body().forward();
    float turned = pitchedUp(forward);
    // The lean is let go 30 degrees before the full turn, leaving the rest to the rotation the
    // bike already has.
    ASSERT_TRUE(ground.runUntil([&] { return (turned += pitchedUp(forward)) > 330; }, 3));
    ground.play("release Leanback\nwait 2");
    EXPECT_FALSE(bike().crashed);
    EXPECT_GE(coins(), 150);
    // Flips pay 150 each, so the coins must be a whole multiple and agree with the stored count:
    // 300 coins go with 2 flips.
    EXPECT_EQ(coins() % 150, 0);
    EXPECT_EQ(ground.prefs().getInt(keys::flips), coins() / 150);
    EXPECT_GT(body().up().y, 0.95f);
    ground.play("hold Accel\nuntil bike:speed > 30 5");
}

TEST_P(SecondBikeRide, AWallThrowsTheRiderAndARestartRidesOn) {
    ground.addBlock("este", {60, 0, 0}, {0.2f, 1.5f, 20});
    ground.play("hold Accel\nuntil bike:crashed == 1 10\nwait 2\nrelease Accel");
    // The thrown rider is a separate object that appears with the crash, and the restart has to
    // remove it again.
    EXPECT_TRUE(ground.tryFind("char_ragDoll(Clone)"));
    EXPECT_LT(body().up().y, 0.8f);
    ground.play("tap restart\nwait 1.5\nexpect bike:crashed == 0\nexpect x:mopo < 1");
    EXPECT_FALSE(ground.tryFind("char_ragDoll(Clone)"));
    ground.play("hold Accel\nuntil bike:speed > 30 5");
    EXPECT_GT(body().up().y, 0.95f);
}

} // namespace
} // namespace kickstand
