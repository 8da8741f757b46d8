/*
 * Tests the endless road from its parts up to whole rides. The generator is first run on bare
 * marker tiles, where the names and heights of the laid tiles reveal its choices, and lane cars
 * and the moving gate get small worlds of their own. The later tests load the real scenes and let
 * an autopilot ride them, reading distance, traffic, records and clocks from the components on
 * gameScenario.
 */
#include "content/game_content.h"
#include "content/worlds/endless/endless_road.h"
#include "content/worlds/endless/road_cars.h"
#include "content/worlds/endless/road_tiles.h"
#include "drive/driver.h"
#include "modes/road/endless_run.h"
#include "modes/road/road_demos.h"
#include "modes/road/road_generator.h"
#include "modes/road/road_vehicles.h"
#include "platform/kit/mesh_kit.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "riding/bike_control.h"
#include "shared/keys.h"
#include "support/test_world.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace kickstand {
namespace {

/// Bare markers, 100 m long.
Template tile(std::string name, float rise = 0, float roll = 0) {
    // The captures are copies because the builder runs later, when the template is instantiated
    // and the arguments are gone. The end marker carries the rise and roll that the tile adds to
    // the road.
    return {name, [=](Object root) {
                root.addChild(kTileEnd, {0, rise, 100}).setLocalEulerAngles({0, 0, roll});
                root.addChild(kRightLane);
                root.addChild(kLeftLane);
            }};
}

/// A generator whose rider is always at the newest tile.
struct BareRoad : TestWorld {
    // Templates that a test supplied for the straight stay; curves are named "1" to "10" by their
    // index plus one, so the tests can compare names. All must be filled in before the component
    // is added with them.
    explicit BareRoad(RoadSettings settings) {
        if (!settings.roadPref_Straight)
            settings.roadPref_Straight = tile("road_straight");
        for (std::size_t i = 0; i < settings.roadPref_Curves.size(); ++i)
            settings.roadPref_Curves[i] = tile(joined(i + 1));
        settings.roadPref_Up = tile("up", 5);
        settings.roadPref_Down = tile("down", -5);
        settings.roadPref_LeanR = tile("lean right", 0, -4);
        settings.roadPref_LeanL = tile("lean left", 0, 4);
        road = create("gameScenario").add<roadGenerate>(settings);
        runSeconds(1.1f);
    }

    // Moving the rider onto the newest tile makes the generator lay another, and the wait ends as
    // soon as lastTile changes. The name is cut at the bracket, so "up(Clone)" becomes "up".
    std::string layNext() {
        const Object before = road->lastTile;
        rider.setPosition(before.position());
        EXPECT_TRUE(runUntil([&] { return road->lastTile != before; }, 5));
        return road->lastTile.name().substr(0, road->lastTile.name().find('('));
    }

    // As a member initializer this runs before the constructor's body, so the rider exists when
    // the generator is added. He starts far enough back that the road does not grow until layNext
    // moves him.
    Object rider = create("mopo", {0, 0, -80.5f});
    Ref<roadGenerate> road;
};

TEST(RoadGenerator, CurvatureChoosesTheKindsOfTile) {
    // Low curvature yields straights only, more of it mixes in the gentlest curve, and high values
    // leave just the last curves. The hills setting of 9 must not bring in any slope.
    const std::pair<int, std::set<std::string>> cases[] = {
        {9, {"road_straight"}},
        {14, {"road_straight", "1"}},
        {60, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {250, {"9", "10"}}};
    for (const auto& [curvature, expected] : cases) {
        BareRoad world({.roadHardess = curvature, .hillsPercentage = 9});
        EXPECT_TRUE(isNear(world.road->lastRoadTilePosition, {0, -0.5f, 100}))
            << "the rider is still too far off";
        std::set<std::string> laid;
        for (int i = 0; i < 150; ++i)
            laid.insert(world.layNext());
        // Comparing whole sets demands that each expected kind turns up within 150 tiles and that
        // no other does.
        EXPECT_EQ(laid, expected) << curvature;
    }
}

TEST(RoadGenerator, SlopesStayInTheirBandAndAreBare) {
    BareRoad world({.hillsCount = {tile("hill")},
                    .obstaclesCount = {tile("obstacle")},
                    .propsCount = {tile("prop")},
                    .hillsPercentage = 100,
                    .spoilers = 100,
                    .sideProps = 100,
                    .maxRoadHeight = 8});
    std::set<float> heights;
    for (int i = 0; i < 200; ++i) {
        const bool isFlat = world.layNext() == "road_straight";
        heights.insert(world.road->lastRoadTilePosition.y);
        for (const char* decoration : {"hill(Clone)", "obstacle(Clone)", "prop(Clone)"})
            EXPECT_EQ(bool(world.road->lastTile.tryChild(decoration)), isFlat);
    }
    // Slopes change the height by 5 from -0.5. At 4.5 the road is still under the limit of 8 and
    // may climb once more to 9.5, where it must stop; downwards it ends at -10.5 in the same way.
    EXPECT_EQ(heights, (std::set{-10.5f, -5.5f, -0.5f, 4.5f, 9.5f}));
}

TEST(RoadGenerator, ARolledTileIsFollowedByALeanTile) {
    for (const auto& [roll, lean] : {std::pair(6.0f, "lean right"), std::pair(-6.0f, "lean left")}) {
        BareRoad world({});
        // The matching lean tile rolls 4 degrees the other way, and one of them must be enough for
        // a straight to follow.
        world.road->lastTile.setEulerAngles({0, 0, roll});
        EXPECT_EQ(world.layNext(), lean);
        EXPECT_EQ(world.layNext(), "road_straight");
    }
}

TEST(LaneCar, FollowsItsLaneStopsAtTheEndAndGoesWhenTheRiderIsFar) {
    TestWorld world;
    world.create("ground").add<MeshCollider>(
        MeshColliderSettings{.mesh = std::make_shared<Mesh>(plane({900, 900}))});
    const Object rider = world.create("mopo", {0, 0, -20});
    // The lane bends away as x = z * z / 400, so its last marker lies at x 16, z 80, and a car
    // that merely drove straight on would miss the expected place.
    for (float z = 0; z <= 80; z += 10)
        world.create(kRightLane, {z * z / 400, 0, z});
    const Object car = world.scene().instantiate(laneCars()[0], {kUp * 2.0f});
    const Object lost = world.scene().instantiate(laneCars()[0], {{20, 2, 0}});
    // There are no markers for the left lane here, so this car finds nothing to follow and must
    // disappear.
    lost.get<vehicleScript>().nameWP_GO = kLeftLane;

    world.runSeconds(30);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(isNear(car.position(), {18, 0, 85}, 12));
    EXPECT_LT(length(car.get<Rigidbody>().velocity()), 0.1f);
    // The car waits near z 85, so this puts the rider some 225 away, beyond the 200 at which cars
    // are removed.
    rider.setPosition({0, 0, -140});
    world.runFrames(3);
    EXPECT_FALSE(car);
}

TEST(LeapfroggingGate, KeepsAheadOfAnyBikeAndOfTheNextOne) {
    TestWorld world;
    const Object gate = world.create("gate", {100, 0, 3});
    gate.addChild("post").add<tarkastuspiste>();
    gate.addChild("banner");
    const Object first = world.create("mopo", {150, 0, 0});
    world.runSeconds(1.1f);
    // A bike 50 past the gate does not move it yet; the next one, at 151, does.
    EXPECT_EQ(gate.position().x, 100);

    // The first bike is destroyed before the second appears, so the gate has to pick up a new
    // rider by itself.
    first.destroy();
    world.runFrames(2);
    world.create("mopo", {151, 0, 0});
    world.runFrames(2);
    EXPECT_TRUE(isNear(gate.position(), {1299, 0, 3}));
    EXPECT_FALSE(gate.child(1).activeSelf());
}

struct EndlessRoadLong : testing::Test {
    EndlessRoadLong() {
        player.run("pref mopo int 14\npref arvospeed int 150\npref arvoacc int 52\npref arvowheelie int 34\n"
                   "pref arvogrip int 82\npref maa int 7");
    }

    template <class T>
    T& scenario() {
        return world.find("gameScenario").get<T>();
    }

    // The world is declared before the driver, which refers to it, because members are built in
    // the order of declaration.
    TestWorld world{gameContent()};
    drive::Driver player{world};
};

TEST_F(EndlessRoadLong, TenKilometresAreRiddenWithALevelObjectCount) {
    player.run("scene 7\nwait 1.5");
    const Object bike = world.find("mopo");
    EXPECT_GT(dot(bike.forward(), kForward), 0.99f) << "along the road";
    const Vec3 onPad = world.find("start pad").inverseTransformPoint(bike.position());
    EXPECT_LT(std::abs(onPad.z), kTileLength / 2);
    EXPECT_NEAR(bike.position().y, kEndlessStart.y, 0.3f) << "standing on the pad";
    player.run("autopilot 40");

    // A car is laid at the far end of the newest tile, and goes once it is 200 behind or ahead of the rider,
    // so only a short tile lets it live.
    const auto laneCars = [&] {
        return std::ranges::count_if(world.scene().roots(),
                                     [](Object root) { return root.tryGet<vehicleScript>() != nullptr; });
    };
    // The baseline is taken after 40 s of riding, when the road has filled up, so later growth
    // means that old tiles or cars are being left behind.
    const std::size_t early = world.scene().objectCount();
    const distanceCounter& meter = scenario<distanceCounter>();
    std::ptrdiff_t mostCars = 0;
    // At most 60 legs of 10 s, so a ride that makes no headway fails at the distance check instead
    // of running forever.
    for (int leg = 0; leg < 60 && meter.passedDistance < 10'000; ++leg) {
        player.run("autopilot 10\nexpect bike:crashed == 0");
        EXPECT_LT(world.scene().objectCount(), early + 200);
        EXPECT_EQ(scenario<roadGenerate>().traffic == 100, meter.passedDistance > 5000);
        if (meter.passedDistance > 5000)
            mostCars = std::max(mostCars, laneCars());
    }
    EXPECT_GE(meter.passedDistance, 10'000);
    EXPECT_GE(mostCars, 2);
}

TEST_F(EndlessRoadLong, TheRecordIsTheDistanceAtAnyKindOfFallAndIsNeverLowered) {
    player.run("pref endlessrecord2a float 100\nscene 7\nwait 1.5\nautopilot 12");
    // Read just before the fall, as the restart begins a new count. The older record of 100 has to
    // be beaten for the check to hold.
    const int atFall = scenario<distanceCounter>().passedDistance;
    world.find("mopo").get<BikeControl>().kaataa();
    player.run("wait 3\ntap restart\nwait 1.5");
    EXPECT_EQ(world.prefs().getFloat(keys::endlessRecord), atFall);

    // A shorter second run, ended through the pause menu, must leave the better record in place.
    player.run("autopilot 5\ntap pause\ntap restart\nwait 0.5");
    EXPECT_EQ(world.prefs().getFloat(keys::endlessRecord), atFall);
}

TEST_F(EndlessRoadLong, WhoeverTurnsBackMeetsARockFallRatherThanTheEndOfTheRoad) {
    player.run("scene 7\nwait 1.5\nautopilot 30");
    const Object closure = world.find("rock fall behind");
    const Pose facingIt{closure.transformPoint({0, 0.2f, 60}), closure.rotation() * euler(0, 180, 0)};
    const Vec3 newestTile = scenario<roadGenerate>().lastTile.position();
    // Makes sure that the rider really is far behind the newest tile; otherwise the test would say
    // nothing about turning back.
    ASSERT_GT(distance(facingIt.position, newestTile), 150);
    // Stopping the body removes the speed it had in the other direction, so the throttle alone
    // drives it at the rocks.
    world.find("mopo").setPose(facingIt).get<Rigidbody>().stop();
    player.run("hold Accel\nuntil bike:crashed == 1 15");
    // The crash must happen on the road side of the closure, before the bike gets through it.
    EXPECT_GT(closure.inverseTransformPoint(world.find("mopo").position()).z, 5);
}

TEST_F(EndlessRoadLong, TheFreeRunsSlidersTakeOverTheRoadsSettings) {
    player.run("scene demo_curvatureControls\nwait 1.5");
    const roadGenerate& road = scenario<roadGenerate>();
    EXPECT_EQ(std::tuple(road.roadHardess, road.hillsPercentage, road.traffic, road.spoilers, road.sideProps),
              std::tuple(25, 5, 10, 0, 80));

    // A finger near the top of the traffic slider, which reads 100 at its top and 0 150 pixels lower.
    const Vec2 screen = world.screenSize();
    // The point is 15 pixels below the slider's top, so it reads 100 - 15 / 150 * 100 = 90. The
    // height is counted from the top in pixels and turned into a fraction from the bottom.
    const Vec2 onSlider{(screen.x / 1.2f + 5) / screen.x, 1 - (std::floor(screen.y / 8) + 15) / screen.y};
    player.run(fmt::format("drag {0} {1} {0} {1} 0.1", onSlider.x, onSlider.y));
    EXPECT_EQ(road.traffic, 90);
    EXPECT_EQ(world.find("gameScenario").get<onScreenConrols>().trafficSliderValue, 90);
}

TEST_F(EndlessRoadLong, TheTimedDemoEndsOnceAndRaisesDustOnlyOffTheRoad) {
    player.run("scene demo_countDown\nwait 0.5");
    const timerCountDown& clock = scenario<timerCountDown>();
    EXPECT_EQ(clock.clockText(), "00:60");
    player.run("autopilot 5");
    const ParticleSystem& dust = world.find("dust").get<ParticleSystem>();
    EXPECT_FALSE(dust.emitting);
    player.run("move player_vehicle 8 0 -100 0\nkey W down\nwait 1\nkey W up");
    EXPECT_TRUE(dust.emitting);
    EXPECT_GT(dust.rate, 1);

    for (int second = 0; second < 60 && !clock.endStatus; ++second)
        player.run("autopilot 1");
    EXPECT_EQ(clock.lostStatus, "WIN !");
    // Setting the clock to its last second after the end must not turn the win into a loss.
    scenario<timerCountDown>().countDownInSeconds = 1;
    player.run("wait 1");
    EXPECT_EQ(clock.lostStatus, "WIN !");
    player.run("until scene == 14 4.5");
}

} // namespace
} // namespace kickstand
