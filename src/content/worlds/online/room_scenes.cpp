/*
 * Builds the rides that a room can load. Each builder makes its world first, then calls
 * `buildRide` for the camera, bikes and screen, and only then adds the room's own pieces, which
 * look up by name what `buildRide` created. `addRoomScenes` registers the builders under their
 * scene numbers and names, so nothing is built until a scene is asked for.
 */
#include "content/worlds/online/room_scenes.h"

#include "content/worlds/free_ride/sections.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/online/room_parts.h"
#include "content/worlds/ride_scene.h"
#include "content/worlds/town/town.h"
#include "content/worlds/town/town_people.h"
#include "content/worlds/town/town_plan.h"
#include "content/worlds/tracks/tracks.h"
#include "platform/core/content.h"
#include "platform/core/scene.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/room_state.h"
#include "platform/world.h"

namespace kickstand {
namespace {

// The shared target's six places, and where the tractor parks: all where the riders pass early on.
constexpr Vec3 kTownTargets[] = {{-300, 0, -5}, {-245, 0, 112}, {5, 0, 112},
                                 {-100, 0, -4}, {5, 0, 192},    {218, 0, 4}};
// The height of 0 is a placeholder, as with the targets: `onTheGround` replaces it.
constexpr Vec3 kTractorPark{-262, 0, 40}; ///< In the car park by the long straight.

/// The grid's first place, on the right of the road, so that the two rows of four fill it.
constexpr float kGridSide = 3;
// Six metres behind the start lights, which stand 20 m before the line.
constexpr float kGridBeforeLine = 26;

Vec3 onTheGround(Scene& scene, Vec3 place) {
    // Only the place on the map counts; the height passed in is dropped for that of the town's
    // ground.
    return town::land(scene.world().assets())->at(onMap(place));
}

void buildTownRoom(Scene& scene) {
    town::addPeople(buildTown(scene));
    buildRide(
        scene,
        {.spawnPoints = town::kSpawnPoints, .environment = town::kEvening, .sunAngles = town::kSunAngles});
    free_ride::addPolice(scene).add<NetworkView>(kFirstOwnersView);
    // Takes the number after the police's, as two views must not share one.
    addTractor(scene, onTheGround(scene, kTractorPark)).add<NetworkView>(kFirstOwnersView + 1);

    std::vector<Vec3> places;
    for (Vec3 place : kTownTargets)
        places.push_back(onTheGround(scene, place));
    addSharedTarget(scene, places);
    addRoomScreen(scene);
}

void buildTownLapRoom(Scene& scene) {
    const Track track = buildTownLap(scene);
    buildRide(scene, track.ride);
    std::vector<Vec3> places;
    // Fractions of the lap, giving the six places the target needs. On a lap of 1000 m the first
    // is at 100 m and the last at 850 m.
    for (float share : {0.1f, 0.25f, 0.4f, 0.55f, 0.7f, 0.85f})
        places.push_back(track.at(share * track.line.length()).position);
    addSharedTarget(scene, places);
    addLapLine(scene, track);
    addRoomScreen(scene);
}

void buildCircuitRoom(Scene& scene) {
    const Track track = buildCircuit(scene);
    buildRide(scene, track.ride);
    // Moves the place that `buildRide` had put at the first spawn point, so it has to come
    // afterwards. The numbered spawn points stay where they were.
    scene.find("spawnplace").setPosition(track.at(-kGridBeforeLine).beside(kGridSide, 0.04f));
    addLapLine(scene, track);
    addStartLightsPlace(scene, track);
    addRoomScreen(scene);
    // Comes after the room's screen, whose "GameManager" the button calls.
    addStartButton(scene);
}

void buildJumpParkRoom(Scene& scene) {
    const Track track = buildSandPit(scene);
    buildRide(scene, track.ride);
    addRoomScreen(scene);
}

void buildHarbourRoom(Scene& scene) {
    const Track track = buildHarbour(scene);
    buildRide(scene, track.ride);
    addLapLine(scene, track);
    addRoomScreen(scene);
}

} // namespace

void addRoomScenes(Content& content) {
    content.addScene(5, "touchonline", buildTownRoom);
    content.addScene(12, "touchonline2", buildCircuitRoom);
    content.addScene(9, "touchonline3", buildJumpParkRoom);
    content.addScene(11, "touchonline4", buildTownLapRoom);
    content.addScene(8, "touchonline5", buildHarbourRoom);
    // The circuit's scene holds only the place for the lights; the lights themselves come from
    // this template.
    content.addTemplate(startLightsTemplate());
}

} // namespace kickstand
