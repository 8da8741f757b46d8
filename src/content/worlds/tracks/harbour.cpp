/*
 * Builds a dockside race track at dusk and returns its Track. buildHarbour makes the centre line,
 * the finish and the ride settings, then hands the track to layOut, which fills the scenery step
 * by step. The road, walls, lamps and kerbside claims are measured from track.line, while the
 * shore, pier and fence come from the rectangles below. lampPosts is read twice, once for the
 * lamps and once for the light beneath them. Land has to be claimed before fillYard tries to put
 * container stacks on it.
 */
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/tracks/props/port.h"
#include "content/worlds/tracks/props/trackside.h"
#include "content/worlds/tracks/tracks.h"
#include "platform/core/scene.h"
#include "platform/kit/texture_kit.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"

namespace kickstand {
namespace {

/// The sun goes down over the sea, ahead of the starting rider.
constexpr Vec3 kSunAngles{7, 283, 0};
// addGlitter mixes horizon and sunGlow for the streaks on the water, so a change to those two
// colours also recolours the sea.
constexpr Environment kDusk{.zenith = Color::hex(0x231f5e),
                            .horizon = Color::hex(0xd9738a),
                            .sunGlow = Color::hex(0xffa54a),
                            .sunDisc = 3.2f,
                            .clouds = 12,
                            .cloudColor = Color::hex(0xf59a8c),
                            .hillHeight = 2.5f,
                            .hillColor = Color::hex(0x3a2c62),
                            .fogStart = 0.3f,
                            .fogDensity = 0.45f,
                            .skyAmbient = Color::hex(0x8886c4),
                            .groundAmbient = Color::hex(0x8a6c84)};
constexpr Color kLampGlow = Color::hex(0xffb45c);

constexpr float kWidth = 18;
// Distance from the centre line: half the road, 9 m, plus 0.5 m makes 9.5 m. Lamps and bend signs
// stand 1 m beyond it; the blue lines lie 3.5 m inside it.
constexpr float kWallsAt = kWidth / 2 + 0.5f;
constexpr float kSeaLevel = -2.2f;
constexpr Rect kQuay{-330, -96, 660, 380}; ///< The sea lies to the south of it.
constexpr Rect kYard{-200, -96, 400, 250}; ///< As far as a rider can go.
// It covers z from -166 to -96, and -96 is kQuay.y, so the pier meets the quay without a gap. The
// shore outline in addWaterfront relies on that.
constexpr Rect kPier{118, -166, 12, 70};
// Midway across the pier, 118 + 6, and 6 m from its seaward end.
constexpr Vec3 kLighthouse{124, 0, -160};

// The lap runs along the water at z = -70 towards +x, and its far side cuts back to z = 10 between
// x = 68 and x = -10. A right-angled bend of radius 34 uses up 34 m of both legs that it joins, so
// a leg between two bends needs 68 m. The shortest one, from x = 140 to x = 68, has 72.
CentreLine centreLine() {
    return CentreLine::withBends({{-140, 0, -70},
                                  {140, 0, -70},
                                  {140, 0, 90},
                                  {68, 0, 90},
                                  {68, 0, 10},
                                  {-10, 0, 10},
                                  {-10, 0, 90},
                                  {-140, 0, 90}},
                                 34, Ends::Joined);
}

/// Where the lamps stand, each facing the road.
std::vector<Pose> lampPosts(const Track& track) {
    std::vector<Pose> posts;
    float side = 1;
    for (const Station& station : track.line.every(21)) {
        // Flipped before use, so the first lamp takes the negative side and neighbours stand on
        // opposite sides of the road.
        side = -side;
        posts.push_back({station.beside(side * (kWallsAt + 1)), euler(0, station.heading() + 90 * side, 0)});
    }
    // Two more light the pier, 1 m in from its east edge: x = 129, with z = -96 - 0.2 * 70 = -110
    // and z = -138.
    for (float along : {0.2f, 0.6f})
        posts.push_back({{kPier.x + kPier.width - 1, 0, kQuay.y - along * kPier.height}, euler(0, 90, 0)});
    return posts;
}

/// A beam under each lamp, and the pool that it makes on the ground.
Shape lamplight(const Track& track) {
    // The pool floats 3 cm above the road, or the two surfaces would flicker through each other.
    constexpr float kFloor = kRoadLevel + 0.03f, kThrow = 2;
    const float height = kYardLampHead.y;
    Shape one =
        lathe({{9, kFloor}, {4, kFloor}, {0, kFloor}}, {.sides = 12}).paintBy([](const Vertex& vertex) {
            // The edges are given in reverse, so the result is 1 at the centre and 0 at 9 m. Alpha
            // falls from 0.42 to about 0.24 at the 4 m ring and to nothing at the rim.
            return kLampGlow.withAlpha(0.42f * smoothStep(9, 0, length(onMap(vertex.position))));
        });
    // The beam stops 2 m above the ground, just where its alpha reaches 0, so no lower rim shows.
    one.add(lathe({{3.5f, 2}, {0.4f, height}}, {.sides = 10})
                .paint(kLampGlow.withAlpha(0), kLampGlow.withAlpha(0.3f), 2, height));
    // This comes after the painting because the fade is measured from the origin. The shift is
    // kYardLampHead.z at the height of the head and 2 m less at the ground, which makes the beam
    // slant.
    one.warp([&](Vec3 at) { return at + kForward * (kYardLampHead.z - kThrow * (1 - at.y / height)); });

    Shape all;
    for (const Pose& post : lampPosts(track))
        all.add(Shape(one).place(post));
    return all;
}

void paveTrack(Scenery& scenery, const Track& track) {
    addRoad(
        scenery, track.line,
        {kWidth, Roadside::None, Roadside::None, Divider::None, 1, false, palette::asphalt.shaded(0.85f)});
    addFinishLine(scenery, track.at(0), kWidth, Color::hex(0xd6247e));

    // Old tyre marks show the line through each bend.
    for (int rider = 0; rider < 4; ++rider) {
        Path marks;
        // Curvature is read 10 m back, so the marks swing across slightly after the bend begins. A
        // curvature of 1/34 moves them 130 / 34 = 3.8 m sideways. The rider number seeds the
        // noise, which gives the four lines different wobbles.
        for (const Station& station : track.line.every(12))
            marks.push_back(station.beside(-130 * curvatureAt(track.line, station.distance - 10) - 4 +
                                           8 * valueNoise({station.distance / 45, 0}, rider)));
        addStripe(scenery, CentreLine::through(marks, Ends::Joined).shifted(0, -0.003f),
                  {.width = 0.22f, .color = palette::asphalt.shaded(0.6f)});
    }
}

/// The outer wall has one gap, to the pier. The blue lines mark where a drift pays triple.
void addWalls(Scenery& scenery, const Track& track) {
    constexpr float kNearWall = 3.5f, kGap = 12;
    const CentreLine inner = track.line.shifted(-kWallsAt), outer = track.line.shifted(kWallsAt);
    // A distance along the outer line itself, not along track.line, because it cuts that line. It
    // is the point nearest x = 96, and the opening runs on from there for kGap metres.
    const float gap = outer.nearest({kPier.x - 22, 0, kQuay.y}).distance;
    for (const CentreLine& wall : {inner, outer.part(0, gap), outer.part(gap + kGap, outer.length())}) {
        addConcreteWall(scenery, wall, palette::signalYellow);
        addNearWallZone(scenery, wall, kNearWall);
    }
    for (float side : {-1.0f, 1.0f})
        addStripe(scenery, track.line.shifted(side * (kWallsAt - kNearWall)),
                  {.width = 0.25f, .color = Color::hex(0x5ff0ff), .gap = 2});
    signBends(scenery, track.line, kWallsAt + 1, 50);
    const Prop lamp = yardLamp();
    for (const Pose& post : lampPosts(track))
        scenery.place(lamp, post.position, headingOf(post.rotation * kForward));
}

// Stripe and bollards lie at negative offsets from the edge, so the order of from and to decides
// which side they land on. Swapping the two would move them across the edge.
void addQuayWall(Scenery& scenery, Vec2 from, Vec2 to) {
    const CentreLine edge({atHeight(from), atHeight(to)});
    // The wall goes down to 1 m below sea level, the same depth as the solid sheet that
    // addWaterfront lays under the water.
    const Vec3 down = kUp * (kSeaLevel - 1);
    scenery.addGround(
        quad(atHeight(from) + down, atHeight(from), atHeight(to), atHeight(to) + down).paint(palette::slate));
    addStripe(scenery, edge.shifted(-0.4f), {.width = 0.5f, .color = palette::roadYellow});
    const Prop post = bollard();
    for (const Station& station : edge.every(10))
        scenery.place(post, station.beside(-1.2f));
}

/// Streaks of the evening sky on the water.
void addGlitter(Scenery& scenery) {
    constexpr int kStreaks = 900;
    // fillYard draws from scenery.random() as well, so a different number of streaks here also
    // changes the container stacks there.
    Random& random = scenery.random();
    for (int streak = 0; streak < kStreaks; ++streak) {
        const Vec3 place{random.real(kYard.x, -kYard.x + 40), kSeaLevel + 0.05f,
                         kQuay.y - random.real(2, 110)};
        const Color color = lerp(kDusk.horizon, kDusk.sunGlow, random.real(0, 1)).shaded(0.85f);
        // A flat diamond 2 m long and 0.24 m wide, scaled on placing to between 2 and 5 m in
        // length.
        const Shape crest = quad(-kRight, 0.12f * kForward, kRight, -0.12f * kForward).paint(color);
        scenery.place({.glow = crest}, place, 70, random.real(1, 2.5f));
    }
}

void addWaterfront(Scenery& scenery) {
    const float east = kPier.x + kPier.width;
    // Runs from west to east and out around three sides of the pier. Keep that direction, since
    // addQuayWall depends on it.
    const Outline shore{{kQuay.x, kQuay.y}, {kPier.x, kQuay.y}, {kPier.x, kPier.y},
                        {east, kPier.y},    {east, kQuay.y},    {-kQuay.x, kQuay.y}};
    for (std::size_t i = 1; i < shore.size(); ++i)
        addQuayWall(scenery, shore[i - 1], shore[i]);
    addPaving(scenery, kPier, palette::concrete);
    scenery.place(lighthouse(), kLighthouse);

    std::vector<Path> swell;
    // The rows go from z = -420 to z = -84, which is 12 m in behind the quay's edge at -96, so no
    // gap opens between wall and water. A row has 46 points, from x = -450 to x = 450.
    for (float z = -420; z < kQuay.y + 16; z += 12)
        for (Path& row = swell.emplace_back(); row.size() < 46;)
            row.push_back({-450 + 20 * float(row.size()), kSeaLevel, z});
    Shape sea = sheet(swell).paintBy([](const Vertex& vertex) {
        return lerp(Color::hex(0x173a78), Color::hex(0x2f68a8),
                    valueNoise(onMap(vertex.position) / Vec2(45, 13), 2));
    });
    scenery.addWater(sea);
    addGlitter(scenery);
    // Lowered only after the water has been added: what a rider hits lies 1 m below the visible
    // surface.
    scenery.addSolid(sea.move(-kUp), surface::reset);

    // The legs stand half a span either side of kCraneZ, at z = -90 and z = -56. The walls here
    // are at -79.5 and -60.5, so the road passes between the legs.
    constexpr float kCraneSpan = 34, kCraneZ = -73;
    for (const auto& [x, color] : {std::pair{-5.0f, palette::signalRed}, {45.0f, palette::signalBlue}})
        scenery.place(quayCrane(kCraneSpan, color), {x, 0, kCraneZ});
    scenery.place(cargoShip("ILTARUSKO", Color::hex(0x24508f)), {25, kSeaLevel, kQuay.y - 12}, 180);
    scenery.place(cargoShip("MERIKOTKA", palette::signalGreen), {-150, kSeaLevel, kQuay.y - 12});
    scenery.place(cargoShip("AALLOTAR", palette::iron), {230, kSeaLevel, kQuay.y - 45}, 20);
    // Keeps the quayside, z from -96 to -54, free of the stacks that fillYard scatters later.
    scenery.land().claim(Rect{kQuay.x, kQuay.y, kQuay.width, 42});
}

void fillYard(Scenery& scenery, const Track& track) {
    placeFacing(scenery, grandstand(Color::hex(0xd6247e)), track.at(8), -17);
    scenery.place(hall({.size = {60, 11, 24},
                        .walls = palette::brick,
                        .band = palette::cream,
                        .name = "SATAMA 3",
                        .glassFront = false}),
                  {-75, 0, 118});
    scenery.place(hall({.size = {56, 12, 24},
                        .walls = palette::dustyBlue,
                        .name = "NORDIC FREIGHT",
                        .glassFront = false}),
                  {-170, 0, 10}, 270);
    for (float z : {-22.0f, 2.0f, 26.0f})
        scenery.place(oilTank(), {168, 0, z});
    scenery.place(quayCrane(30, palette::signalYellow), {140, 0, 10}, 270);
    scenery.place(quayCrane(30, palette::signalOrange), {-75, 0, 88}, 0);

    // Nine stacks are built once and reused all over the yard. Their tiers cycle through 2, 3 and
    // 4.
    constexpr int kStackVariants = 9;
    std::vector<Prop> stacks;
    stacks.reserve(kStackVariants);
    for (int variant = 0; variant < kStackVariants; ++variant)
        stacks.push_back(containerStack(3, 2 + variant % 3, variant));
    Random& random = scenery.random();
    // Strips 25 m across reach 3 m past both walls. They are 5 m deep but only 3 m apart, so they
    // overlap and leave no gaps in bends.
    for (const Station& station : track.line.every(3))
        scenery.land().claim({onMap(station.position), {2 * kWallsAt + 6, 5}, station.heading()});
    // The grid extends beyond the yard on three sides. Inside, a cell is tried with a chance of
    // 0.62; outside it is always tried, which packs the ground behind the fence more densely.
    for (float z = kQuay.y + 47; z < kYard.y + kYard.height + 20; z += 10.5f)
        for (float x = kYard.x - 14; x < -kYard.x + 20; x += 14)
            if (random.chance(kYard.contains({x, z}) ? 0.62f : 1))
                scenery.tryPlace(random.pick(stacks), {x, 0, z});
}

void fenceIn(Scenery& scenery) {
    const float north = kYard.y + kYard.height;
    // Three sides only: the line starts and ends at the water's edge, so the south stays open
    // towards the pier.
    const CentreLine fence(
        {{kYard.x, 0, kYard.y}, {kYard.x, 0, north}, {-kYard.x, 0, north}, {-kYard.x, 0, kYard.y}});
    addRailFence(scenery, fence, palette::steel, 2.4f);
    addBoundary(scenery, fence);
}

void layOut(Scenery& scenery, const Track& track) {
    paveTrack(scenery, track);
    addWalls(scenery, track);
    addWaterfront(scenery);
    fenceIn(scenery);
    fillYard(scenery, track);
    addPaving(scenery, kQuay, palette::concrete.shaded(0.75f));
}

} // namespace

Track buildHarbour(Scene& scene) {
    Track track{.line = centreLine(),
                .width = kWidth,
                .checkpoints = {0.33f, 0.76f},
                .hidingPlace = kLighthouse + 12.0f * kForward};
    // Set before startBefore and layOut work with the track. The point lies on the first straight,
    // at z = -70.
    track.finish = track.line.nearest({-50, 0, -70}).distance;
    track.ride = {.spawnPoints = track.startBefore(30),
                  .environment = kDusk,
                  .sunAngles = kSunAngles,
                  .sunColor = Color::hex(0xff9a5c)};

    const Object harbour =
        addScenery(scene.create("Harbour"), "harbour", [&](Scenery& scenery) { layOut(scenery, track); });
    Assets& assets = scene.world().assets();
    const auto glow = [] {
        return Material{.shading = Shading::Unlit, .blending = Blending::Additive, .decal = true};
    };
    // A child of its own, because the light needs an unlit, additive material that brightens
    // whatever lies behind it.
    harbour.addChild("lamplight")
        .add<MeshRenderer>(assets.get("lamplight", [&] { return lamplight(track); }),
                           assets.get("lamplight", glow));
    return track;
}

} // namespace kickstand
