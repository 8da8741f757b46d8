/*
 * Builds the ride for one challenge from its plan: land, road and obstacles first, then the
 * player's ride, the player's route, the goal and the rival. Everything on the road is placed by
 * metres along one shared CentreLine and metres across it, positive in the player's half and
 * negative in the rival's. Lava spans both halves, while barriers, ramps and stop boxes are built
 * once for each. A box length above zero means stopping in a box instead of crossing a flag, and
 * it decides the gate, the trigger and where both riders' lines end.
 */
#include "content/worlds/challenges/challenge_scene.h"

#include "content/screens/ride/start_hint.h"
#include "content/wiring/ride/autopilot.h"
#include "content/worlds/challenges/challenge_looks.h"
#include "content/worlds/challenges/challenge_plan.h"
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/ride_scene.h"
#include "content/worlds/tracks/props/trackside.h"
#include "modes/challenge.h"
#include "modes/countdowns.h"
#include "modes/opponent.h"
#include "platform/core/scene.h"
#include "platform/kit/texture_kit.h"
#include "platform/physics/collider.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr float kSpawnAt = 4; ///< Metres along the course.
constexpr float kStartLine = 12;
constexpr float kLandMargin = 260;
constexpr float kHalf = course::kRoadWidth / 2;
constexpr float kJumpLimit = 60;    ///< On the way to a ramp, as the speedometer shows it.
constexpr float kRivalWheelie = 22; ///< Degrees.
constexpr Color kLavaDark = Color::hex(0xc2200c), kLavaBright = Color::hex(0xffc02a);

// Two corners make a plain straight, for which the plan leaves bendRadius at 0. More corners need
// the radius, as on the hairpin page.
CentreLine courseOf(const ChallengePlan& plan) {
    return plan.corners.size() == 2 ? CentreLine(plan.corners)
                                    : CentreLine::withBends(plan.corners, plan.bendRadius);
}

Rect landAround(const CentreLine& course) {
    // The bounds start inside out, so that the first station replaces both. The margin counts
    // twice in the size because the origin has already moved out by one: 240 m of straight road
    // gives land 760 m long.
    Vec2 low(1e9f), high(-1e9f);
    for (const Station& station : course.stations(20)) {
        low = glm::min(low, onMap(station.position));
        high = glm::max(high, onMap(station.position));
    }
    return {low.x - kLandMargin, low.y - kLandMargin, high.x - low.x + 2 * kLandMargin,
            high.y - low.y + 2 * kLandMargin};
}

/// A station with its position moved across the road.
Station besideAt(const CentreLine& course, float along, float across) {
    Station station = course.at(along);
    station.position = station.beside(across);
    return station;
}

/// The ramps' height above the road, as the rival rides it.
float rideHeight(const ChallengePlan& plan, float along) {
    constexpr float kFlightRise = 1.6f;
    constexpr float kLandsDown = 3; ///< Metres down the landing ramp.
    float height = 0;
    for (float lip : plan.kickers) {
        // The rival touches down 3 m into the landing ramp, not at its top edge. For a lip at 80
        // with a 5 m pit, the flight runs from 80 to 88.
        const float up = along - (lip - course::kKickerRun), landing = lip + plan.gap + kLandsDown;
        if (up > 0 && along <= lip)
            height = course::kKickerHeight * up / course::kKickerRun;
        else if (along > lip && along < landing) {
            const float share = (along - lip) / (landing - lip);
            // The height of the landing ramp 3 m down it, 1.4 * 5/8 = 0.875. Ending the flight
            // there joins it to the ramp branch below without a jump.
            const float end = course::kKickerHeight * (1 - kLandsDown / course::kKickerRun);
            // A straight line from lip to landing plus an arch that is 0 at both ends and 1.6 m in
            // the middle. Halfway the rival is at 1.1375 + 1.6, about 2.74 m.
            height = lerp(course::kKickerHeight, end, share) + 4 * kFlightRise * share * (1 - share);
        } else if (along >= landing && along < lip + plan.gap + course::kKickerRun)
            height = course::kKickerHeight * (1 - (along - lip - plan.gap) / course::kKickerRun);
    }
    return height;
}

Prop lavaPool(float width, float length) {
    Prop pool;
    pool.glow = box({width, 0.06f, length}).paintBy([](const Vertex& vertex) {
        const Vec2 place = onMap(vertex.position);
        return lerp(kLavaDark, kLavaBright, smoothStep(0.35f, 0.8f, fractalNoise(place / 2.5f, 3, 11)));
    });
    return pool;
}

void addLava(Scenery& scenery, const CentreLine& course, float from, float to) {
    // The pool is one straight box turned to the heading at its middle, so it fits straight road
    // and would not follow a bend. The plans that have lava or ramps also have straight courses.
    const Station middle = course.at((from + to) / 2);
    scenery.place(lavaPool(course::kRoadWidth + 1, to - from), middle.position + kUp * 0.01f,
                  middle.heading());
    // The solid is 2 m wider than the visible pool and carries the name "lava". It is placed apart
    // from the glowing mesh, so a change of length has to reach both.
    scenery.addSolid(box({course::kRoadWidth + 3, 0.1f, to - from}).move(kUp * 0.01f).place(middle.pose()),
                     "lava");
}

/// Red and white boards between two distances from the road's middle.
Prop barrier(float width, Color accent) {
    constexpr float kHeight = 1.1f, kDepth = 0.5f, kBoard = 1;
    Prop prop;
    // The width is shared out among whole boards, so none is cut short: 3.1 m becomes three boards
    // of about 1.03 m. The max keeps one board for widths that round to 0.
    const int boards = std::max(1, int(std::round(width / kBoard)));
    for (int board = 0; board < boards; ++board) {
        const float middle = (float(board) + 0.5f) * width / float(boards) - width / 2;
        prop.body.add(standingBox({width / float(boards), kHeight, kDepth}, {middle, 0, 0},
                                  board % 2 ? palette::trim : accent));
    }
    // One block covers the full width, so the number of boards has no effect on what a bike hits.
    prop.block({width, kHeight, kDepth});
    return prop;
}

void addChicanes(Scenery& scenery, const ChallengePlan& plan, const CentreLine& course, Color accent) {
    constexpr float kInner = 0.3f, kOuter = kHalf - 0.2f;
    for (const Chicane& chicane : plan.chicanes)
        for (float side : {1.0f, -1.0f}) {
            // The gap is measured in the player's half, and side mirrors the result for the rival,
            // whose line uses the same plan with its sign turned.
            const float gapFrom = chicane.across - plan.chicaneGap / 2,
                        gapTo = chicane.across + plan.chicaneGap / 2;
            for (const auto& [from, to] : {std::pair(kInner, gapFrom), std::pair(gapTo, kOuter)}) {
                // Drops slivers, and also pieces whose end lies before their start, which happens
                // when a wide gap reaches past the edge of the half. A gap of 4.6 m around 1.4
                // runs from -0.9 to 3.7, so the inner piece goes and the outer one fills 3.7 to
                // 6.8.
                if (to - from < 0.4f)
                    continue;
                const Station station = besideAt(course, chicane.along, side * (from + to) / 2);
                scenery.place(barrier(to - from, accent), station.position, station.heading());
            }
        }
}

void addKickers(Scenery& scenery, const ChallengePlan& plan, const CentreLine& course, Color accent) {
    const RampStyle style{
        .width = kHalf - 0.6f, .height = course::kKickerHeight, .run = course::kKickerRun, .sides = accent};
    for (float lip : plan.kickers) {
        addLava(scenery, course, lip, lip + plan.gap);
        for (float side : {1.0f, -1.0f}) {
            // Ramps are placed by the middle of their run. For a lip at 80 and a 5 m pit, the way
            // up is centred on 76, the lava fills 80 to 85, and the way down is centred on 89,
            // turned round so that its high end meets the pit.
            const Station up = besideAt(course, lip - course::kKickerRun / 2, side * kHalf / 2);
            scenery.place(ramp(style), up.position, up.heading());
            const Station down = besideAt(course, lip + plan.gap + course::kKickerRun / 2, side * kHalf / 2);
            scenery.place(ramp(style), down.position, down.heading() + 180);
        }
    }
}

void addStopBox(Scenery& scenery, const ChallengePlan& plan, const CentreLine& course, Color accent) {
    constexpr float kLine = 0.4f;
    for (float side : {1.0f, -1.0f}) {
        for (float end : {-0.5f, 0.5f})
            addPatch(scenery, besideAt(course, plan.flag + end * plan.box, side * kHalf / 2),
                     {kHalf - 0.6f, kLine}, accent);
        for (float edge : {0.3f, kHalf - 0.3f})
            addPatch(scenery, besideAt(course, plan.flag, side * edge), {kLine, plan.box}, accent);
        // The fill is smaller than the frame on all sides, which leaves 0.2 m of road between it
        // and the lines, so the patches do not overlap.
        addPatch(scenery, besideAt(course, plan.flag, side * kHalf / 2), {kHalf - 1.4f, plan.box - 0.8f},
                 lerp(palette::asphalt, accent, 0.3f));
    }
    // The run-off is 90 m past the box, so a wall at 45 m still stands on the road. It reaches 2 m
    // beyond the road on either side.
    const Station wall = course.at(plan.flag + plan.box / 2 + 45);
    addTyreWall(scenery, CentreLine({wall.beside(-kHalf - 2), wall.beside(kHalf + 2)}));
}

void addTrackside(Scenery& scenery, const ChallengePlan& plan, const CentreLine& course,
                  const ChallengeLook& look) {
    // The six pairs stand from 4 to 34 m, all turned by the heading at 0. That works because the
    // course is still straight there, even on the hairpin page with its first leg of 60 m.
    for (int flag = 0; flag < 6; ++flag)
        for (float side : {-1.0f, 1.0f})
            scenery.place(featherFlag(flag % 2 ? palette::trim : look.accent),
                          course.at(kStartLine - 8 + 6 * float(flag)).beside(side * (kHalf + 2.5f)),
                          course.at(0).heading() + 90 * side);
    const Station finish = course.at(plan.flag);
    scenery.place(grandstand(look.accent, plan.number % 2), finish.beside(-kHalf - 16),
                  finish.heading() + 90);
    for (const Station& station : course.part(kStartLine, plan.flag).every(45))
        scenery.place(plan.idea == ChallengeIdea::Finale ? floodlight() : hoarding(int(station.distance)),
                      station.beside(kHalf + 9), station.heading() - 90);
    // The walls start 20 m after the start line and run 40 m past the flag, 0.8 m outside the
    // road's edges.
    if (plan.idea == ChallengeIdea::Hairpins)
        for (float side : {-1.0f, 1.0f})
            addConcreteWall(scenery,
                            course.part(kStartLine + 20, plan.flag + 40).shifted(side * (kHalf + 0.8f)),
                            look.accent);
}

void addCourse(Scenery& scenery, const ChallengePlan& plan, const CentreLine& course,
               const ChallengeLook& look) {
    const Rect land = landAround(course);
    Terrain terrain(
        {.area = land,
         .step = 16,
         .height = [hills = look.hills](Vec2 place) { return hills * fractalNoise(place / 120.0f, 2, 4); },
         .color = look.ground});
    // Fits the land to the road before the shadows and the woods are given the terrain. Were it
    // later, they would be worked out from the bare noise hills.
    terrain.carry(course, course::kRoadWidth + 12);
    scenery.paintShadows(look.sunAngles, &terrain);

    addRoad(scenery, course, {.width = course::kRoadWidth, .edgeLines = true, .color = look.tarmac});
    addChequeredLine(scenery, course.at(kStartLine), course::kRoadWidth);
    const bool isBox = plan.box > 0;
    // With a box, the gate stands 4 m beyond its far end, so the rider stops before it. Otherwise
    // it stands at the flag itself.
    scenery.place(gate({.width = course::kRoadWidth + 2,
                        .text = isBox ? "STOP" : "FINISH",
                        .color = look.accent,
                        .chequered = !isBox}),
                  course.at(isBox ? plan.flag + plan.box / 2 + 4 : plan.flag));
    for (const LavaStrip& lava : plan.lava)
        addLava(scenery, course, lava.from, lava.to);
    addChicanes(scenery, plan, course, look.accent);
    addKickers(scenery, plan, course, look.accent);
    if (isBox)
        addStopBox(scenery, plan, course, look.accent);
    addTrackside(scenery, plan, course, look);

    plantWoods(scenery, terrain, {.area = land, .spacing = look.treeSpacing, .plants = look.plants});
    terrain.addTo(scenery);
}

/// Points a stretch apart, and one in each gap of the barriers; the bike cuts across between them.
std::vector<float> routeStations(const ChallengePlan& plan, float end) {
    constexpr float kStretch = 12, kClearOfGap = 9;
    std::vector<float> stations;
    // Regular points within 9 m of a gap are left out, so that they do not pull the line back to
    // the lane just before or after it. With a gap at 70, the points at 64 and 76 go, and 70
    // itself is added below.
    for (float along = kSpawnAt; along < end; along += kStretch)
        if (std::ranges::none_of(plan.chicanes, [&](const Chicane& chicane) {
                return std::abs(chicane.along - along) < kClearOfGap;
            }))
            stations.push_back(along);
    for (const Chicane& chicane : plan.chicanes)
        stations.push_back(chicane.along);
    stations.push_back(end);
    // The gaps were added after the regular points, so the list has to be sorted for the route to
    // run forwards.
    std::ranges::sort(stations);
    return stations;
}

void addPlayersRoute(Scene& scene, const ChallengePlan& plan, const CentreLine& course) {
    RouteSettings route;
    // With a box the route ends in its middle, so that the bike stops there. With a flag it
    // carries on for 70 m, so that the goal is crossed at speed.
    const float end = plan.box > 0 ? plan.flag : plan.flag + course::kRunOff - 20;
    for (float along : routeStations(plan, end)) {
        // The limit holds from 70 m before a lip to 30 m after its pit. On the jumps page lips are
        // 80 m apart, so these stretches join up and the limit lasts from the first to the last.
        const bool nearRamp = std::ranges::any_of(
            plan.kickers, [&](float lip) { return along > lip - 70 && along < lip + plan.gap + 30; });
        // Comparing floats for equality works here because routeStations copies the gap's distance
        // unchanged. Shifting or rounding the distances there would put these points back in the
        // lane.
        const auto gap = std::ranges::find(plan.chicanes, along, &Chicane::along);
        route.points.push_back(
            {.position = course.at(along).beside(gap != plan.chicanes.end() ? gap->across : course::kLane),
             .speedLimit = nearRamp ? kJumpLimit : std::numeric_limits<float>::infinity(),
             .wheelie = plan.needsWheelie(along)});
    }
    addRoute(scene, std::move(route));
}

Object addGoal(Scene& scene, const ChallengePlan& plan, const CentreLine& course) {
    const bool isBox = plan.box > 0;
    // A box counts for the player's half alone, so its trigger is centred on the lane. A flag's
    // trigger is centred on the road and is wider than it, so that riding past the edge still
    // counts.
    const Station station = besideAt(course, plan.flag, isBox ? course::kLane : 0);
    const Object goal = scene.create("challengegoal").setPose(station.pose());
    goal.add<BoxCollider>(BoxColliderSettings{.size = isBox ? Vec3(kHalf - 0.6f, 6, plan.box)
                                                            : Vec3(course::kRoadWidth + 8, 12, 1.5f),
                                              .centre = kUp * (isBox ? 3.0f : 6.0f),
                                              .trigger = true});
    ChallengeGoal& rule = goal.add<ChallengeGoal>();
    rule.number = plan.number;
    rule.stopInside = isBox;
    rule.clock = scene.create("challenge clock");
    rule.clock.add<timechallengetimer>();
    return goal;
}

void addRival(Scene& scene, const ChallengePlan& plan, const CentreLine& course) {
    // Comes first, because the spacing of the line's points is read from the new rival.
    RivalRide& rival = addOpponent(scene, plan.number);
    const float end = plan.box > 0 ? plan.flag : course.length() - 5;
    for (float along = kSpawnAt; along <= end; along += rival.spacing)
        rival.line.push_back({course.at(along).beside(-plan.lineAt(along), rideHeight(plan, along)),
                              plan.needsWheelie(along) ? kRivalWheelie : 0.0f});
    // The line begins at the spawn point, so the flag is counted from there: a flag at 150 lies
    // 146 m along the rival's line.
    rival.flag = plan.flag - kSpawnAt;
    rival.flagTime = plan.rivalTime;
    rival.stopsAtFlag = plan.box > 0;
    rival.object().setPose(besideAt(course, kSpawnAt, -course::kLane).pose());
}

} // namespace

void buildChallengeScene(Scene& scene) {
    // planChallenge clamps the stored number, so everything after this uses plan.number and not
    // the preference.
    const ChallengePlan plan = planChallenge(scene.world().prefs().getInt(keys::ride));
    const ChallengeLook look = challengeLook(challengePage(plan.number));
    const CentreLine course = courseOf(plan);

    // The lambda borrows plan, course and look by reference, so it must have run before this
    // function returns.
    addScenery(scene.create("Challenge"), joined("challenge ", plan.number),
               [&](Scenery& scenery) { addCourse(scenery, plan, course, look); });
    // The spawn is 4 cm above the road, and all three spawn points are the same place.
    const Vec3 spawn = course.at(kSpawnAt).beside(course::kLane, 0.04f);
    buildRide(scene, {.spawnPoints = {spawn, spawn, spawn},
                      .environment = look.environment,
                      .sunAngles = look.sunAngles,
                      .sunColor = look.sunColor});
    addPlayersRoute(scene, plan, course);
    addGoal(scene, plan, course);
    addRival(scene, plan, course);
    addStartHint(scene, joined("Challenge ", plan.number, ": ", challengeTitle(plan.idea)),
                 challengeHint(plan.idea));
}

} // namespace kickstand
