/*
 * Builds the sand pit: four straight lanes of jumps on a sand floor, walled in by terraced cliffs.
 * `buildSandPit` fills in the track's line, finish and ride settings, has `layOut` put up the
 * scenery, and then adds a trigger in each ring of the backflip lane. The lane table drives both
 * the visible jumps and the triggers, which meet through `ringOf`. Distances along a lane are
 * counted from its middle in the direction of travel, so the same numbers work for lanes that run
 * north and south. Most of the rest is placed by hand around the lanes, or scattered with the
 * scenery's own generator.
 */
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/props/plants.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/tracks/props/quarry.h"
#include "content/worlds/tracks/props/trackside.h"
#include "content/worlds/tracks/tracks.h"
#include "platform/core/scene.h"
#include "platform/kit/texture_kit.h"
#include "platform/physics/collider.h"

namespace kickstand {
namespace {

/// A hot, clear noon.
constexpr Vec3 kSunAngles{46, 40, 0};
constexpr Environment kNoon{.zenith = Color::hex(0x1667d8),
                            .horizon = Color::hex(0xbfe4f2),
                            .sunGlow = Color::hex(0xffffff),
                            .clouds = 5,
                            .cloudColor = Color::hex(0xffffff),
                            .hillHeight = 11,
                            .hillColor = Color::hex(0xc98445),
                            .fogStart = 0.5f,
                            .fogDensity = 0.3f,
                            .skyAmbient = Color::hex(0x94a0b8),
                            .groundAmbient = Color::hex(0xb89a74)};

constexpr Color kSand = Color::hex(0xe2bd7e), kClay = Color::hex(0xbe8450), kStraw = Color::hex(0xc4ad5e);
constexpr Vec2 kFloor{78, 205}; ///< From the middle to the foot of the cliffs.
constexpr float kRimHeight = 16;
// The lanes run from -150 to 150. The outer ones lie at x = -33 and 33, and the track's oval uses
// them as its straights.
constexpr float kLaneWidth = 7, kLaneEnd = 150, kOuterLanes = 33;
constexpr Vec3 kLookout{-58, 4, 168};

enum class JumpKind { Kicker, TableTop, Drop, Backflip };

// One jump of a lane. The slopes, the ring and the flags are all worked out from these three
// values.
struct Jump {
    JumpKind kind;
    float lip;    ///< Metres along the lane.
    float height; ///< Of the lip.
};

struct Lane {
    std::string_view name;
    Color color;
    float x;
    bool northbound;
    std::array<Jump, 3> jumps;

    /// From its middle.
    Station at(float metres) const {
        // A southbound lane counts the other way: 85 m along it is z = -85, with the heading
        // turned round to match.
        const Station station{{x, 0, northbound ? metres : -metres}};
        return northbound ? station : station.turnedRound();
    }
};

using enum JumpKind;

/// A lane's jumps are a long flight apart at a moped's top speed.
constexpr Lane kLanes[] = {
    {"KICKERS",
     palette::signalOrange,
     -kOuterLanes,
     true,
     {{{Kicker, -95, 1}, {Kicker, -20, 1.5f}, {Kicker, 60, 2}}}},
    {"BACKFLIPS",
     Color::hex(0xe8307e),
     -11,
     true,
     {{{Backflip, -90, 2.5f}, {Backflip, -10, 3}, {Backflip, 70, 3.6f}}}},
    {"DROPS", palette::signalGreen, 11, false, {{{Drop, -85, 2}, {Drop, -5, 3}, {Drop, 85, 4.5f}}}},
    {"TABLE-TOPS",
     palette::signalBlue,
     kOuterLanes,
     false,
     {{{TableTop, -95, 1.5f}, {TableTop, -10, 2}, {TableTop, 80, 2.6f}}}},
};

// Used for the hoop that is drawn and for its trigger, so the two change together.
constexpr float kRingRadius = 2.3f;

/// On the flight path at any speed that gives time for a flip.
Vec3 ringOf(const Lane& lane, const Jump& jump) {
    // The centre is 7 m past the lip and 3.1 above it, so the bottom of the ring is 0.8 m higher
    // than the lip. For a lip of 2.5 m the centre is 5.6 m up.
    return lane.at(jump.lip + 7).beside(0, jump.height + 3.1f);
}

/// Adds an easy slope from the profile's end to `to`.
void easeTo(Outline& profile, Vec2 to) {
    constexpr int kPieces = 8;
    // The profile must already have a point to start from. It is copied, because adding points may
    // move the outline's storage.
    const Vec2 from = profile.back();
    for (int piece = 1; piece <= kPieces; ++piece) {
        // Starts at 1, as the first point is there already, and ends exactly on `to`. Halfway the
        // slope is 1.5 times the average, which matters when judging how steep a bank gets.
        const float t = float(piece) / kPieces;
        profile.push_back({lerp(from.x, to.x, t), lerp(from.y, to.y, smoothStep(0, 1, t))});
    }
}

void addJump(Scenery& scenery, const Lane& lane, const Jump& jump) {
    const float height = jump.height;
    if (jump.kind == Drop) {
        // A long way up, 8 m of flat, then a steep fall past the lip. A drop of 2 m starts to
        // climb 22 m before the lip, is level for the last 8, and is back on the ground 1 m beyond
        // it.
        Outline profile{{-8 - 7 * height, 0}};
        easeTo(profile, {-8, height});
        profile.insert(profile.end(), {{0, height}, {height / 2, 0}});
        scenery.place(earthwork(profile, kLaneWidth, kClay), lane.at(jump.lip));
    } else {
        // A backflip needs a lip of 25 degrees; the others are half as steep.
        const float run = height * (jump.kind == Backflip ? 3.3f : 6.5f);
        // Placed by its middle, so it goes half a run back to bring its high end to the lip. A
        // kicker of 1.5 m has a run of 9.75 and its middle 4.875 m before the lip.
        scenery.place(ramp({.width = kLaneWidth - 1,
                            .height = height,
                            .run = run,
                            .surface = palette::slate.shaded(1.25f),
                            .sides = lane.color}),
                      lane.at(jump.lip - run / 2));
    }
    if (jump.kind == TableTop) {
        // The earth behind the ramp. Its front rises at 45 degrees and reaches full height right
        // at the lip, where the ramp ends. At 2 m high the table is 14 m long and the landing
        // eases down until 36 m.
        Outline profile{{-height, 0}, {0, height}, {7 * height, height}};
        easeTo(profile, {18 * height, 0});
        scenery.place(earthwork(profile, kLaneWidth, kClay), lane.at(jump.lip));
    }
    if (jump.kind == Backflip)
        scenery.place(targetRing(kRingRadius), ringOf(lane, jump));

    // The flags stand 10 cm outside the lane's edge. On earth they are raised to the lip, and the
    // 0.3 m of mast below their origin covers the little that the flank has fallen there. Ramps
    // are narrower than the lane, so beside them the flags stand on the floor.
    const bool isOnEarth = jump.kind == Drop || jump.kind == TableTop;
    for (float side : {-1.0f, 1.0f})
        scenery.place(featherFlag(lane.color),
                      lane.at(jump.lip).beside(side * (kLaneWidth / 2 + 0.1f), isOnEarth ? height : 0),
                      90 - 90 * side);
}

void addLane(Scenery& scenery, const Lane& lane) {
    // Goes through `Lane::at`, so the road runs in the lane's own direction of travel.
    const CentreLine line({lane.at(-kLaneEnd).position, lane.at(kLaneEnd).position});
    addRoad(scenery, line,
            {kLaneWidth, Roadside::None, Roadside::None, Divider::None, 1, false, lerp(kClay, kSand, 0.35f)});
    scenery.place(gate({.width = kLaneWidth + 3, .text = lane.name, .color = lane.color}), lane.at(-128));
    for (const Jump& jump : lane.jumps)
        addJump(scenery, lane, jump);
    // Cones stand 4 m from the middle, half a metre outside the lane on each side.
    for (const Station& station : line.every(10))
        for (float side : {-0.5f, 0.5f})
            scenery.place(trafficCone(), station.beside(side * (kLaneWidth + 1)));
}

// Runs up the -x side and back down the +x side, so its right is the inside. The cliffs, the rim
// and the rubble depend on this for the sign of their offsets.
CentreLine oval(Vec2 half, float radius) {
    return CentreLine::withBends(
        {{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}}, radius,
        Ends::Joined);
}

/// Terraces of sandstone in bands, from a foot of loose sand up to the turf.
void addCliffs(Scenery& scenery, const CentreLine& foot) {
    // Each row is an edge that goes all round the pit, and `below` colours the band between it and
    // the row before. `out` is measured away from the floor. The turf's edge is 0.3 m further in
    // than the row under it, which makes it overhang.
    constexpr struct {
        float out, up;
        Color below;
    } kStrata[] = {{-7, -0.1f, kSand},
                   {0, 2.4f, kSand},
                   {1, 5, Color::hex(0xcf8447)},
                   {1.6f, 6.6f, Color::hex(0xf0d29c)},
                   {5, 7.4f, kSand},
                   {6, 10, Color::hex(0xb9663a)},
                   {6.6f, 12, Color::hex(0xe3a865)},
                   {9, 12.6f, kSand},
                   {10, kRimHeight - 0.8f, Color::hex(0xf0d29c)},
                   {9.7f, kRimHeight, palette::bark},
                   {60, kRimHeight, palette::moss}};
    const std::vector<Station> stations = foot.every(6);
    const auto corner = [&](std::size_t index, std::size_t stratum) {
        // Wraps round, so the last piece joins the first and closes the ring.
        const Station& station = stations[index % stations.size()];
        const Vec2 place = onMap(station.position);
        // `bay` is the same for all rows at a station and moves the whole cliff, while `crag`
        // differs from row to row. Both depend on nothing but the place and the row, so
        // neighbouring pieces get identical corners and leave no gaps.
        const float bay = 6 * valueNoise(place / 22.0f, 3),
                    crag = 1.6f * valueNoise(place / 4.0f, int(stratum));
        // Bends the middle rows by up to 0.8 m either way. The lowest row keeps its place under
        // the floor, and the top three stay level because the trees are planted at exactly
        // `kRimHeight`.
        const float sag = stratum > 0 && stratum < 8 ? 1.6f * valueNoise(place / 14.0f, 9) - 0.8f : 0;
        return station.beside(3 - kStrata[stratum].out - bay - crag, kStrata[stratum].up + sag);
    };
    for (std::size_t stratum = 1; stratum < std::size(kStrata); ++stratum) {
        Shape band;
        for (std::size_t i = 0; i < stations.size(); ++i)
            band.add(quad(corner(i, stratum - 1), corner(i, stratum), corner(i + 1, stratum),
                          corner(i + 1, stratum - 1)));
        // Only the lowest band, the loose sand, is ground to ride on; the rock above it is an
        // obstacle.
        scenery.addGround(band.flatten().paint(kStrata[stratum].below),
                          stratum == 1 ? surface::street : surface::obstacle);
    }
    addBoundary(scenery, foot.shifted(-8));
}

void plantRim(Scenery& scenery, const CentreLine& foot) {
    Random& random = scenery.random();
    std::vector<Prop> trees = variantsOf({pine, pine, spruce});
    for (Prop& tree : trees)
        tree.shadowCasters.clear(); // they would be painted on the floor
    // The inner row of trees comes no nearer than 15 m out. The turf's edge is at most 9.7 - 3 + 6
    // + 1.6 = 14.3 m out, so no trunk hangs over the cliff.
    for (float out : {17.0f, 24.0f})
        for (const Station& station : foot.shifted(-out).every(8)) {
            const Vec3 place = station.beside(random.real(-3, 2), kRimHeight);
            const Prop& tree = random.pick(trees);
            scenery.place(tree, place, 0, random.real(0.7f, 1.15f));
        }

    std::vector<Prop> rubble = variantsOf({rock});
    for (Prop& stone : rubble)
        stone.body.tint({1.35f, 1.05f, 0.75f});
    // Added after the tint, which is meant for the stones alone.
    rubble.push_back(bush(0, palette::dryGrass));
    for (const Station& station : foot.shifted(10).every(9)) {
        const Vec3 place = station.beside(random.real(-3, 5));
        const Prop& piece = random.pick(rubble);
        // The distance along the line doubles as the angle, which turns each piece 9 degrees
        // further than the last.
        scenery.tryPlace(piece, place, station.distance, random.real(0.6f, 1.8f));
    }
}

void addWorks(Scenery& scenery) {
    constexpr struct {
        Vec2 place;
        float height;
        Color color;
    } kHeaps[] = {{{-58, -72}, 9, Color::hex(0xf0d8a4)}, {{-60, 20}, 7, palette::granite},
                  {{-55, 38}, 4, palette::granite},      {{-60, 95}, 8, kClay},
                  {{59, 60}, 9, Color::hex(0xf0d8a4)},   {{60, -40}, 7, kClay},
                  {{58, -120}, 6, palette::granite},     {{56, 150}, 6, kClay}};
    int variant = 0;
    // Each heap gets a variant of its own, and with it its own lumps.
    for (const auto& [place, height, color] : kHeaps)
        scenery.place(heap(height, color, variant++), atHeight(place));
    // The head is 14 m further on, at z = -72, right over the 9 m heap there. The other conveyor
    // is turned round, so its head is at 74 - 14 = 60, over the heap at z = 60. Move a conveyor
    // and its heap together.
    scenery.place(conveyor(), {-58, 0, -86});
    scenery.place(conveyor(), {59, 0, 74}, 180);
    scenery.place(excavator(), {-50, 0, -118}, 60, 1.3f);
    scenery.place(excavator(), {52, 0, -20}, 160, 1.3f);
    scenery.place(dumpTruck(), {-50, 0, -20}, 160, 1.2f);
    scenery.place(dumpTruck(), {50, 0, 112}, 20, 1.2f);
    scenery.place(shed({9, 3, 4}, palette::dustyBlue), {-58, 0, -140}, 270);
    for (int team = 0; team < 3; ++team) {
        const Color color = kCarPaints[team];
        scenery.place(paddockTent(color), {50, 0, -160 + 9 * float(team)});
        scenery.place(parkedCar(kCarKinds[team], color), {56, 0, -157 + 9 * float(team)}, 250);
    }

    // Climbs for 30 m, is level for 12 around the lookout, and comes down in 16. The bank is
    // placed on the ground, since its profile already contains the lookout's height.
    Outline lookout{{-36, 0}};
    easeTo(lookout, {-6, kLookout.y});
    lookout.push_back({6, kLookout.y});
    easeTo(lookout, {22, 0});
    scenery.place(earthwork(lookout, 8, kClay), atHeight(onMap(kLookout)));
}

/// Whether a place on the floor lies well inside the foot of the cliffs.
bool isOpenFloor(Vec2 place) {
    constexpr float kBend = 40, kMargin = 8;
    // How far the place reaches into a corner, measured from the centre of its bend; zero along a
    // side that is still straight. (60, 190) passes both side limits, but lies (22, 25) into the
    // bend, 33.3 m from its centre, and the limit is 32. `kBend` has to equal the radius `layOut`
    // gives the oval.
    const Vec2 intoBend = glm::max(glm::abs(place) - (kFloor - kBend), Vec2(0));
    return std::abs(place.x) < kFloor.x - kMargin && std::abs(place.y) < kFloor.y - kMargin &&
           glm::length(intoBend) < kBend - kMargin;
}

/// Wheel ruts wandering over the floor, and tufts of dry grass where nobody rides.
void addTracksInTheSand(Scenery& scenery) {
    Random& random = scenery.random();
    const Color rut = lerp(kSand, kClay, 0.45f).shaded(0.9f);
    for (int track = 0; track < 100; ++track) {
        Vec2 place{random.real(-kFloor.x, kFloor.x), random.real(-kFloor.y, kFloor.y)};
        float heading = random.real(0, 360);
        Path points;
        // A rut ends where it would leave the open floor, and one that starts outside gets no
        // points at all. Fewer than four points are too short to draw, so there are usually less
        // than 100 ruts.
        for (int step = 0; step < 18 && isOpenFloor(place); ++step) {
            points.push_back({place.x, 0, place.y});
            heading += random.real(-22, 22);
            place += 5.0f * Vec2(std::sin(radians(heading)), std::cos(radians(heading)));
        }
        if (points.size() >= 4)
            addStripe(scenery, CentreLine::through(points, Ends::Open),
                      {.width = random.real(0.14f, 0.24f), .color = rut.shaded(random.real(0.95f, 1.05f))});
    }
    const std::vector<Prop> tufts = {flowers(0, kStraw), flowers(1, kStraw), flowers(2, palette::dryGrass)};
    for (int tuft = 0; tuft < 120; ++tuft) {
        const Vec2 place{random.real(-kFloor.x, kFloor.x), random.real(-kFloor.y, kFloor.y)};
        if (isOpenFloor(place))
            scenery.tryPlace(random.pick(tufts), atHeight(place), random.real(0, 360),
                             random.real(0.45f, 0.8f));
    }
}

Color floorColor(Vec2 place) {
    const Color sand = lerp(kSand, Color::hex(0xf0d8a4), valueNoise(place / 9.0f, 1));
    // The noise is stretched along z, so the patches of clay are long in the direction of the
    // lanes. Below 0.45 there is no clay, and from 0.9 on it is mixed in at 55 percent.
    return lerp(sand, kClay, 0.55f * smoothStep(0.45f, 0.9f, fractalNoise(place / Vec2(14, 34), 2, 5)));
}

void layOut(Scenery& scenery) {
    // The floor goes 6 m past the foot line on every side, and its edge is hidden under the
    // cliffs, whose lowest row starts inside that line.
    const Vec2 reach = kFloor + 6.0f;
    const Terrain floor({.area = {-reach.x, -reach.y, 2 * reach.x, 2 * reach.y},
                         .step = 6,
                         .color = floorColor,
                         .tag = surface::street});
    const CentreLine foot = oval(kFloor, 40);
    scenery.paintShadows(kSunAngles);
    for (const Lane& lane : kLanes)
        addLane(scenery, lane);
    addWorks(scenery);
    addTracksInTheSand(scenery);
    addCliffs(scenery, foot);
    plantRim(scenery, foot);
    floor.addTo(scenery);
}

} // namespace

Track buildSandPit(Scene& scene) {
    // The ends are half circles of 33 m that begin at z = 145, 5 m before the lanes end. The
    // direction agrees with the outer lanes: north through the kickers, south over the table-tops.
    Track track{.line = oval({kOuterLanes, kLaneEnd + kOuterLanes - 5}, kOuterLanes),
                .width = kLaneWidth,
                .hidingPlace = kLookout};
    // The finish is at the gate of the first lane in the table, so that lane has to stay on the
    // oval.
    track.finish = track.line.nearest(kLanes[0].at(-128).position).distance;
    const Vec3 start{-22, 0.04f, -160}; // with a choice of lanes ahead
    track.ride = {.spawnPoints = {start, start, start},
                  .environment = kNoon,
                  .sunAngles = kSunAngles,
                  .sunColor = Color::hex(0xf2e6d2)};

    const Object pit = addScenery(scene.create("Sand pit"), "sand pit", layOut);
    // The same `ringOf` that places the hoops places their triggers. The box needs no turning, as
    // the lanes run along z and it is thin in that direction.
    for (const Lane& lane : kLanes)
        for (const Jump& jump : lane.jumps)
            if (jump.kind == Backflip)
                pit.addChild("target", ringOf(lane, jump))
                    .setTag("ramppipiste")
                    .add<BoxCollider>(BoxColliderSettings{.size = {2 * kRingRadius, 2 * kRingRadius, 0.5f},
                                                          .trigger = true});
    return track;
}

} // namespace kickstand
