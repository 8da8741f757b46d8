/*
 * Checks how a challenge number dresses the opponent's bike, and how far a rival has travelled at
 * a given time. The fixture builds a bare bike out of named holders whose level children are
 * switched on and off. A test then fills one row of the part tables, runs the dressing coroutine
 * for 0.2 s and asks which child of a holder is active. The rival's ride needs no world: distance
 * is worked out from the elapsed time alone.
 */
#include "modes/opponent.h"

#include "shared/keys.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

/// The opponent's holders, each with five levels, and the rear axle mark beside the rear rim's holder.
class Opponent : public testing::Test {
protected:
    enemyspawn& make(int ride) {
        world.prefs().setInt(keys::ride, ride);
        const Object root = world.create("vastusmopo");
        for (const char* name : {"WheelFront1a", "chassisparenta", "putkenpaikka1a", "nitronpaikkaa"}) {
            const Object holder = root.addChild(name);
            // Starts with the lowest level active, so a holder that is left alone reads as 0.
            for (int level = 0; level < 5; ++level)
                holder.addChild("level").setActive(level == 0);
        }
        const Object rear = root.addChild("WheelBack1a", {0, 0.3f, -0.6f});
        // The rear holder has one child more than the others, which puts its first rim at index 1.
        for (int level = 0; level <= 5; ++level)
            rear.addChild("level").setActive(level == 1);
        root.addChild("turbonpaikkaa").addChild("none").parent().addChild("turbo").setActive(false);
        root.addChild("takarenkaanpaikka2", {0.4f, 0.3f, -0.65f});
        return root.add<enemyspawn>();
    }

    int shown(std::string_view holder) {
        const Object parent = world.find(holder);
        // Index 0 of the rear holder is passed over because it is no rim level. The result is -1
        // when nothing is active.
        for (int index = 0; index < parent.childCount(); ++index)
            if (parent.child(index).activeSelf() && (holder != "WheelBack1a" || index > 0))
                return index;
        return -1;
    }

    TestWorld world;
};

TEST_F(Opponent, IsDressedFromTheRowOfItsChallenge) {
    enemyspawn& spawn = make(7);
    spawn.enemybiketype[6] = 12;
    // Ride 7 reads index 6. Part levels count from 1, so chassis 5 shows child 4 and motor 2 shows
    // child 1, while 0 leaves a holder untouched.
    spawn.rims[6] = 3, spawn.chasis[6] = 5, spawn.motor[6] = 2, spawn.nitro[6] = 0, spawn.turbo[6] = 1;
    spawn.spawnenemy();
    EXPECT_EQ(spawn.moponumero, 12);
    spawn.run(spawn.tuunaagarages2());
    world.runSeconds(0.2f);

    EXPECT_EQ(shown("WheelBack1a"), 3);
    EXPECT_EQ(shown("WheelFront1a"), 2); // one lower than the rear rim
    EXPECT_EQ(shown("chassisparenta"), 4);
    EXPECT_EQ(shown("putkenpaikka1a"), 1);
    EXPECT_EQ(shown("nitronpaikkaa"), 0); // as modelled
    EXPECT_TRUE(world.find("turbonpaikkaa").child(1).activeSelf());
    // The x of 0.4 comes from the axle mark, while z stays at the holder's own -0.6 rather than
    // the mark's -0.65.
    EXPECT_TRUE(isNear(world.find("WheelBack1a").position(), {0.4f, 0.3f, -0.6f}));
}

TEST_F(Opponent, OutsideTheGarageItStopsAfterTheExhaust) {
    enemyspawn& spawn = make(2);
    spawn.isgarage = false;
    // Nitro and turbo are set in the row so that their unchanged holders prove the early stop.
    spawn.rims[1] = 1, spawn.motor[1] = 4, spawn.nitro[1] = 3, spawn.turbo[1] = 1;
    spawn.run(spawn.tuunaagarages2());
    world.runSeconds(0.2f);
    EXPECT_EQ(shown("WheelBack1a"), 1); // level 1 leaves the rim as it was
    EXPECT_EQ(shown("putkenpaikka1a"), 3);
    EXPECT_EQ(shown("nitronpaikkaa"), 0);
    EXPECT_FALSE(world.find("turbonpaikkaa").child(1).activeSelf());
}

TEST_F(Opponent, IsRemovedFromRideThousandAndLeftAloneWithoutAChallenge) {
    make(1000);
    world.runFrames(1);
    EXPECT_FALSE(world.tryFind("vastusmopo"));

    enemyspawn& spawn = make(0);
    // Every row asks for level 4, so reading any of them would show child 3 instead of 0.
    spawn.chasis.fill(4);
    spawn.spawnenemy();
    spawn.run(spawn.tuunaagarages2());
    world.runSeconds(0.2f);
    EXPECT_EQ(shown("chassisparenta"), 0);
}

TEST(RivalRide, ReachesTheFlagOnTimeAndStopsPastIt) {
    RivalRide rival;
    rival.flag = 300;
    rival.flagTime = 16;
    EXPECT_EQ(rival.travelled(0), 0);
    EXPECT_NEAR(rival.travelled(16), 300, 0.01f);
    EXPECT_LT(rival.travelled(15.9f), 300);
    const float stopped = rival.travelled(30);
    EXPECT_GT(stopped, 300);
    EXPECT_EQ(rival.travelled(40), stopped);

    rival.stopsAtFlag = true; // into a box
    EXPECT_NEAR(rival.travelled(16), 300, 0.01f);
    // The average is 300 / 16 = 18.75 a second, over 9 in half a second. Being within 2 of the
    // flag this early means the rival is already braking.
    EXPECT_NEAR(rival.travelled(15.5f), 300, 2);
    EXPECT_NEAR(rival.travelled(30), 300, 0.01f);
}

} // namespace
} // namespace kickstand
