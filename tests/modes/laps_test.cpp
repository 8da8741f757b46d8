/*
 * Moves a bike by hand through a lap line and a checkpoint, then reads what the laps left in the
 * preferences. The start helper builds both blocks and attaches the lap component under test.
 * rideLap strings passes together into a lap of a chosen length, and restart brings a new bike
 * while the blocks and the lap component live on. Laps are timed from one crossing to the next, so
 * a test first needs a crossing that merely starts the clock.
 */
#include "modes/laps/score_lap.h"
#include "modes/laps/time_attack.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

namespace kickstand {
namespace {

/// A lap line and a checkpoint that the bike is put through by hand.
class LapsLong : public testing::Test {
protected:
    template <class Line>
    Line& start(int scene, std::string_view lineName) {
        ground.choose(1);
        ground.prefs().setInt(keys::ride, RideSelector::Circuit);
        ground.start(scene);
        line = ground.addBlock("", {50, 0, 0}, Vec3(4), true).setName(lineName);
        checkpoint = ground.addBlock("", {100, 0, 0}, Vec3(4), true).setName("checkpoint");
        Line& lap = line.add<Line>();
        lap.timetext = ground.find("timeattacktext");
        restart(); // the next bike finds the line
        return lap;
    }

    timeattack& startTimeAttack() {
        timeattack& lap = start<timeattack>(SceneIndex::Town, "maali");
        lap.ghostt = {"ghost", [](Object) {}};
        checkpoint.add<checkpoints>();
        return lap;
    }

    void restart() { ground.play("tap pause\ntap restart\nwait 1.5"); }

    /// Takes a fifth of a second.
    void pass(Object trigger) {
        // The second place is the origin, outside both blocks at x 50 and 100, so the bike has
        // left the trigger and the next pass enters it anew.
        for (Vec3 place : {trigger.position(), Vec3()}) {
            ground.find("mopo").setPosition({place.x, 0.1f, place.z});
            ground.runSeconds(0.1f);
        }
    }

    void rideLap(float seconds, int checkpoints = 2) {
        for (int passed = 0; passed < checkpoints; ++passed)
            pass(checkpoint);
        // Checkpoints and the closing pass take 0.2 s each, so rideLap(6) waits 6 - 0.6 = 5.4 s
        // here. Lengths shorter than the passes themselves would make this negative.
        ground.runSeconds(seconds - 0.2f * float(checkpoints + 1));
        pass(line);
    }

    float stored(std::string_view key) { return ground.prefs().getFloat(key); }

    ProvingGround ground;
    Object line, checkpoint;
};

TEST_F(LapsLong, OnlyATimedLapThroughBothCheckpointsSetsARecord) {
    ground.prefs().setFloat(keys::circuitLapRecord, 30);
    startTimeAttack();

    rideLap(1); // up to the first crossing
    // One checkpoint short: if it counted, its 5 s would beat the stored 30.
    rideLap(5, 1);
    pass(checkpoint);
    pass(checkpoint);
    // The restart voids both checkpoints, so the crossing after it ends no lap but starts the one
    // that rideLap(6) completes.
    restart();
    pass(line);
    EXPECT_EQ(stored(keys::circuitLapRecord), 30);
    EXPECT_EQ(ground.prefs().getInt(keys::lapsDone), 0);

    rideLap(6);
    rideLap(7);
    EXPECT_NEAR(stored(keys::circuitLapRecord), 6, 0.1f);
    EXPECT_EQ(ground.prefs().getInt(keys::lapsDone), 2);
}

TEST_F(LapsLong, AShorterGhostLeavesNothingOfTheLongerOne) {
    timeattack& lap = startTimeAttack();
    pass(line);
    rideLap(8);
    EXPECT_TRUE(ground.prefs().has("6rotationw70"));

    // Samples come about every 0.1 s: the 8 s lap wrote beyond index 70, while 5 s leaves about
    // 50, the last at samples - 1. A key still found at 70 would be the longer ghost's tail.
    rideLap(5);
    const int samples = int(lap.ennatyspaikat.size());
    EXPECT_NEAR(samples, 50, 1);
    EXPECT_TRUE(ground.prefs().has(joined("6positionx", samples - 1)));
    EXPECT_FALSE(ground.prefs().has(joined("6positionx", samples)));
    EXPECT_FALSE(ground.prefs().has("6rotationw70"));
}

TEST_F(LapsLong, ADriftLapScoresItsPointsLessTenASecond) {
    driftmaali& lap = start<driftmaali>(SceneIndex::DriftTrack, "driftmaali");
    pass(line);
    // No points were made, so the total is 0 - 2 * 10 = -20.
    rideLap(2);
    EXPECT_FALSE(ground.prefs().has(keys::driftRecord)) << "a total below zero is no record";

    lap.score = 350;
    // 350 - 20 * 10 = 150.
    rideLap(20);
    EXPECT_NEAR(stored(keys::driftRecord), 150, 1);
    EXPECT_EQ(ground.scene().findAll("coinprefab(Clone)").back().get<Text>().text(),
              "Time penalty: 200\nTotal score: 150");

    // A restart on the way round is no short cut to the line.
    lap.score = 900;
    pass(checkpoint);
    pass(checkpoint);
    restart();
    pass(line);
    EXPECT_NEAR(stored(keys::driftRecord), 150, 1);
    EXPECT_TRUE(lap.running);
}

TEST_F(LapsLong, TheCrossingAfterAWheelieLapOnlyStartsTheNext) {
    driftmaali& lap = start<driftmaali>(SceneIndex::WheelieTrack, "driftmaali");
    rideLap(1, 1);
    EXPECT_EQ(stored(keys::wheelieLapRecord), driftmaali::kNoWheelieRecord);

    rideLap(5);
    EXPECT_FALSE(lap.running);
    // Had this crossing ended a lap, the record would drop to 2. It only starts the clock, and the
    // 6 s lap that follows does not beat 5.
    rideLap(2);
    EXPECT_TRUE(lap.running);
    rideLap(6);
    EXPECT_NEAR(stored(keys::wheelieLapRecord), 5, 0.1f);
}

} // namespace
} // namespace kickstand
