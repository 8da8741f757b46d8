/*
 * Tests police cars, their light bar, the reward for passing a car on one wheel, and traffic that
 * is placed relative to the bike. The police and reward tests need a real bike from the proving
 * ground, while the others use an empty world where a plain object named mopo stands in for it.
 * Several checks build on the state left by the one before, so their order matters.
 */
#include "content/models/vehicles/police_car.h"
#include "content/models/vehicles/traffic_car.h"
#include "modes/traffic/cars.h"
#include "modes/traffic/police.h"
#include "platform/animation/animator.h"
#include "platform/navigation/navigation.h"
#include "platform/render/light.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

namespace kickstand {
namespace {

TEST(Police, ChaseOnlyALawbreakerInSightAndGiveUpWhenHeIsGone) {
    ProvingGround ground;
    ground.start();
    ground.navigation().setGround({.name = "yard", .settings = {.area = {-30, -30, 60, 60}}});
    for (int number = 1; number <= 3; ++number)
        ground.create(joined("policeplace", number));
    policecar& police = addPoliceCar(ground.create("policecar", {0, 0, 10}));
    ground.runFrames(1);

    const auto chases = [&](float speed, float wheelie, float away) {
        // The car stands at z 10 too, so the distance between them is simply the x given here. No
        // frame runs between calls, which keeps the car in place.
        ground.bike().object().setPosition({away, 0, 10});
        ground.bike().speed = speed;
        ground.bike().Wheelie = wheelie;
        police.checkifgo();
        return police.onkokohdetta;
    };
    // Both limits are exclusive: speed 90 and wheelie 1 are still lawful.
    EXPECT_FALSE(chases(90, 1, 100));
    EXPECT_FALSE(chases(200, 40, 301));
    EXPECT_TRUE(chases(90.01f, 0, 299));
    // Riding lawfully does not end a chase that is already on; getting further than about 300 away
    // does, as the next call shows.
    EXPECT_TRUE(chases(0, 0, 299));
    EXPECT_FALSE(chases(0, 0, 301));
    EXPECT_TRUE(chases(0, 1.1f, 100));

    ground.find("mopo").destroy();
    ground.create("mopo"); // a bike of another kind
    ground.runSeconds(6);
    EXPECT_FALSE(police.onkokohdetta);
}

TEST(Police, TheLightBarFlashesTwiceRedAndTwiceBlue) {
    TestWorld world;
    PoliceLights& bar = world.create("bar").add<PoliceLights>();
    bar.RedLights = {world.create("red").add<Light>()};
    bar.BlueLights = {world.create("blue").add<Light>()};
    std::string pattern;
    for (int step = 0; step < 13; ++step) {
        // lightNum runs from 1 to 12 and wraps, so step 12 expects 1 again. Each change has to
        // come within 0.1 s.
        ASSERT_TRUE(world.runUntil([&] { return bar.lightNum == step % 12 + 1; }, 0.1f));
        pattern += bar.RedLights[0]->enabled() ? 'R' : bar.BlueLights[0]->enabled() ? 'B' : '.';
    }
    // Two red and two blue flashes with a dark step after each, four more dark steps, and then the
    // round begins again.
    EXPECT_EQ(pattern, "R.R.B.B.....R");
}

TEST(Traffic, AWheeliePastACarPaysOnce) {
    ProvingGround ground;
    ground.choose(5);
    ground.start();
    ground.play("hold Accel\n wait 2\n hold Leanback\n until bike:wheelie > 25 3");
    addTrafficCar(
        ground.create("car", ground.bike().object().position() + Vec3(3, 0, 2)).setEulerAngles({0, 90, 0}),
        {});
    const int before = ground.prefs().getInt(keys::coins);
    ground.runSeconds(0.25f);
    // A second payment for the same car would make this 400.
    EXPECT_EQ(ground.prefs().getInt(keys::coins) - before, 200);
    EXPECT_FALSE(ground.bike().crash);
}

TEST(Traffic, CarsFollowTheBikeThatARestartBrings) {
    TestWorld world;
    const Object first = world.create("mopo");
    const Object ahead = world.create("ahead"), behind = world.create("behind"),
                 animated = world.create("animated");
    ahead.add<car>();
    addCarModel(behind.addChild("model"), {});
    behind.add<car2>();
    addCarModel(animated, {});
    animated.add<Animator>(AnimatorSettings{});
    animated.add<animcar>();
    world.runSeconds(4);
    EXPECT_NEAR(ahead.position().x, 75, 1);
    EXPECT_NEAR(behind.position().x, -20, 1);
    EXPECT_TRUE(animated.get<Animator>().enabled());

    first.destroy();
    world.runSeconds(1.1f);
    const Object second = world.create("mopo", {1000, 0, 0});
    world.runFrames(1);
    // The car is placed 350 ahead of the new bike: 1000 + 350.
    EXPECT_NEAR(ahead.position().x, 1350, 1);
    second.setPosition({-1000, 0, 0});
    world.runSeconds(3);
    // About 390 behind the bike at -1000, with a wide margin for where the car is by the end of
    // the three seconds.
    EXPECT_NEAR(behind.position().x, -1390, 25);
    // The animated car stayed at the origin, now 1000 from the bike, and its animator is switched
    // off. It was on while the bike was beside it.
    EXPECT_FALSE(animated.get<Animator>().enabled());
}

TEST(Traffic, IsThinnedUnlessThePlayerWantsItDense) {
    for (int dense : {0, 1}) {
        TestWorld world;
        world.prefs().setInt(keys::denseTraffic, dense);
        for (int number = 1; number <= 30; ++number)
            world.create(joined("poista", number)).setTag("car");
        world.create("switch").add<autonpoistaja>();
        world.runFrames(1);
        EXPECT_EQ(world.scene().findTagged("car").size(), dense ? 30u : 1u);
    }
}

} // namespace
} // namespace kickstand
