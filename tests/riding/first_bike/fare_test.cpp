/*
 * Drives one taxi fare through scripted controls and checks that the fare is still paid, and the
 * passenger's weight taken off the bike, when the passenger was detached on the way.
 */
#include "content/game_content.h"
#include "drive/driver.h"
#include "riding/bike_control.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

TEST(Fare, APassengerWhoFellOffIsPaidForAndTheBikeRidesLightAgain) {
    TestWorld world{gameContent()};
    drive::Driver player{world};
    player.run("pref mopo int 1\n pref arvospeed int 60\n pref arvoacc int 25\n pref arvogrip int 90\n"
               "pref maa int 999\n scene town\n wait 2");
    const BikeControl& bike = world.find("mopo").get<BikeControl>();
    // Read before the passenger gets on, because the pickup changes these fields on the same
    // component and the last checks want exactly these values back.
    const int wheelie = bike.wheeliearvo, grip = bike.grip;

    player.run(
        "move mopo -316 0.6 -4.5 90\n hold Accel\n until x:mopo > -306 5\n release Accel\n hold Brake\n"
        "until exists:kyytilainen == 1 5\n release Brake");
    EXPECT_GT(bike.grip, grip) << "the weight on the back";
    world.find("kyytilainen").setParent({}); // thrown off on the way, where the ride goes on

    player.run("pref coins int 0\n move mopo to taxigoal\n until pref:coins == 5000 2\n wait 1\n"
               "expect pref:coins == 5000\n expect exists:kyytilainen == 0");
    EXPECT_EQ(bike.wheeliearvo, wheelie);
    EXPECT_EQ(bike.grip, grip);
    EXPECT_FALSE(bike.kyydissa);
}

} // namespace
} // namespace kickstand
