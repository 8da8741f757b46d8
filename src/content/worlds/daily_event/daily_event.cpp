/*
 * Sets up a timed ride through the town, with four courses described as plain data: start, goal,
 * obstacles and a route. The same list from courses() feeds both halves of the setup.
 * eventTemplate turns each course into a child with its scenery and goal trigger, and
 * buildDailyEvent copies each start and route to the keeper, which also holds the template and its
 * current instance. A new course therefore needs only a function that returns it and a place in
 * that list.
 */
#include "content/worlds/daily_event/daily_event.h"

#include "content/screens/ride/start_hint.h"
#include "content/wiring/world/daily_event_keeper.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/ride_scene.h"
#include "content/worlds/town/town.h"
#include "content/worlds/town/town_people.h"
#include "content/worlds/town/town_plan.h"
#include "content/worlds/tracks/props/trackside.h"
#include "modes/countdowns.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {

namespace daily {
namespace {

constexpr float kSpawnHeight = 0.6f;
constexpr float kGoalDepth = 2;
constexpr float kJumpingSpeed = 45; ///< For the autopilot, as the speedometer shows it.

/// Something in the way, or to ride over, in the layout's world space.
struct Thing {
    // In layOut a Block also brings a cone 1.5 in front of it. The heading is the way the rider
    // travels, where 0 is +z and 90 is +x, so things on the two streets that run along x can leave
    // it at its default.
    enum Kind { Block, Ramp, Cone } kind;
    Vec2 place; ///< On the map.
    float heading = 90;
};

/// One of the day's four layouts through the town: a start, a goal and what lies between.
struct Course {
    // Must differ between courses, as it names the child object and is part of the name of its
    // scenery.
    std::string_view name;
    Vec2 start;
    float heading; ///< At the start.
    Vec2 goal;
    float goalHeading;
    float roadWidth;
    // Drawn by layOut in the order given.
    std::vector<Thing> things;
    std::vector<RoutePoint> route; ///< From the start to beyond the goal.
};

// Without a limit of its own a point gets infinity, which no speed exceeds.
RoutePoint at(float x, float z, float speedLimit = std::numeric_limits<float>::infinity()) {
    return {.position = {x, 0, z}, .speedLimit = speedLimit};
}

/// Along Shore Road, from lane to lane round the road blocks.
Course shoreRoadDash() {
    // Each pair of blocks closes one half of the road while the route holds the other. The pair at
    // x = -385 stands at z = -3.6 and -1.4, and the route stays at z = 2.8 from x = -400 to -340,
    // then crosses over for the pair at -315.
    return {.name = "Shore Road dash",
            .start = {-452, -3},
            .heading = 90,
            .goal = {-150, 0},
            .goalHeading = 90,
            .roadWidth = 12,
            .things = {{Thing::Block, {-385, -3.6f}},
                       {Thing::Block, {-385, -1.4f}},
                       {Thing::Block, {-315, 3.6f}},
                       {Thing::Block, {-315, 1.4f}},
                       {Thing::Block, {-245, -3.6f}},
                       {Thing::Block, {-245, -1.4f}},
                       {Thing::Cone, {-398, 0}},
                       {Thing::Cone, {-328, 0}},
                       {Thing::Cone, {-258, 0}}},
            .route = {at(-452, -3), at(-420, -3), at(-400, 2.8f), at(-340, 2.8f), at(-320, -2.8f),
                      at(-270, -2.8f), at(-250, 2.8f), at(-140, 2.8f), at(-110, 2.8f)}};
}

/// Market Street, through chicanes of road blocks that close one half of it and then the other.
Course marketStreetChicanes() {
    constexpr float kStreet = 110;
    Course course{.name = "Market Street chicanes",
                  .start = {-300, kStreet - 2.2f},
                  .heading = 90,
                  .goal = {-50, kStreet},
                  .goalHeading = 90,
                  .roadWidth = 9};
    course.route.push_back(at(-300, kStreet - 2.2f));
    for (int chicane = 0; chicane < 5; ++chicane) {
        // Chicanes stand at x = -262, -224, -186, -148 and -110. The first has side = -1, so its
        // blocks are at z = 108.8 and 106.6 and the route passes at 112.3. The route holds its
        // side from 14 before a chicane to 4 after it, which leaves 38 - 18 = 20 to change over.
        const float x = -262 + 38 * float(chicane), side = chicane % 2 ? 1.0f : -1.0f;
        for (float across : {1.2f, 3.4f})
            course.things.push_back({Thing::Block, {x, kStreet + side * across}});
        course.route.push_back(at(x - 14, kStreet - side * 2.3f));
        course.route.push_back(at(x + 4, kStreet - side * 2.3f));
    }
    course.route.push_back(at(-40, kStreet));
    course.route.push_back(at(-20, kStreet));
    return course;
}

/// Up High Street and over two kickers, with the other lane blocked beside each.
Course highStreetJumps() {
    constexpr float kStreet = 50, kLane = kStreet + 2.2f, kOtherLane = kStreet - 2.2f;
    Course course{.name = "High Street jumps",
                  .start = {kLane, 20},
                  .heading = 0,
                  .goal = {kStreet, 335},
                  .goalHeading = 0,
                  .roadWidth = 9};
    for (float z : {150.0f, 245.0f}) {
        // The ramp is 4 wide and centred on the lane at x = 52.2, so it ends at 50.2, just short
        // of the middle of the street.
        course.things.push_back({Thing::Ramp, {kLane, z}, 0});
        course.things.push_back({Thing::Block, {kOtherLane - 1, z}, 0});
        course.things.push_back({Thing::Block, {kOtherLane + 1.2f, z}, 0});
    }
    // The limit sits 30 before each kicker, at z = 120 for the one at 150 and 215 for the one at
    // 245, and the points 25 past them have none. Move these along with the kickers.
    course.route = {at(kLane, 20),  at(kLane, 120, kJumpingSpeed),
                    at(kLane, 175), at(kLane, 215, kJumpingSpeed),
                    at(kLane, 270), at(kLane, 345),
                    at(kLane, 365)};
    return course;
}

/// Up Station Street and left at the church into Church Street, the way on north being closed.
Course churchCorner() {
    constexpr float kStation = 180, kChurch = 190;
    Course course{.name = "Church corner",
                  .start = {kStation + 2.2f, 20},
                  .heading = 0,
                  .goal = {70, kChurch},
                  .goalHeading = 270,
                  .roadWidth = 9};
    // Four blocks from x = 176.6 to 183.4 fill the 9 wide street at z = 199. The route has turned
    // off by then, at z = 192.2.
    for (float across : {-3.4f, -1.2f, 1.2f, 3.4f})
        course.things.push_back({Thing::Block, {kStation + across, kChurch + 9}, 0});
    for (float along : {110.0f, 130.0f, 150.0f, 165.0f})
        course.things.push_back({Thing::Cone, {kStation, along}});
    course.route = {at(kStation + 2.2f, 20),          at(kStation + 2.2f, 170),
                    at(kStation - 4, kChurch + 2.2f), at(kStation - 20, kChurch + 2.2f),
                    at(60, kChurch + 2.2f),           at(40, kChurch + 2.2f)};
    return course;
}

// The list is made on the first call and then kept, so references to a course stay valid. Its
// order matters: the template's children and the keeper's layouts both follow it, and the first
// course gives the opening route.
const std::vector<Course>& courses() {
    static const std::vector<Course> kCourses = {shoreRoadDash(), marketStreetChicanes(), highStreetJumps(),
                                                 churchCorner()};
    return kCourses;
}

Vec3 ground(Vec2 place) {
    return atHeight(place);
}

Station stationAt(Vec2 place, float heading) {
    // Turning kForward by the heading gives +x for 90 and -x for 270, the way Church corner
    // reaches its goal.
    const Vec3 forward = euler(0, heading, 0) * kForward;
    return {.position = ground(place) + kUp * kRoadLevel, .forward = forward, .right = cross(kUp, forward)};
}

/// Yellow arrows along the way to the goal, so that a layout reads at a glance.
void markTheWay(Scenery& scenery, const Course& course) {
    // Arrows keep 8 clear of both ends of a leg, so the turns stay unmarked and a leg of 16 or
    // less gets none. A leg of 60 has them at 8, 26 and 44.
    constexpr float kSpacing = 18, kClearOfTheEnds = 8;
    for (std::size_t leg = 0; leg + 1 < course.route.size(); ++leg) {
        const Vec3 from = course.route[leg].position, to = course.route[leg + 1].position;
        const float span = distance(from, to);
        // Two equal points in a row would make span 0 and this a division by zero, so neighbouring
        // points of a route must differ.
        const Vec3 forward = (to - from) / span;
        for (float along = kClearOfTheEnds; along < span - kClearOfTheEnds; along += kSpacing)
            addArrow(scenery,
                     {from + forward * along + kUp * (kRoadLevel + 0.01f), forward, cross(kUp, forward)}, 4,
                     palette::signalYellow);
    }
}

void layOut(Scenery& scenery, const Course& course) {
    const Station start = stationAt(course.start, course.heading);
    Station line = start;
    line.position -= start.forward * 2.0f;
    addChequeredLine(scenery, line, 4);

    const Station goal = stationAt(course.goal, course.goalHeading);
    addChequeredLine(scenery, goal, course.roadWidth);
    scenery.place(gate({.width = course.roadWidth + 3,
                        .text = "GOAL",
                        .color = palette::signalOrange,
                        .chequered = true}),
                  goal.position, course.goalHeading);
    // A flag on each side, 1 outside the road and 6 before the line, so the goal shows ahead of
    // the gate.
    for (float side : {-1.0f, 1.0f})
        scenery.place(featherFlag(palette::signalOrange),
                      goal.beside(side * (course.roadWidth / 2 + 1)) - goal.forward * 6.0f,
                      course.goalHeading);

    markTheWay(scenery, course);
    for (const Thing& thing : course.things) {
        const Vec3 place = ground(thing.place);
        const Vec3 ahead = euler(0, thing.heading, 0) * kForward;
        switch (thing.kind) {
        case Thing::Block:
            scenery.place(roadBlock(), place, thing.heading);
            // Taking ahead away puts the cone on the side the rider comes from.
            scenery.place(trafficCone(), place - ahead * 1.5f, thing.heading);
            break;
        case Thing::Ramp:
            scenery.place(ramp({.width = 4, .height = 1.1f, .run = 7, .landing = 5}), place, thing.heading);
            break;
        case Thing::Cone: scenery.place(trafficCone(), place, thing.heading); break;
        }
    }
}

void addGoal(Object layout, const Course& course) {
    const Object goal = layout.addChild("goal", ground(course.goal));
    goal.setEulerAngles({0, course.goalHeading, 0});
    // Turned with the goal, so kGoalDepth lies along the way of travel. The box reaches 2 past
    // each edge of the road, a little more than the gate, and from 1 below the ground to 7 above
    // it.
    goal.add<BoxCollider>(BoxColliderSettings{
        .size = {course.roadWidth + 4, 8, kGoalDepth}, .centre = kUp * 3.0f, .trigger = true});
    goal.add<DailyEventGoal>();
}

/// The clock, with one child for each course.
Template eventTemplate() {
    return {"daily event", [](Object root) {
                for (const Course& course : courses()) {
                    // Scenery and goal are placed by map positions, so the root and this child
                    // have to stay at the origin for them to line up with the streets.
                    const Object layout =
                        addScenery(root.addChild(course.name), joined("daily ", course.name),
                                   [&](Scenery& scenery) { layOut(scenery, course); });
                    addGoal(layout, course);
                }
                // Added last, when every layout and its goal already hang under the root.
                root.add<dailyevent>();
            }};
}

} // namespace
} // namespace daily

void buildDailyEvent(Scene& scene) {
    using namespace daily;
    // The launch's flag is spent here, so that the next ride in town is not against the clock.
    scene.world().prefs().setInt(keys::dailyEvent, 0);

    town::addPeople(buildTown(scene));
    buildRide(
        scene,
        {.spawnPoints = town::kSpawnPoints, .environment = town::kEvening, .sunAngles = town::kSunAngles});

    DailyEventKeeper& keeper = scene.create("daily event keeper").add<DailyEventKeeper>();
    // The template has to be stored before the next line makes the first instance from it.
    keeper.event = eventTemplate();
    keeper.current = scene.instantiate(keeper.event);
    // Each start is lifted by kSpawnHeight, so that a bike is set down from just above the road.
    for (const Course& course : courses())
        keeper.layouts.push_back(
            {course.name, ground(course.start) + kUp * kSpawnHeight, course.heading, course.route});
    // The ride opens with the route of Shore Road dash, the first in the list. The keeper holds on
    // to what addRoute returns, next to the routes of all the layouts.
    keeper.route = addRoute(scene, {.points = courses().front().route});
    addStartHint(scene, "Daily event", "Ride to the chequered GOAL gate\nbefore the clock runs out.");
}

} // namespace kickstand
