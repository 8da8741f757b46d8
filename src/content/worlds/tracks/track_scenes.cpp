/*
 * Builds the playable track scenes by joining a place to a way of playing it. Each scene gets a
 * Track from its place's builder, gives it to addRide for the ride and a looped route, and then
 * adds a time attack, a score lap or, in the jump park, no clock at all. The modes put their
 * triggers where the track's line, finish and checkpoint shares say, so the Track has to be
 * complete first. The lap components hold the running state, and the panels read it through
 * callbacks.
 */
#include "content/worlds/tracks/track_scenes.h"

#include "content/models/vehicles/ghost_bike.h"
#include "content/screens/ride/lap_panel.h"
#include "content/screens/ride/start_hint.h"
#include "content/wiring/ride/autopilot.h"
#include "content/worlds/kit/hidden_star.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/tracks/tracks.h"
#include "modes/laps/score_lap.h"
#include "modes/laps/time_attack.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/scenes.h"

namespace kickstand {
namespace {

// Numbered in order from 7, so a new entry in the middle would renumber those after it.
enum HiddenItem { OnTheCircuit = 7, InTheSandPit, InTheHarbour, OnTheAirstrip };

/// The numbers that the ghosts' keys begin with.
enum GhostKeys { TownGhost = 1, CircuitGhost = 6 };

/// A line still counts a rider who has run this far off the road.
constexpr float kRunOff = 9;
constexpr Color kCheckpointGreen = Color::hex(0x2fe06f);

Object addLineTrigger(Scene& scene, std::string_view name, const Track& track, const Station& station) {
    const Object line = scene.create(name).setPose(station.pose());
    // On a road 12 wide the box is 30 across. It is 14 high with its centre 5 up, so it reaches
    // from 2 below the line to 12 above and still meets a rider in mid-jump.
    line.add<BoxCollider>(BoxColliderSettings{
        .size = {track.width + 2 * kRunOff, 14, 1}, .centre = 5.0f * kUp, .trigger = true});
    return line;
}

Object addCheckpoint(Scene& scene, const Track& track, float shareOfLap) {
    // Counted from the finish, not from where the line's own points begin: a share of 0.35 on a
    // 1000 m lap lies 350 m after the finish.
    const Object checkpoint =
        addLineTrigger(scene, "checkpoint", track, track.at(shareOfLap * track.line.length()));
    return addScenery(checkpoint, joined("checkpoint ", int(track.width)), [&](Scenery& scenery) {
        scenery.place(arch(track.width + 2, kCheckpointGreen), Vec3());
    });
}

// The comparison is exact, so `none` has to be the very value that marks a missing record.
std::optional<float> unlessNone(float record, float none) {
    return record == none ? std::nullopt : std::optional(record);
}

void addTimeAttack(Scene& scene, const Track& track, GhostKeys ghostKeys) {
    for (float share : track.checkpoints)
        addCheckpoint(scene, track, share).add<checkpoints>();
    const Ref<timeattack> lap = addLineTrigger(scene, "maali", track, track.at(0)).add<timeattack>();
    lap->maa = ghostKeys;
    lap->ghostt = ghostBikeTemplate();
    // The callback holds its own copy of the Ref, so it can still be called after this function
    // has returned, and it reads the lap's values afresh each time.
    lap->timetext = addLapPanel(scene, 1, [lap] {
        return LapStanding{lap->running, lap->checkpoint, unlessNone(lap->record, timeattack::kNoRecord),
                           " S."};
    });
    addStartHint(scene, "Time attack",
                 "Ride through both green arches and back to the line.\nYour best lap returns as a ghost.");
}

// Serves both the drift and the wheelie scene and tells them apart by the scene's index, not by an
// argument. Unlike addTimeAttack it adds no start hint, so its callers add their own.
void addScoreLap(Scene& scene, const Track& track) {
    for (float share : track.checkpoints)
        addCheckpoint(scene, track, share);
    const Ref<driftmaali> lap = addLineTrigger(scene, "driftmaali", track, track.at(0)).add<driftmaali>();
    const bool isTimed = scene.world().sceneIndex() == SceneIndex::WheelieTrack;
    lap->timetext = addLapPanel(scene, isTimed ? 1 : 2, [lap, isTimed] {
        // A wheelie record is a time, with its own mark for none. A drift record is points,
        // rounded before the test, so 0.4 becomes 0 and counts as no record.
        return isTimed ? LapStanding{lap->running, lap->checkpoint,
                                     unlessNone(lap->record, driftmaali::kNoWheelieRecord), " S."}
                       : LapStanding{lap->running, lap->checkpoint, unlessNone(std::round(lap->record), 0)};
    });
}

/// `manner` is how every stretch of the route is ridden.
void addRide(Scene& scene, const Track& track, RoutePoint manner = {}) {
    buildRide(scene, track.ride);
    RouteSettings route{.looped = true};
    for (const Station& station : track.line.every(6)) {
        // Only the position changes from point to point; a speed limit or wheelie set in `manner`
        // carries over to each.
        manner.position = station.position;
        route.points.push_back(manner);
    }
    addRoute(scene, std::move(route));
}

void hide(HiddenItem item, Scene& scene, const Track& track) {
    addHiddenItem(scene.create("Hidden items"), item, track.hidingPlace);
}

void buildJumpParkScene(Scene& scene) {
    constexpr float kJumpingSpeed = 55;
    const Track track = buildSandPit(scene);
    addRide(scene, track, {.speedLimit = kJumpingSpeed});
    hide(InTheSandPit, scene, track);
    addStartHint(
        scene, "Jump park",
        "No clock here: pick a lane and fly. Motocross and\nmini bikes earn coins for backflips and rings.");
}

void buildCircuitScene(Scene& scene) {
    const Track track = buildCircuit(scene);
    addRide(scene, track);
    addTimeAttack(scene, track, CircuitGhost);
    hide(OnTheCircuit, scene, track);
}

} // namespace

void buildTracksScene(Scene& scene) {
    // Any value but JumpPark brings the circuit.
    if (scene.world().prefs().getInt(keys::ride) == RideSelector::JumpPark)
        buildJumpParkScene(scene);
    else
        buildCircuitScene(scene);
}

void buildDriftScene(Scene& scene) {
    const Track track = buildHarbour(scene);
    addRide(scene, track);
    addScoreLap(scene, track);
    hide(InTheHarbour, scene, track);
    addStartHint(
        scene, "Drift for points",
        "Hold Clutch and Gas, then let the Clutch go.\nWalls pay triple, and every second costs 10.");
}

void buildWheelieScene(Scene& scene) {
    const Track track = buildAirstrip(scene);
    addRide(scene, track, {.wheelie = true});
    addScoreLap(scene, track);
    hide(OnTheAirstrip, scene, track);
    addStartHint(
        scene, "One lap on one wheel",
        "With the front wheel down you can only crawl.\nStay on the Gas, and tap Wheelie to keep it up.");
}

// Hides no item, unlike the other scenes here: buildTownLap leaves the track's hidingPlace at its
// default.
void buildTownLapScene(Scene& scene) {
    const Track track = buildTownLap(scene);
    addRide(scene, track);
    addTimeAttack(scene, track, TownGhost);
}

} // namespace kickstand
