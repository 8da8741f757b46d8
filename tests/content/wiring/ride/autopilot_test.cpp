/*
 * Lets the autopilot ride routes on a proving ground. One test steers frame by frame and measures
 * distance and deviation itself; the other leaves the ride to a script and checks it on the way
 * and at the stop. Both add the route after start(), to the scene of the ride.
 */
#include "content/wiring/ride/autopilot.h"

#include "shared/keys.h"
#include "support/proving_ground.h"

namespace kickstand {
namespace {

TEST(AutopilotLong, KeepsToTheStreetsOfABlockOnAnyBike) {
    ProvingGround ground;
    for (int model : {0, 1, 14, 15, 23, 25}) {
        SCOPED_TRACE(model);
        ground.choose(model);
        ground.start();
        addRoute(ground.scene(),
                 {.points = {{{-50, 0, 0}}, {{300, 0, 0}}, {{300, 0, 80}}, {{-50, 0, 80}}}, .looped = true});
        Autopilot pilot(ground);
        float furthestOff = 0, travelled = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            pilot.steer();
            ground.runFrames(1);
            const Vec3 at = ground.bike().object().position();
            // The block is centred on (125, 40) with half sizes 175 and 40. The larger difference
            // is 0 on its outline, positive outside and negative inside, hence the outer abs: x
            // 310, z 40 gives max(10, -40), so 10 off.
            furthestOff = std::max(furthestOff,
                                   std::abs(std::max(std::abs(at.x - 125) - 175, std::abs(at.z - 40) - 40)));
            travelled += ground.bike().speed / kSpeedScale * kFrameTime;
        }
        EXPECT_LT(furthestOff, 4);
        // One lap is 2 * (350 + 80) = 860.
        EXPECT_GT(travelled, 860); // a lap
    }
}

TEST(Autopilot, WheeliesWhereItIsToldKeepsToLimitsAndStopsAtTheEnd) {
    ProvingGround ground;
    ground.choose(14);
    ground.start();
    addRoute(ground.scene(), {.points = {{.position = {0, 0, 0}},
                                         {.position = {60, 0, 0}, .wheelie = true},
                                         {.position = {300, 0, 0}, .speedLimit = 30},
                                         {.position = {400, 0, 20}}}});
    ground.play("autopilot 19\nexpect x:mopo > 305\nexpect bike:speed < 35\nexpect pref:myrecord > "
                "100\nautopilot 12");
    EXPECT_LT(ground.bike().speed, 1);
    EXPECT_TRUE(isNear(ground.bike().object().position(), {400, 0, 20}, 4));
}

} // namespace
} // namespace kickstand
