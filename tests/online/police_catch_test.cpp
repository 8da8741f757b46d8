/*
 * Plays police rides in a shared town room and reads the outcome from each phone's own coins,
 * score and world. SetUp gathers three phones and gives them scores and coins that differ, so a
 * change on the wrong phone shows. One test drives the moped into the police bike, and the other
 * lets the traffic run and compares its places across phones.
 */
#include "modes/traffic/police.h"
#include "online/room_vehicles.h"
#include "platform/prefs/prefs.h"
#include "room_race.h"
#include "shared/keys.h"

#include <fmt/core.h>

#include <ranges>

namespace kickstand {
namespace {

/// The town's room: the first phone rides a police bike, the second a moped, and the third looks on.
class TownRoom : public RoomRace {
protected:
    void SetUp() override {
        for (int model : {26, 1, 1})
            addPhone(model);
        // The phones are added first and gathered afterwards, and coins and scores are set only
        // once the ride has run for a while.
        gather("touchonline");
        runSeconds(1.5f);
        police().player.run("pref coins int 50");
        bystander().player.run("pref coins int 70");
        rider().rooms().setScore(500);
        bystander().rooms().setScore(300);
        runSeconds(0.5f);
    }

    Phone& police() { return phones[0]; }
    Phone& rider() { return phones[1]; }
    Phone& bystander() { return phones[2]; }

    /// The rider's score as the bystander's phone knows it, and the bystander's own.
    int scoreSeenByBystander(int player) {
        // This reads the bystander's copy of the player's properties, so it proves that the score
        // travelled.
        return propertyOf<int>(bystander().rooms().room()->player(player)->properties, "score");
    }
};

TEST_F(TownRoom, APoliceCatchPaysThePoliceRiderResetsTheCaughtOneAndTouchesNobodyElse) {
    EXPECT_EQ(police().bike().tag(), "police");
    // Both face along the same line, 20 metres apart, so throttle alone brings the moped to the
    // police bike.
    police().player.run("move mopo -380 0.6 -3 90");
    rider().player.run("move mopo -400 0.6 -3 90");
    runSeconds(1);
    rider().player.run("hold Accel");
    ASSERT_TRUE(runUntil([&] { return rider().rooms().score() == 0; }, 10));
    rider().player.run("release Accel");
    // The catch pays 100: 50 becomes 150.
    ASSERT_TRUE(runUntil([&] { return police().world.prefs().getInt("coins") == 150; }, 3));

    runSeconds(1);
    // A second payment for the same touch would show here as 250.
    EXPECT_EQ(police().world.prefs().getInt("coins"), 150) << "once for the one touch";
    EXPECT_EQ(bystander().world.prefs().getInt("coins"), 70);
    EXPECT_EQ(bystander().rooms().score(), 300);
    EXPECT_EQ(scoreSeenByBystander(rider().rooms().localNumber()), 0);
    EXPECT_LT(rider().world.find("mopo").position().x, -378) << "stopped at the police bike";
}

TEST_F(TownRoom, TheOwnersPoliceCarAndTractorAreTheSameOnEveryPhoneAndKnockDownTheBikesOwner) {
    runSeconds(4);
    for (Phone& phone : phones | std::views::drop(1)) {
        EXPECT_TRUE(
            isNear(phone.world.find("policecar").position(), police().world.find("policecar").position(), 3));
        EXPECT_TRUE(
            isNear(phone.world.find("raktori2").position(), police().world.find("raktori2").position(), 3));
    }

    // The tractor comes out of the car park for a rider who stands near it.
    const Vec3 park = police().world.find("raktoripaikka2").position();
    rider().player.run(fmt::format("move mopo {} {} {} 90", park.x + 30, park.y + 0.6f, park.z));
    ASSERT_TRUE(runUntil([&] { return rider().rooms().score() == 0; }, 30));
    EXPECT_EQ(bystander().rooms().score(), 300);
    EXPECT_EQ(police().rooms().score(), 0);
    // A score of 0 doesn't tell which vehicle did it, so the tractor itself is asked.
    EXPECT_TRUE(police().world.find("raktori2").get<raktori2>().kaatoi);
}

} // namespace
} // namespace kickstand
