/*
 * Builds the scene that the challenge levels are ridden in: sky, flooded pit, rim, start pad,
 * start gate, autopilot route and hint. The stored level steers the gate's text, the route and the
 * hint, while the land, water and pad are the same for every level. The blocks are built by the
 * templates in course_templates.cpp; here the layout is worked out again for the route alone, and
 * it matches because a layout is seeded by its number.
 */
#include "content/worlds/tracks/props/quarry.h"
#include "content/screens/ride/start_hint.h"
#include "content/worlds/course/course.h"
#include "content/worlds/course/course_blocks.h"
#include "content/worlds/course/course_plan.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/props/plants.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/ride_scene.h"
#include "platform/core/scene.h"
#include "platform/kit/texture_kit.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/keys.h"
#include "shared/stored.h"

namespace kickstand {
namespace {

/// Midsummer night: the sun only just below the northern rim, and the sky still light along it.
constexpr Vec3 kSunAngles{12, 205, 0};
// addGlitter mixes its colours from the horizon and sunGlow here, so the water follows a change to
// the sky.
constexpr Environment kWhiteNight{.zenith = Color::hex(0x1d3268),
                                  .horizon = Color::hex(0xf1c98e),
                                  .sunGlow = Color::hex(0xffb861),
                                  .sunDisc = 2.6f,
                                  .clouds = 10,
                                  .cloudColor = Color::hex(0xf4b996),
                                  .hillHeight = 4,
                                  .hillColor = Color::hex(0x2c3652),
                                  .fogStart = 0.35f,
                                  .fogDensity = 0.5f,
                                  .skyAmbient = Color::hex(0xa3a8d2),
                                  .groundAmbient = Color::hex(0x857a86)};

// The glitter, the terrain's water and the reset height all hang on this. The buoys in
// course_templates.cpp use a constant of their own with this name, so the two must agree.
constexpr float kWaterLevel = 0;
// Spans x from -34 to 556. The longest layout has 12 legs of at most 38, so its finish pad ends by
// about 20 + 16 + 456 + 14 + 30 = 536, still over the water.
constexpr Rect kPit{-34, -150, 590, 300}; ///< Flooded; the courses stand in it.
constexpr Rect kLand{-330, -420, 1220, 840};
constexpr Color kGranite = Color::hex(0x9a8f94), kLichen = Color::hex(0x7f8a6c);

// In the pit both steps are 0 and the bed lies at -7. From 16 out the ground is at 6 plus 16 times
// the noise, and between 40 and 160 out it climbs another 12.
float landHeight(Vec2 place) {
    const float outside = distanceOutside(place, kPit);
    return -7 + smoothStep(0, 16, outside) * (13 + 16 * fractalNoise(place / 80.0f, 3, 5)) +
           smoothStep(40, 160, outside) * 12;
}

Color landColor(Vec2 place) {
    return lerp(kGranite, kLichen, smoothStep(0.45f, 0.8f, fractalNoise(place / 40.0f, 2, 7)));
}

/// The northern sky, mirrored in streaks on the still water.
void addGlitter(Scenery& scenery) {
    constexpr int kStreaks = 500;
    Random& random = scenery.random();
    for (int streak = 0; streak < kStreaks; ++streak) {
        const Vec3 place{random.real(kPit.x + 10, kPit.x + kPit.width - 10), kWaterLevel + 0.04f,
                         random.real(kPit.y + 10, kPit.y + kPit.height - 10)};
        const Color color = lerp(kWhiteNight.horizon, kWhiteNight.sunGlow, random.real(0, 1)).shaded(0.8f);
        // A thin diamond, 2 long and 0.2 wide before scaling. The heading of 90 turns its long
        // side to run along z.
        const Shape streakShape = quad(-kRight, 0.1f * kForward, kRight, -0.1f * kForward).paint(color);
        scenery.place({.glow = streakShape}, place, 90, random.real(1, 3));
    }
}

/// Floodlights and machines round the rim, each standing on the rock.
void addWorkings(Scenery& scenery, const Terrain& terrain) {
    const float east = kPit.x + kPit.width, north = kPit.y + kPit.height;
    // North is the side of greater z, so a yaw of 180 there and 0 on the opposite rim both turn
    // towards the pit. The steps run from x = -4 to 471, six to a side.
    for (float x = kPit.x + 30; x < east; x += 95)
        for (const auto& [z, yaw] : {std::pair{north + 14, 180.0f}, {kPit.y - 14, 0.0f}})
            scenery.place(floodlight(), terrain.at({x, z}), yaw, 1.4f);
    scenery.place(floodlight(), terrain.at({east + 16, 0}), 270, 1.4f);

    scenery.place(hall({.size = {44, 16, 22},
                        .walls = palette::ochre,
                        .band = palette::rubber,
                        .name = "KIVILOUHOS",
                        .glassFront = false}),
                  terrain.at({160, north + 40}), 180);
    scenery.place(conveyor(), terrain.at({110, north + 20}), 160, 1.6f);
    scenery.place(shed({12, 4, 6}, palette::signalBlue), terrain.at({330, north + 30}), 180);
    scenery.place(excavator(), terrain.at({260, north + 22}), 200, 1.6f);
    scenery.place(dumpTruck(), terrain.at({420, north + 26}), 160, 1.5f);
    scenery.place(excavator(), terrain.at({80, kPit.y - 24}), 30, 1.6f);
    scenery.place(dumpTruck(), terrain.at({240, kPit.y - 30}), 330, 1.5f);
    scenery.place(shed({8, 3, 5}, palette::barnRed), terrain.at({380, kPit.y - 28}), 0);
    int variant = 0;
    for (Vec2 place : {Vec2{30, north + 34}, {210, kPit.y - 40}, {470, north + 30}, {500, kPit.y - 34}})
        scenery.place(heap(7, palette::gravel, variant++), terrain.at(place));

    // Behind the start, where the crews wait.
    scenery.place(timberHouse({.size = {9, 6}, .walls = palette::barnRed}), terrain.at({-62, -30}), 90);
    scenery.place(shed({6, 3, 4}, palette::cream), terrain.at({-60, 26}), 90);
    for (float z : {-14.0f, 14.0f})
        scenery.place(floodlight(), terrain.at({-44, z}), 90, 1.2f);
}

// One pad serves every layout, since each line starts at kPadEnd, at kDeckHeight and z = 0. That
// is why the mesh's name holds no number.
void addStartPad(Scene& scene) {
    const CentreLine pad(
        {{course::kPadStart, course::kDeckHeight, 0}, {course::kPadEnd, course::kDeckHeight, 0}});
    const MeshPtr mesh = scene.world().assets().get("course start pad", [&] {
        return course::deckMesh(pad, course::kPadWidth, colors::white, palette::signalYellow);
    });
    course::addDeck(scene.create("start pad"), "deck", "", mesh,
                    course::deckMaterial(scene.world().assets(), Color::hex(0xd8cbb0)));
}

void layOut(Scenery& scenery) {
    const Terrain terrain(
        {.area = kLand, .step = 14, .height = landHeight, .color = landColor, .waterLevel = kWaterLevel});
    // These are the angles that buildRide gives the sun, so painted shadows and light agree.
    scenery.paintShadows(kSunAngles, &terrain);
    addWorkings(scenery, terrain);
    addGlitter(scenery);

    // Legs under the start pad, into the water.
    for (float x = course::kPadStart + 4; x < course::kPadEnd; x += 10)
        for (float z : {-3.5f, 3.5f})
            scenery.place(Prop{.body = post({x, -5, z}, {x, course::kDeckHeight - 0.7f, z}, 0.55f, 0.45f,
                                            palette::iron)},
                          Vec3());
    // Nothing grows within 30 of the pit and the woods are full from 60, which keeps the crews'
    // buildings, 26 and 28 out, in the open. Pine is listed twice, so it is half of the mix.
    plantWoods(scenery, terrain, {kLand, 11, variantsOf({pine, spruce, pine, birch}, 3), [](Vec2 place) {
                                      return smoothStep(30, 60, distanceOutside(place, kPit));
                                  }});
    terrain.addTo(scenery);
}

// Follows the rounds of isLava: levels 0 to 24 have no lava, 25 to 49 two blocks of it, 50 to 74
// four, and from 75 every block burns. A change to those rounds has to be made here too.
std::string_view hintFor(int level) {
    switch (level / course::kLayoutCount) {
    case 0: return "Ride the blocks to the finish gate.\nFall in the water and you start again.";
    case 1:
    case 2: return "The glowing blocks are lava: cross them\non the back wheel, or burn.";
    default: return "Every block is lava. Keep the front wheel\nup from the start pad to the finish.";
    }
}

} // namespace

void buildCourseScene(Scene& scene) {
    const int level = storedIndex(scene.world().prefs(), keys::courseLevel, kCourseLevelCount);
    // All three spawn points are the same spot, so whichever is used the bike starts 10 from the
    // back of the pad.
    buildRide(scene, {.spawnPoints = {course::kSpawnPoint, course::kSpawnPoint, course::kSpawnPoint},
                      .environment = kWhiteNight,
                      .sunAngles = kSunAngles,
                      .sunColor = Color::hex(0xffc27e),
                      .resetHeight = kWaterLevel - 1});
    // A bike turns blocks to lava during the ride, so its spawn is handed the material. The lookup
    // needs "bikespawn" to be in the scene already, so keep it after buildRide.
    scene.find("bikespawn").get<bikespawn>().lavamaterial = course::lavaMaterial(scene.world().assets());

    addStartPad(scene);
    addScenery(scene.create("Quarry"), "quarry", layOut);
    addScenery(scene.create("start gate"), joined("course start gate ", level + 1), [&](Scenery& scenery) {
        constexpr float kGateX = course::kPadEnd - 6;
        scenery.place(gate({.width = course::kPadWidth + 1, .text = joined("LEVEL ", level + 1)}),
                      {kGateX, course::kDeckHeight, 0}, 90);
        // Faces +x, the way the course leaves. The 0.02 lifts the paint off the deck, as two
        // surfaces at one height would flicker.
        const auto across = [](float x) {
            return Station{
                .position = {x, course::kDeckHeight + 0.02f, 0}, .forward = kRight, .right = -kForward};
        };
        addChequeredLine(scenery, across(kGateX), course::kPadWidth - 1);
        for (float x : {-8.0f, 4.0f})
            addArrow(scenery, across(x), 6, palette::signalYellow);
    });

    // Levels 3, 28, 53 and 78 share layout 3, but route() needs the level as well, because the
    // round decides which blocks call for a wheelie.
    const course::Layout layout = course::layout(course::layoutOfLevel(level));
    addRoute(scene, course::route(layout, level));
    addStartHint(scene, joined("Level ", level + 1), hintFor(level));
}

} // namespace kickstand
