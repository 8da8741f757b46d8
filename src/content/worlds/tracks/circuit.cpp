/*
 * Builds a hilly race circuit round a lake, in autumn colours. The closed centre line sets nearly
 * everything: the terrain is shaped to carry it, and the rails, pits, stands and nearest trees are
 * placed by distance along it and across it. The lap runs clockwise on the map, so a positive
 * distance across is the infield and a negative one the outside. Ground is claimed as the rails
 * and the lakeside go up, and the forest comes after them to fill what is left.
 */
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/props/plants.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/tracks/props/trackside.h"
#include "content/worlds/tracks/tracks.h"
#include "platform/core/scene.h"
#include "platform/kit/texture_kit.h"

namespace kickstand {
namespace {

/// A misty autumn morning, with the sun low over the rider's right shoulder.
constexpr Vec3 kSunAngles{24, 305, 0};
constexpr Environment kMorning{.zenith = Color::hex(0x5d9fc4),
                               .horizon = Color::hex(0xf6e3c2),
                               .sunGlow = Color::hex(0xfff0c4),
                               .clouds = 7,
                               .hillHeight = 10,
                               .hillColor = Color::hex(0xa8764a),
                               .fogStart = 0.2f,
                               .fogDensity = 0.62f,
                               .skyAmbient = Color::hex(0xadb2c0),
                               .groundAmbient = Color::hex(0xa8947c)};

constexpr Color kGold = Color::hex(0xf5be30), kAmber = Color::hex(0xee8a26), kRust = Color::hex(0xd2492a);

constexpr float kWidth = 14;
// The road's edge is 7 m from the middle, which leaves 6 m to run wide on either side.
constexpr float kRailsAt = 13; ///< Metres from the middle of the road.
constexpr Rect kLand{-320, -370, 660, 740};
constexpr Rect kPaddock{-141, -70, 44, 150};

constexpr Vec2 kLake{22, -48};
constexpr float kLakeLevel = -1;
// Must stay close to the inner rail, since addRails opens its gap at the point nearest to this.
constexpr Vec3 kJetty{80, -0.12f, -48}; ///< Its landward end; it points to -x.
constexpr float kJettyLength = 34;

// The road climbs from 0 to 9 m at {0, 128} and comes down again to the lake. Points along x =
// -150 keep the start straight, which the pit wall relies on.
CentreLine centreLine() {
    return CentreLine::through({{-150, 0, 0},    {-150, 0, 60},  {-150, 0, 120},    {-135, 1.5f, 175},
                                {-85, 5, 200},   {-35, 8, 175},  {0, 9, 128},       {50, 8, 112},
                                {100, 6, 138},   {155, 4, 130},  {175, 2, 75},      {142, 0.5f, 22},
                                {100, 0, -20},   {94, 0, -75},   {118, 2, -130},    {100, 4, -190},
                                {40, 4, -205},   {-20, 2, -178}, {-75, 0.5f, -198}, {-130, 0, -183},
                                {-150, 0, -130}, {-150, 0, -65}},
                               Ends::Joined);
}

float landHeight(Vec2 place) {
    const float hills = 1 + 15 * fractalNoise(place / 110.0f, 2, 4);
    const float rim = 26 * smoothStep(0, 130, distanceOutside(place, {-170, -220, 360, 440}));
    // The edges are given in reverse, so the factor is 1 within 35 m of the lake's centre and 0
    // beyond 105 m. At 70 m it is 0.5, and land of height 6 drops to 1. The bed at -4 lies 3 m
    // under the water.
    return lerp(hills + rim, -4, smoothStep(105, 35, distance(place, kLake)));
}

Color landColor(Vec2 place) {
    const Color turf = lerp(Color::hex(0x8c9a44), Color::hex(0xc0a84e), fractalNoise(place / 30.0f, 2, 2));
    return lerp(turf, Color::hex(0xc9762e), smoothStep(0.45f, 0.8f, valueNoise(place / 16.0f, 7)));
}

/// Turns whatever is green.
Prop inAutumn(Prop plant, Color leaves) {
    // Treats the near and the distant shape alike, so a tree keeps its colour as it recedes.
    for (Shape* shape : {&plant.body, &plant.distant})
        shape->paintBy([&](const Vertex& vertex) {
            const Color color = vertex.color.unpacked();
            // A leaf of (0.3, 0.5, 0.2) passes both tests and takes the new colour shaded by 0.35
            // + 0.5 = 0.85, so light and dark leaves still differ. Bark of (0.5, 0.35, 0.2) has
            // more red than green and stays as it is.
            return color.g > color.r * 1.05f && color.g > color.b * 1.3f ? leaves.shaded(0.35f + color.g)
                                                                         : color;
        });
    return plant;
}

void paveRoad(Scenery& scenery, const Track& track) {
    constexpr float kKerbedBelow = 110; // radius
    const CentreLine& line = track.line;
    const auto isBend = [&](float at) { return std::abs(curvatureAt(line, at)) * kKerbedBelow > 1; };
    RoadStyle style{.width = kWidth, .divider = Divider::None, .edgeLines = true};
    style.color = palette::asphalt.shaded(0.92f);
    // Splits the lap into runs of bend or straight, each judged by the point 10 m after its start.
    // A run is tried at 20 m and grows by 5 while the next point agrees: if the bend begins at 47
    // m, the first run ends at 50. The last is cut at the end of the lap.
    for (float from = 0, to = 0; from < line.length(); from = to) {
        for (to = from + 20; to < line.length() && isBend(to) == isBend(from + 10);)
            to += 5;
        style.left = style.right = isBend(from + 10) ? Roadside::RacingKerb : Roadside::Verge;
        addRoad(scenery, line.part(from, glm::min(to, line.length())), style);
    }

    addFinishLine(scenery, track.at(0), kWidth, palette::signalRed);
    for (int slot = 0; slot < 8; ++slot) {
        // Grid boxes go back from the line at 8, 12, 16 m and so on to 36, left and right in turn.
        Station box = track.at(-8 - 4 * float(slot));
        box.position = box.beside(slot % 2 ? 3 : -3);
        addPatch(scenery, box, {2.4f, 0.25f}, palette::roadWhite);
        // The side marks reach out to 1.1 + 0.1 = 1.2 m, flush with the ends of the 2.4 m front
        // mark, and are set back so that they just touch it.
        for (float side : {-1.1f, 1.1f})
            addPatch(scenery, {box.beside(side) - box.forward * 0.7f}, {0.2f, 1.2f}, palette::roadWhite);
    }
}

/// The one gap in the inner rail leads to the jetty, so the infield is no short cut.
void addRails(Scenery& scenery, const Terrain& terrain, const Track& track) {
    constexpr float kGap = 7, kPitWall = 90;
    const CentreLine outer = track.line.shifted(-kRailsAt), inner = track.line.shifted(kRailsAt);
    // Measured along the inner line, whose distances differ from those of the track.
    const float gap = inner.nearest(kJetty).distance, end = inner.length();
    addGuardRail(scenery, terrain.drape(outer));
    // Just outside the rail, and 3 m lower than the road so that it reaches down where the land
    // falls away.
    addBoundary(scenery, outer.shifted(-0.6f, -3));
    addGuardRail(scenery, terrain.drape(inner.part(kPitWall, gap - kGap)));
    addGuardRail(scenery, terrain.drape(inner.part(gap + kGap, end - kPitWall)));
    // Fills the 180 m that the two inner rails leave open around the start. It is one straight
    // piece between two points, so the road must be straight for 90 m either way.
    addConcreteWall(scenery, CentreLine({inner.at(-kPitWall).position, inner.at(kPitWall).position}));

    // Pieces 6 m long at 4 m intervals overlap, which leaves no unclaimed slits. They reach 14.5 m
    // from the middle, and must be there before plantForest runs.
    for (const Station& station : track.line.every(4))
        scenery.land().claim({onMap(station.position), {2 * kRailsAt + 3, 6}, station.heading()});
    signBends(scenery, track.line, kRailsAt + 1.2f, 60);
    int sponsor = 0;
    for (const Station& station : track.line.every(9))
        if (const float curvature = curvatureAt(track.line, station.distance); std::abs(curvature) < 0.004f)
            placeFacing(scenery, hoarding(sponsor++), station, -kRailsAt - 0.9f);
}

void addMeeting(Scenery& scenery, const Track& track) {
    // The shift brings the paving's near edge to x = -136.5, just behind the pit wall at x = -137.
    addPaving(scenery, {kPaddock.x + 4.5f, kPaddock.y, kPaddock.width, kPaddock.height}, palette::concrete);
    placeFacing(scenery, pitBuilding("RUSKA RING"), track.at(22), 24);
    for (int stand = 0; stand < 3; ++stand)
        placeFacing(scenery, grandstand(stand == 1 ? palette::signalBlue : palette::signalRed, stand),
                    track.at(-8 + 28 * float(stand)), -20);
    for (int team = 0; team < 5; ++team) {
        const Color color = kCarPaints[team % std::size(kCarPaints)];
        placeFacing(scenery, paddockTent(color), track.at(-14 - 10 * float(team)), 20);
        placeFacing(scenery, parkedCar(kCarKinds[team % std::size(kCarKinds)], color),
                    track.at(-18 - 10 * float(team)), 27);
    }
    for (int flag = -8; flag <= 10; ++flag)
        scenery.place(featherFlag(flag % 2 ? palette::signalYellow : palette::signalRed),
                      track.at(9 * float(flag)).beside(kRailsAt + 1));

    // At 27 m these are wider than the 26 m between the rails.
    scenery.place(gate({.width = 2 * kRailsAt + 1, .text = "KICKSTAND"}), track.at(345));
    scenery.place(gate({.width = 2 * kRailsAt + 1, .text = "VIIMA", .color = palette::signalBlue}),
                  track.at(880));
    placeFacing(scenery, grandstand(palette::signalGreen), track.at(545), -21);
}

void addLakeside(Scenery& scenery, const Terrain& terrain) {
    scenery.place(jetty(kJettyLength), kJetty, 270);
    // Covers the landward end of the jetty and the house, from x = 62 to 86, to keep the forest
    // off them.
    scenery.land().claim(Rect{kJetty.x - 18, kJetty.z - 30, 24, 60});
    scenery.place(timberHouse({.size = {7, 5}}), terrain.at(onMap(kJetty) + Vec2(-5, -24)), 200);
    // Set at the water's level, as the ground here is the lake bed.
    scenery.place(sailingBoat(palette::trim), {kJetty.x - 36, kLakeLevel, kJetty.z - 12}, 30);
}

void plantForest(Scenery& scenery, const Terrain& terrain, const Track& track) {
    std::vector<Prop> trees = variantsOf({spruce, spruce}, 2), undergrowth = variantsOf({rock}, 2);
    int variant = 0;
    for (Color leaves : {kGold, kGold, kAmber, kAmber, kRust}) {
        trees.push_back(inAutumn(leaves == kRust ? linden(variant) : birch(variant), leaves));
        // `variant` moves on here, after the tree above has used it, so tree and bush share a
        // number.
        undergrowth.push_back(inAutumn(bush(variant++), leaves.shaded(0.9f)));
    }

    // The forest is thickest where it is seen, along the road.
    Random& random = scenery.random();
    for (float across : {-17.5f, 17.5f, -23.0f, 23.0f})
        for (const Station& station : track.line.shifted(across).every(7.5f)) {
            const Vec2 place = onMap(station.beside(random.real(-1.5f, 2)));
            const Prop& plant = random.pick(random.chance(0.7f) ? trees : undergrowth);
            // Drawn ahead of the call: C++ doesn't fix the order in which arguments are evaluated,
            // so two draws inside it could swap.
            const float yaw = random.real(0, 360);
            if (terrain.isDry(place))
                scenery.tryPlace(plant, terrain.at(place), yaw, random.real(0.85f, 1.3f));
        }
    plantWoods(scenery, terrain, {kLand, 13, trees});
}

void layOut(Scenery& scenery, const Track& track) {
    Terrain terrain(
        {.area = kLand, .step = 10, .height = landHeight, .color = landColor, .waterLevel = kLakeLevel});
    // The ground gets its final shape here, before the rails are draped over it and the trees take
    // their height from it. The level strip covers the start straight and the paddock; carry then
    // fits the land to the road.
    terrain.level({-175, kPaddock.y, 80, kPaddock.height}, 0);
    terrain.carry(track.line, 2 * kRailsAt, 22);
    scenery.paintShadows(kSunAngles, &terrain);

    paveRoad(scenery, track);
    addRails(scenery, terrain, track);
    addMeeting(scenery, track);
    addLakeside(scenery, terrain);
    plantForest(scenery, terrain, track);
    terrain.addTo(scenery);
}

} // namespace

Track buildCircuit(Scene& scene) {
    // The jetty points to -x, so this is 26 m out along it, at x = 54, and 8 m short of its end.
    Track track{.line = centreLine(), .width = kWidth, .hidingPlace = kJetty - kRight * (kJettyLength - 8)};
    track.ride = {.spawnPoints = track.startBefore(26), .environment = kMorning, .sunAngles = kSunAngles};
    addScenery(scene.create("Circuit"), "circuit", [&](Scenery& scenery) { layOut(scenery, track); });
    return track;
}

} // namespace kickstand
