/*
 * Lays out the endless road: a fixed start, and a generator that goes on from its end.
 * buildEndlessRoad marks the start's stretches for removal, fills the settings with cars, tiles
 * and roadside, moves them into the generator, and adds the distance meter, the keeper of the
 * road's ends and the mist. buildEndlessScene wraps this in a full ride; buildRide has to come
 * first there, because the camera, the scenario and the screen are then looked up by name.
 */
#include "content/worlds/endless/endless_road.h"

#include "content/screens/online/online_screens.h"
#include "content/screens/ride/start_hint.h"
#include "content/screens/widgets.h"
#include "content/wiring/ride/autopilot.h"
#include "content/wiring/world/road_keeper.h"
#include "content/worlds/endless/road_cars.h"
#include "content/worlds/endless/road_tiles.h"
#include "content/worlds/endless/roadside.h"
#include "content/worlds/endless/season.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/ride_scene.h"
#include "modes/road/endless_run.h"
#include "modes/road/road_generator.h"
#include "platform/core/scene.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr float kRoadHeight = -0.5f;

/// The road is laid at least 190 m ahead, which is a little less as the crow flies.
constexpr float kSight = 168;

constexpr int kHighestRoad = 10;
constexpr float kBelowTheLowestRoad = -45;
constexpr float kCruisingSpeed = 75;

void addStartLine(Scenery& scenery, const Season& season) {
    const Station line{.position = kForward * 8.0f};
    addChequeredLine(scenery, line, kFellRoadWidth);
    // The start lies still and faces +z, so its shadows can follow the season's sun, unlike those
    // of the tiles.
    scenery.paintShadows(season.sunAngles);
    scenery.place(gate({.width = kFellRoadWidth + 3, .text = "ENDLESS ROAD"}), kForward * 26.0f);
    scenery.place(season.dressed(shed({6, 2.6f, 4})), {-10.5f, 0, 16}, -90);
    scenery.place(season.dressed(parkedCar(CarKind::Estate, kCarPaints[1])), {8.5f, 0, 14}, 20);
    scenery.place(flagpole(), {-7.5f, 0, 22});
}

void addMeter(Object scenario, Object screen) {
    const Object board = addAnchored(screen, "distance board", edge::top, {0, -48});
    addShape(board, "back", {}, {.size = {272, 72}, .color = theme::glass, .radius = theme::panelRadius});
    distanceCounter& meter = scenario.add<distanceCounter>();
    meter.gamescenario = scenario;
    meter.distancetext = addLabel(board, "distancetext", "Distance: 0", {0, 10},
                                  {.style = {Font::Heading, 34}, .size = {248, 40}})
                             .object();
    meter.distancetext2record =
        addLabel(board, "distancetext2record", "", {0, -20}, {.style = {Font::Bold, 16, theme::gold}})
            .object();
}

} // namespace

Object buildEndlessStart(Scene& scene, const Season& season) {
    const Object start = scene.create("road start", kUp * kRoadHeight);
    // The pad runs from two tile lengths back to one, and the approach from there to z = 0, where
    // the first tile begins.
    addValley(start.addChild("start pad", kForward * (-2 * kTileLength)), season, {"road_straight"});
    addValley(start.addChild("approach", kForward * -kTileLength), season,
              {.name = "road_approach", .tarn = 1});
    // The line hangs from the pad and not from the start itself, because buildEndlessRoad takes
    // each child of the start for a stretch of road.
    addScenery(start.child("start pad").addChild("start line").setPosition({0, kRoadHeight, kEndlessStart.z}),
               joined(season.name, " start line"), [&](Scenery& scenery) { addStartLine(scenery, season); });
    return start;
}

roadGenerate& buildEndlessRoad(Object scenario, const Season& season, Object screen) {
    Scene& scene = scenario.world().scene();
    // The tiles get this component in tileOf. The stretches of the start come straight from
    // addValley, so they get it here.
    for (Object stretch : buildEndlessStart(scene, season).children())
        stretch.add<roadDestruction>();

    RoadSettings road{.trafficCount = laneCars(),
                      .roadHardess = 45,
                      .hillsPercentage = 40,
                      .traffic = 55,
                      .spoilers = 25,
                      .sideProps = 85,
                      .maxRoadHeight = kHighestRoad};
    // Tiles and roadside have to be filled in before `road` is moved from; later changes go to the
    // generator.
    setRoadTiles(road, season);
    setRoadside(road, season);
    roadGenerate& generator = scenario.add<roadGenerate>(std::move(road));
    addMeter(scenario, screen);

    RoadKeeper& keeper = scene.create("road keeper").add<RoadKeeper>();
    keeper.generator = generator;
    keeper.speedLimit = kCruisingSpeed;
    // The route leads from the start to the origin, where the first tile begins, and `room` stays
    // 1 m short of the road's edge.
    keeper.route = addRoute(scene, {.points = {{kEndlessStart}, {}}, .room = kFellRoadWidth / 2 - 1});
    keeper.closureBehind = addRockFall(scene.create("rock fall behind"), season);
    // The fall behind stands from the beginning, while this one waits inactive.
    keeper.closureAhead = addRockFall(scene.create("rock fall ahead"), season).setActive(false);
    scene.find("Main Camera").add<Mist>(kSight);
    return generator;
}

void buildEndlessScene(Scene& scene) {
    buildRide(scene, {.spawnPoints = {kEndlessStart, kEndlessStart, kEndlessStart},
                      .environment = kAutumn.environment,
                      .sunAngles = kAutumn.sunAngles,
                      .sunColor = kAutumn.sunColor,
                      .resetHeight = kBelowTheLowestRoad});
    // The road sets out along +z, so the angles the camera had from the ride are cleared.
    scene.find("Main Camera").setEulerAngles({});
    scene.create("starter").add<StartAlongRoad>();
    buildEndlessRoad(scene.find("gameScenario"), kAutumn, scene.find("riding"));
    addStartHint(scene, "Endless road", "Ride as far as you can. One crash ends the run.");
    addEndlessRanking(scene);
}

} // namespace kickstand
