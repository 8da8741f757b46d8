/*
 * Plays the town room with four phones, one of them drawing, and follows catches from the vehicle
 * that makes them to the score of the rider who is caught. SetUp gives the riders different coins
 * and scores, so that each test can tell who was paid, who was reset and who was left alone. The
 * tests cover a police bike, the traffic the room's owner runs, and a police car that chases a
 * wheelie it knows only from the network.
 */
#include "modes/traffic/police.h"
#include "online/room/race_bike.h"
#include "online/room/room_vehicles.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/render/graphics.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/rooms/network_view.h"
#include "platform/system/window.h"
#include "room_race.h"
#include "shared/keys.h"

#include <fmt/core.h>

#include <ranges>

namespace kickstand {
namespace {

/// The town's room: the first phone rides a police bike, the second a moped, and the third looks on.
class TownRoom : public RoomRace {
protected:
    // The window comes before the renderer, so that it exists when the renderer is built.
    Window window{{.offscreen = true}};
    Renderer renderer;

    void SetUp() override {
        // The argument is worked out before the new phone is added, so a size of 1 means the
        // second phone. The rider gets the renderer, and the others run without one.
        for (int model : {26, 1, 1, 5})
            addPhone(model, {}, phones.size() == 1 ? &renderer : nullptr);
        gather("touchonline");
        runSeconds(1.5f);
        police().player.run("pref coins int 50");
        bystander().player.run("pref coins int 70");
        // A starting score above 0 is what makes a later reset visible.
        rider().rooms().setScore(500);
        bystander().rooms().setScore(300);
        runSeconds(0.5f);
    }

    Phone& police() { return phones[0]; }
    Phone& rider() { return phones[1]; }
    Phone& bystander() { return phones[2]; }

    /// The rider's score as the bystander's phone knows it, and the bystander's own.
    int scoreSeenByBystander(int player) {
        return propertyOf<int>(bystander().rooms().room()->player(player)->properties, "score");
    }
};

TEST_F(TownRoom, APoliceCatchPaysThePoliceRiderResetsTheCaughtOneAndTouchesNobodyElse) {
    EXPECT_EQ(police().bike().tag(), "police");
    police().player.run("move mopo -380 0.6 -3 90");
    rider().player.run("move mopo -400 0.6 -3 90");
    runSeconds(1);
    // The fourth bike stands 5 metres to the side of the line between the other two: in the
    // picture but out of the way.
    phones[3].player.run("move mopo -396 0.6 2 90");
    runSeconds(0.5f);
    // The frame has to be drawn before the screen is captured.
    rider().world.draw();
    savePng(rider().world.graphics().captureScreen(), testing::TempDir() + "room_town.png");
    rider().player.run("hold Accel");
    ASSERT_TRUE(runUntil([&] { return rider().rooms().score() == 0; }, 10));
    rider().player.run("release Accel");
    ASSERT_TRUE(runUntil([&] { return police().world.prefs().getInt("coins") == 150; }, 3));

    runSeconds(1);
    // The extra second gives a repeated payment time to show; it would make 250.
    EXPECT_EQ(police().world.prefs().getInt("coins"), 150) << "once for the one touch";
    EXPECT_EQ(bystander().world.prefs().getInt("coins"), 70);
    EXPECT_EQ(bystander().rooms().score(), 300);
    EXPECT_EQ(scoreSeenByBystander(rider().rooms().localNumber()), 0);
    EXPECT_LT(rider().world.find("mopo").position().x, -378) << "stopped at the police bike";
}

TEST_F(TownRoom, TheOwnersPoliceCarAndTractorAreTheSameOnEveryPhoneAndKnockDownTheBikesOwner) {
    runSeconds(4);
    // The first phone is the one compared against, so it is skipped.
    for (Phone& phone : phones | std::views::drop(1)) {
        EXPECT_TRUE(
            isNear(phone.world.find("policecar").position(), police().world.find("policecar").position(), 3));
        EXPECT_TRUE(
            isNear(phone.world.find("raktori2").position(), police().world.find("raktori2").position(), 3));
    }

    // The tractor comes out of the car park for a rider who stands near it.
    const Vec3 park = police().world.find("raktoripaikka2").position();
    // The rider is set down 30 metres from the parking place and then does nothing, so the tractor
    // has to come to them.
    rider().player.run(fmt::format("move mopo {} {} {} 90", park.x + 30, park.y + 0.6f, park.z));
    ASSERT_TRUE(runUntil([&] { return rider().rooms().score() == 0; }, 30));
    EXPECT_EQ(bystander().rooms().score(), 300);
    EXPECT_EQ(police().rooms().score(), 0);
    // The tractor is asked as well, since a score of 0 doesn't tell which vehicle caught the
    // rider.
    EXPECT_TRUE(police().world.find("raktori2").get<raktori2>().kaatoi);
}

TEST_F(TownRoom, ThePoliceCarChasesAWheelieItHearsOfAndKnocksDownTheRiderOnTheirOwnPhone) {
    const Vec3 street{-420, 0.6f, -3};
    // The throttle and the lean back are held together and stay held after the script, which lifts
    // the front wheel.
    rider().player.run(
        fmt::format("move mopo {} {} {} 90\n hold Accel\n hold Leanback", street.x, street.y, street.z));
    policecar& car = police().world.find("policecar").get<policecar>();
    Object copy;
    // The chase happens in the first phone's world, so the target has to be that world's copy of
    // the rider's bike, found by view number.
    for (const Object bike : police().world.scene().findTagged("player"))
        if (bike.get<NetworkView>().number() == rider().bike().get<NetworkView>().number())
            copy = bike;
    ASSERT_TRUE(copy);
    // The value is read from the copy, so it passes only after the rider's phone has sent it.
    ASSERT_TRUE(runUntil([&] { return copy.get<NetworkView>().values[Wheelie] > 1; }, 10))
        << "the wheelie travels";

    // The car is placed 40 metres behind the copy on the same street and facing the same way. Its
    // check is then called directly, so the test doesn't wait for the car to make it.
    police().player.run(fmt::format("move policecar {} 0 {} 90", copy.position().x - 40, street.z));
    car.checkifgo();
    EXPECT_TRUE(car.onkokohdetta);
    EXPECT_EQ(car.kohde, copy);
    // The rider now brakes, so the car can catch up.
    rider().player.run("release Leanback\n release Accel\n hold Brake");
    // The score is read on the rider's own phone, though the chase is run on another.
    ASSERT_TRUE(runUntil([&] { return rider().rooms().score() == 0; }, 30));
    // After the catch the car has let go of its target.
    EXPECT_FALSE(car.onkokohdetta);
    EXPECT_EQ(bystander().rooms().score(), 300);
}

} // namespace
} // namespace kickstand
