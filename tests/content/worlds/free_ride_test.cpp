#include "content/game_content.h"
#include "drive/driver.h"
#include "modes/taxi.h"
#include "modes/traffic/police.h"
#include "riding/bike_control.h"
#include "support/test_world.h"

#include <set>

namespace kickstand {
namespace {

/// The free ride on the starter moped.
class FreeRideLong : public testing::Test {
protected:
    FreeRideLong() {
        player.run("pref mopo int 1\n pref arvospeed int 60\n pref arvoacc int 25\n pref arvogrip int 90\n"
                   "pref maa int 999\n scene town\n wait 2");
    }

    BikeControl& bike() { return world.find("mopo").get<BikeControl>(); }
    policecar& police() { return world.find("policecar").get<policecar>(); }

    TestWorld world{gameContent()};
    drive::Driver player{world};
};

TEST_F(FreeRideLong, TrafficKeepsFlowingAndSparesARiderWhoStandsInItsLane) {
    player.run("move mopo -400 0.6 -2.4 90\n wait 90");
    EXPECT_TRUE(isNear(bike().object().position(), {-400, 0, -2.4f}, 0.5f));
    player.run("move mopo -245 0.6 -9 90\n wait 100");

    const std::vector<Object> cars = world.scene().findTagged("car");
    std::vector<float> driven(cars.size());
    std::vector<Vec3> places(cars.size());
    for (int second = 0; second <= 40; ++second, world.runSeconds(1))
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const Vec3 before = std::exchange(places[i], cars[i].position());
            driven[i] += second > 0 ? distance(before, places[i]) : 0;
        }
    for (std::size_t i = 0; i < cars.size(); ++i)
        EXPECT_GT(driven[i], 100) << cars[i].name();
}

TEST_F(FreeRideLong, ThePoliceAreOutOfSightOfTheLongStraightAtFirstAndThenPatrolTheTown) {
    EXPECT_FALSE(world.runUntil([&] { return police().object().position().z < 306; }, 28));
    for (int leg = 0; leg < 3; ++leg) {
        const Object target = police().kohde;
        EXPECT_TRUE(world.runUntil([&] { return police().kohde != target; }, 120)) << target.name();
    }
}

TEST_F(FreeRideLong, AMopedThatKeepsGoingIsNotCaught) {
    player.run("move mopo -440 0.6 0 90\n hold Accel\n wait 5\n move policecar -440 0 0 90");
    bike().Wheelie = 2;
    police().checkifgo();
    ASSERT_TRUE(police().onkokohdetta);
    player.run("wait 5");
    const float lead = police().distance;
    player.run("wait 25");
    EXPECT_FALSE(bike().crash);
    EXPECT_GT(police().distance, lead + 100);
}

TEST_F(FreeRideLong, AFareLeadsToOneOfEightStopsFarFromTheStand) {
    const taxiplace& stand = world.find("taxiplace").get<taxiplace>();
    std::set<std::string> names;
    for (const Object stop : stand.taksimaalit) {
        ASSERT_TRUE(stop);
        EXPECT_GT(distance(stop.position(), stand.object().position()), 200) << stop.name();
        names.insert(stop.name());
    }
    EXPECT_EQ(names.size(), stand.taksimaalit.size());
}

} // namespace
} // namespace kickstand
