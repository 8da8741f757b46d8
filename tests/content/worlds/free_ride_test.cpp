/*
 * Loads the town for a free ride and checks what surrounds the rider: the map on the screen, the
 * traffic, the police and the taxi stops. The long tests share a fixture that sets the
 * preferences, loads the town and waits two seconds, so each begins with a ride under way. They
 * then place bike or police with the script's move, let time pass and read the state of the
 * objects.
 */
#include "content/game_content.h"
#include "drive/driver.h"
#include "modes/taxi.h"
#include "modes/traffic/police.h"
#include "platform/ui/image.h"
#include "riding/bike_control.h"
#include "shared/keys.h"
#include "shared/scenes.h"
#include "support/test_world.h"

#include <fmt/core.h>

#include <set>

namespace kickstand {
namespace {

// The map at the upper left leaves every pad free to tap, the gear pads of expert mode among them, in both
// layouts and throttles, on a screen as high as the canvas and on others.
TEST(FreeRide, TheMapCoversNoPad) {
    constexpr Vec2 kScreens[] = {{1280, 720}, {2340, 1080}, {1024, 768}};
    TestWorld world(gameContent());
    world.prefs().setInt(keys::expertMode, 1);
    world.prefs().setInt(keys::selectedModel, 1); // a bike with gears
    world.prefs().setInt(keys::ride, RideSelector::FreeRide);
    for (int layout : {0, 1})
        for (int slider : {0, 1}) {
            world.prefs().setInt(keys::buttonLayout, layout);
            world.prefs().setInt(keys::throttleIsSlider, slider);
            world.loadScene("town");
            world.runSeconds(0.5f); // the layout and the throttle are applied a moment after the start
            ASSERT_TRUE(world.tryFind("gear down"));
            // Proves that the throttle setting took effect; otherwise both passes could test the
            // same pads.
            ASSERT_EQ(bool(world.tryFind("gasslider")), slider == 1);
            for (const Vec2& screen : kScreens) {
                world.setScreenSize(screen);
                world.runFrames(1);
                const Rect map = world.find("map").get<RawImage>().screenRect();
                for (const char* pad : {"gear down", "gear up", "Leanforward", "Leanback", "clutch", "Brake",
                                        "gasslider", "full throttle"}) {
                    const Object object = world.tryFind(pad); // only the throttle in use is there
                    if (!object)
                        continue;
                    const Rect rect = object.get<Image>().screenRect();
                    // Two rectangles overlap only if their spans overlap on both axes. The strict
                    // comparisons let a pad touch the map's edge.
                    EXPECT_FALSE(map.x < rect.x + rect.width && rect.x < map.x + map.width &&
                                 map.y < rect.y + rect.height && rect.y < map.y + map.height)
                        << pad << " under the map in layout " << layout << (slider ? " with the slider" : "")
                        << fmt::format(" at {}x{}", screen.x, screen.y);
                }
            }
        }
}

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
    // The bike stands in the lane for 90 seconds, and the next line allows it to have been pushed
    // no more than half a metre.
    player.run("move mopo -400 0.6 -2.4 90\n wait 90");
    EXPECT_TRUE(isNear(bike().object().position(), {-400, 0, -2.4f}, 0.5f));
    player.run("move mopo -245 0.6 -9 90\n wait 100");

    const std::vector<Object> cars = world.scene().findTagged("car");
    std::vector<float> driven(cars.size());
    std::vector<Vec3> places(cars.size());
    // The world advances after each sample, which gives 41 samples and 40 intervals of a second.
    for (int second = 0; second <= 40; ++second, world.runSeconds(1))
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const Vec3 before = std::exchange(places[i], cars[i].position());
            // The first sample only fills places, which starts out as zeros; counting it would add
            // each car's distance from the origin.
            driven[i] += second > 0 ? distance(before, places[i]) : 0;
        }
    for (std::size_t i = 0; i < cars.size(); ++i)
        EXPECT_GT(driven[i], 100) << cars[i].name();
}

TEST_F(FreeRideLong, ThePoliceAreOutOfSightOfTheLongStraightAtFirstAndThenPatrolTheTown) {
    // runUntil() tells whether the condition came true in time, so false means that the police
    // stayed at z 306 or beyond for all 28 seconds.
    EXPECT_FALSE(world.runUntil([&] { return police().object().position().z < 306; }, 28));
    for (int leg = 0; leg < 3; ++leg) {
        // The target is copied before the wait, so that a change of kohde can be told from it;
        // each of the three legs has 120 seconds for that.
        const Object target = police().kohde;
        EXPECT_TRUE(world.runUntil([&] { return police().kohde != target; }, 120)) << target.name();
    }
}

TEST_F(FreeRideLong, AMopedThatKeepsGoingIsNotCaught) {
    // The police car is put where the bike set off five seconds earlier, so the rider has a head
    // start. The throttle stays held for the rest of the test.
    player.run("move mopo -440 0.6 0 90\n hold Accel\n wait 5\n move policecar -440 0 0 90");
    bike().Wheelie = 2;
    police().checkifgo();
    // Without a chase the distance would grow anyway and the checks below would pass for nothing.
    ASSERT_TRUE(police().onkokohdetta);
    player.run("wait 5");
    // The lead is taken five seconds into the chase, and in the next 25 it has to grow by more
    // than 100.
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
    // The set drops repeated names, so equal sizes mean that all stops are different.
    EXPECT_EQ(names.size(), stand.taksimaalit.size());
}

} // namespace
} // namespace kickstand
