/*
 * Turns the town into a race track: six named streets make a closed line, the side streets at its
 * junctions are walled off, and arrows, flags and a finish line go on top. buildTownLap fills in a
 * Track from the street plan, then has markOut dress the built town to match. markOut walks the
 * plan's junctions and hands closeStreet each arm that leaves the lap.
 */
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/town/town.h"
#include "content/worlds/town/town_plan.h"
#include "content/worlds/tracks/props/trackside.h"
#include "content/worlds/tracks/tracks.h"
#include "platform/core/scene.h"
#include "platform/world.h"

namespace kickstand {
namespace {

constexpr Vec3 kFinish{-85, 0, 110};
constexpr float kOnTheLap = 6; ///< Metres from its line.

bool isOnLap(const Track& track, Vec3 point) {
    return distance(track.line.nearest(point).position, point) < kOnTheLap;
}

/// Walls a side street off. One that lies straight ahead at a turn also shows which way to go.
void closeStreet(Scenery& scenery, const Track& track, const Junction& junction, const Station& mouth,
                 float width) {
    constexpr float kLookAlong = 25, kSignScale = 1.7f;
    // One metre past each side of the street: a street 8 wide gets a wall 10 long.
    const float half = width / 2 + 1;
    addConcreteWall(scenery, CentreLine({mouth.beside(-half), mouth.beside(half)}));

    const float here = track.line.nearest(junction.position).distance;
    const Station before = track.line.at(here - kLookAlong), after = track.line.at(here + kLookAlong);
    // Below 0.7, a difference of more than about 45 degrees, the street is not ahead of a rider 25
    // m short of the junction, so a hoarding is enough.
    if (dot(before.forward, mouth.forward) < 0.7f) {
        scenery.place(hoarding(int(here)), mouth.position + mouth.forward, mouth.heading());
        return;
    }
    // The lap turns right if its direction after the junction leans towards the right-hand side of
    // its direction before it.
    const Prop sign = bendSign(dot(after.forward, before.right) > 0);
    for (float across : {-3.8f, 0.0f, 3.8f})
        scenery.place(sign, mouth.beside(across) + mouth.forward, mouth.heading(), kSignScale);
}

void markOut(Scenery& scenery, const Track& track, const StreetPlan& plan) {
    constexpr float kCornerCut = 10, kUpTheStreet = 12;
    for (const Junction& junction : plan.junctions()) {
        // The line may pass beside a junction's middle, so up to 10 m away still counts as going
        // through it.
        if (distance(track.line.nearest(junction.position).position, junction.position) > kCornerCut)
            continue;
        // Tested 12 m up the street, because close to the junction every arm is near the line.
        for (const JunctionArm& arm : junction.arms)
            if (!isOnLap(track, arm.mouth.position + arm.mouth.forward * kUpTheStreet))
                closeStreet(scenery, track, junction, arm.mouth, plan.streets()[arm.street].style.width);
    }

    for (Station station : track.line.every(24)) {
        station.position.y += 0.01f; // over the street's own markings
        addArrow(scenery, station, 7, palette::signalOrange);
    }
    addFinishLine(scenery, track.at(0), track.width, palette::signalOrange);
    // Eight pairs, 8 m apart, from 20 m before the line to 36 m after it. The 4 m offset keeps
    // them off the line itself.
    for (int flag = -2; flag <= 5; ++flag)
        for (float side : {-1.0f, 1.0f})
            scenery.place(featherFlag(flag % 2 ? palette::trim : palette::signalOrange),
                          track.at(8 * float(flag) - 4).beside(side * (track.width / 2 + 1)), 90 * side);
}

} // namespace

Track buildTownLap(Scene& scene) {
    const auto plan = town::streetPlan(scene.world().assets());
    Track track{.line = plan->circuit({"Market Street", "Station Street", "School Street", "High Street",
                                       "Church Street", "Tower Street"}),
                .width = 9,
                .checkpoints = {0.38f, 0.8f}};
    // Has to be set before startBefore and markOut, which count their metres from it.
    track.finish = track.line.nearest(kFinish).distance;
    track.ride = {
        .spawnPoints = track.startBefore(26), .environment = town::kEvening, .sunAngles = town::kSunAngles};
    addScenery(buildTown(scene), "town lap", [&](Scenery& scenery) { markOut(scenery, track, *plan); });
    return track;
}

} // namespace kickstand
