/*
 * Plays scripted rides on a proving ground and checks the rider's pose, his fall, the payout at
 * the end of a run and what a pause leaves behind. Yard chooses the model and starts the ground in
 * its constructor, so a test begins with a bike ready to ride. Scripts given to play bring about a
 * state, and the helpers then look up bones, sounds and texts by name. A new Yard for each case
 * keeps coins, crashes and pauses from leaking into the next.
 */
#include "content/models/rider/skeleton.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "riding/bike_animation.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

#include <climits>

namespace kickstand {
namespace {

constexpr int kMoped = 1, kSupermoto = 2, kCruiser = 7, kSportBike = 8, kMotocross = 9, kPocketBike = 11;

struct Yard : ProvingGround {
    explicit Yard(int model = kSupermoto) {
        choose(model);
        start();
    }

    BikeAnimation& rider() { return find("Player").get<BikeAnimation>(); }
    Object bone(Bone bone) { return find(boneName(bone)); }
    float volumeOf(std::string_view name) { return find(name).get<AudioSource>().volume; }
    std::string textOf(std::string_view name) { return find(name).get<Text>().text(); }
    // The foot bone sits at the ankle, so the sole is found by going back along kAnkleFromSole in
    // the bone's own space, which stays right however the foot is turned.
    Vec3 sole(Side side) { return bone(onSide(side, Bone::RightFoot)).transformPoint(-kAnkleFromSole); }

    // The wrist does not belong at the grip's origin but at an offset from it, given for the right
    // hand and turned by onSide for the left. The hand may be 1.5 cm from that point.
    testing::AssertionResult holds(Side side, std::string_view grip) {
        return isNear(bone(onSide(side, Bone::RightHand)).position(),
                      find(grip).transformPoint(onSide(side, kWristFromGrip)), 0.015f);
    }
};

TEST(Rider, FitsEveryKindOfBike) {
    for (const int model : {kMoped, kCruiser, kSportBike, kMotocross, kPocketBike}) {
        SCOPED_TRACE(model);
        Yard yard(model);
        // Checked before any script runs, while the bike still stands: the sole may be between
        // -0.04 and 0.12, which leaves room for bikes of different heights.
        EXPECT_NEAR(yard.sole(Side::Left).y, 0.04f, 0.08f) << "a foot is down";

        for (const char* steering : {"tilt -1\nwait 1", "tilt 1\nwait 1", "tilt 0.3\nhold Accel\nwait 2"}) {
            yard.play(steering);
            EXPECT_TRUE(yard.holds(Side::Left, "lefthand")) << steering;
            EXPECT_TRUE(yard.holds(Side::Right, "righthand")) << steering;
        }
        // The last script held the throttle for two seconds, so the left foot that was down must
        // by now have come up to its place, as the right one must.
        EXPECT_TRUE(isNear(yard.sole(Side::Left), yard.find("leftleg").position(), 0.01f));
        EXPECT_TRUE(isNear(yard.sole(Side::Right), yard.find("rightleg").position(), 0.01f));
    }
}

TEST(Rider, AWallThrowsHimOverItAndHeStaysWhereHeLands) {
    Yard yard;
    yard.addBlock("este", {80, 0, 0}, {0.5f, 0.8f, 20});
    // Escape is pressed after the crash, and time must still run 4.5 seconds later: a run that has
    // ended cannot be paused.
    yard.play("hold Accel\nuntil bike:crashed == 1 20\nexpect onscreen:restart == 1\nkey Escape\nwait "
              "4.5\nexpect timescale == 1");
    for (const char* source : {"sound1", "Idle", "Low", "High"})
        EXPECT_EQ(yard.volumeOf(source), 0) << source;
    EXPECT_TRUE(yard.textOf("current wheelie").starts_with("Fly distance: "));
    const Vec3 landed = yard.bone(Bone::Hips).position();
    // The wall is centred at x = 80 and 0.5 thick, so its far face is at 80.25. Hips beyond 81
    // have gone over it and not merely come to rest against it.
    EXPECT_GT(landed.x, 81);
    EXPECT_NEAR(landed.y, 0.15f, 0.1f);
    for (int i = 1; i < kBoneCount; ++i) {
        const Object bone = yard.bone(Bone(i));
        EXPECT_GT(bone.position().y, -0.05f) << bone.name();
        // A local position is the distance from the parent joint. No bone may be further from its
        // parent than a thigh's length and 3 cm, or the body has been pulled apart.
        EXPECT_LT(length(bone.localPosition()), kThighLength + 0.03f) << bone.name() << " has come off";
    }

    yard.runSeconds(2);
    // Once kinematic, the body is no longer moved by forces, so he cannot creep or slide after he
    // has landed.
    EXPECT_TRUE(yard.bone(Bone::Hips).get<Rigidbody>().isKinematic());
    EXPECT_TRUE(isNear(yard.bone(Bone::Hips).position(), landed, 0.3f));

    yard.play("tap restart\nwait 2");
    EXPECT_GT(yard.volumeOf("sound1"), 0);
    EXPECT_FALSE(yard.rider().runHasEnded());
}

TEST(Rider, ALoopOverAtSpeedThrowsHimSomeMetresNotAFieldsLength) {
    Yard yard;
    yard.play("hold Accel\nuntil bike:speed > 75 20\nhold Leanback\nuntil bike:crashed == 1 10");
    // Measured from where the hips are at the crash, not from the start of the ride, so the run-up
    // does not count as part of the throw.
    const Vec3 fellAt = yard.bone(Bone::Hips).position();
    yard.runSeconds(4);
    const float thrown = distance(yard.bone(Bone::Hips).position(), fellAt);
    EXPECT_GT(thrown, 3);
    EXPECT_LT(thrown, 25);
}

TEST(Rider, AFinishIsPaidOnce) {
    struct Case {
        int ending, ride, coinsBefore, coinsAfter;
        std::string_view info;
    };
    // In the last case there is room for only 5 more coins: the total must stop at INT_MAX instead
    // of wrapping round, while the text still names the full 20000.
    for (const Case& each : {Case{BikeAnimation::Finish, 4, 0, 80, "Good!\n+80 Coins"},
                             Case{BikeAnimation::Victory, 4, 0, 100, "Congratulations!\n+100 Coins"},
                             Case{BikeAnimation::Victory, 999, 2, 2000, "Congratulations!\n+1998 Coins"},
                             Case{BikeAnimation::Lap, 2, INT_MAX - 5, INT_MAX, "Nice Lap!\n+20000 Coins"}}) {
        Yard yard;
        const std::string caption = yard.textOf("menurestarttext");
        yard.prefs().setInt(keys::ride, each.ride);
        yard.prefs().setInt(keys::coins, each.coinsBefore);
        yard.prefs().setInt(keys::daysPlayed, 1);
        yard.prefs().setInt("howmanykill", 5);

        yard.rider().isgoal = each.ending;
        yard.rider().kaatuunytt();
        // The second call must pay nothing. In the first case, paying again would take the coins
        // past the 80 that are expected.
        yard.rider().kaatuunytt();
        EXPECT_EQ(yard.prefs().getInt(keys::coins), each.coinsAfter);
        EXPECT_EQ(yard.prefs().getInt("howmanykill"), 0);
        EXPECT_EQ(yard.textOf("menuinfoa"), each.info);

        yard.play("expect exists:videoreel(Clone) == 1\nwait 0.5\ntap skipvideo\ntap restart\nwait 0.5");
        EXPECT_EQ(yard.textOf("menurestarttext"), caption);
        EXPECT_NE(yard.textOf("menuinfoa"), each.info);
    }
}

TEST(Rider, TheRideGoesOnHoweverTheEscapePauseIsEnded) {
    for (const char* ending : {"tap resume", "key Escape", "tap restart\nwait 1.5"}) {
        SCOPED_TRACE(ending);
        Yard yard;
        yard.play("hold Accel\nwait 1.5\nrelease Accel\nkey Escape\nwait 0.5\nexpect timescale == 0");
        // Read while time stands still. The throttle is later held for two seconds, longer than
        // the 1.5 before the pause, so that a restarted ride can pass this speed too.
        const float speed = yard.bike().speed;
        for (const char* source : {"sound1", "Idle", "Low", "High"})
            EXPECT_EQ(yard.volumeOf(source), 0) << source;

        yard.play(ending);
        yard.play("wait 0.1\nexpect timescale == 1\nhold Accel\nwait 2");
        EXPECT_TRUE(yard.bike().ready);
        EXPECT_GT(yard.bike().speed, speed);
        EXPECT_GT(yard.volumeOf("sound1"), 0);
        EXPECT_TRUE(yard.find("mopo").child(0).activeSelf());
    }
}

} // namespace
} // namespace kickstand
