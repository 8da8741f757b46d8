/*
 * Lays out a farming plain along a straight road on the x axis, with a roundabout towards each
 * end, and gives cars a closed path along it. addPlain hands layOut to addScenery; layOut shapes
 * the terrain, then sets road, fence, village, countryside and woods on it. One hash of the field
 * that a place lies in decides both its ground colour and whether it is wooded, so trees and
 * colours agree without a shared table. lap needs nothing from the built scenery, only the same
 * constants. Places on the ground are Vec2, whose y is the world's z.
 */
#include "content/worlds/traffic_road/plain.h"

#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/props/plants.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/terrain.h"
#include "platform/core/scene.h"
#include "platform/kit/texture_kit.h"

namespace kickstand::plain {
namespace {

constexpr float kRoadEnd = 1800; ///< Past the roundabouts, closed to the rider, for cars that drive on.
// The fence crosses the road 70 m beyond each roundabout's centre, so both roundabouts lie inside
// it.
constexpr float kFenceX = kRoundabout + 70, kFenceZ = 330;
// Has to reach past everything that stands on it: 200 m beyond each end of the road and 230 m
// beyond the fence on either side.
constexpr Rect kLand{-2000, -560, 4000, 1120};
constexpr float kIsland = 8;
constexpr Vec2 kFieldSize{110, 46};

constexpr Color kRapeseed = Color::hex(0xeccb35), kBarley = Color::hex(0x9bb552), kHay = Color::hex(0xcdb673),
                kOats = Color::hex(0x78a649), kTilled = Color::hex(0x8e6c4e);
constexpr Color kOldTimber = Color::hex(0x8b8176);

float landHeight(Vec2 place) {
    // Level within 40 m of the road's middle, which lets roadside things be placed at height 0.
    // Low swells grow from there to 220 m. The big hills start at 350 m, beyond the fence, and are
    // only 42% of the way along their ramp where the land ends at 560 m.
    const float away = std::abs(place.y);
    return smoothStep(40, 220, away) * 5 * fractalNoise(place / 160.0f, 3, 2) +
           smoothStep(350, 850, away) * 30 * fractalNoise(place / 300.0f, 2, 4);
}

constexpr float kWoodsFromRoad = 24;

unsigned fieldNumber(Vec2 place) {
    // Rounds down rather than towards zero, or the fields on either side of an axis would merge
    // into one.
    const Vec2 cell = glm::floor(place / kFieldSize);
    // The products are signed ints. The first stays in range for columns up to 29 either way;
    // kLand needs only -19 to 18. A much longer plain or narrower fields would overflow it.
    return unsigned(int(cell.x) * 73856093) ^ unsigned(int(cell.y) * 19349663);
}

/// A field's place that is left to spruce woods. Out of the western roundabout the road goes through a belt
/// of them.
bool isWoodLot(Vec2 place) {
    constexpr float kBeltFrom = -kRoundabout + 120, kBeltTo = -kRoundabout + 400;
    // landColor picks the crop from the low bits of the same number. Multiplying carries bits only
    // upwards, so the shift folds high bits back down, and the choice of woods does not simply
    // follow the crop.
    unsigned mixed = fieldNumber(place) * 2654435761u;
    mixed ^= mixed >> 15;
    // The belt and the strip kept clear by the road are tested for the place itself, while the
    // one-in-five choice holds for a whole field. A single field can therefore be part wood, part
    // crop.
    const bool isBelt = place.x > kBeltFrom && place.x < kBeltTo && std::abs(place.y) < 90;
    return std::abs(place.y) > kWoodsFromRoad && (isBelt || (mixed >> 8) % 5 == 0);
}

/// Long fields in rows, each with its own crop, and a darker ditch round each.
Color landColor(Vec2 place) {
    // Repeats set the odds: three of the eight are rapeseed and two are hay.
    constexpr Color kCrops[] = {kRapeseed, kBarley, kHay, kRapeseed, kTilled, kOats, kHay, kRapeseed};
    if (std::abs(place.y) < 10)
        return meadowColor(place);
    if (isWoodLot(place))
        return palette::moss.shaded(0.85f + 0.1f * valueNoise(place / 12.0f, 8));
    const Vec2 cell = glm::floor(place / kFieldSize);
    const unsigned mixed = fieldNumber(place);
    // The sine gives furrows along the road, one about every 3.9 m, that shade the crop between
    // 0.88 and 1.02.
    const Color field = kCrops[mixed % std::size(kCrops)].shaded(0.95f + 0.07f * std::sin(place.y * 1.6f));
    const Vec2 within = place / kFieldSize - cell;
    // The edges are given in reverse, so this is 1 on the field's border and fades to 0 at a
    // twentieth of its size: 5.5 m in along x, but 2.3 m along z.
    const float ditch = smoothStep(0.05f, 0.0f, std::min({within.x, within.y, 1 - within.x, 1 - within.y}));
    return lerp(field, palette::moss, ditch);
}

Prop hayBarn(int variant) {
    // Variants 0 and 3 share a width of 5.5, but each step is also 0.06 lighter, so the four in
    // use all differ.
    Prop barn =
        shed({5.5f + float(variant % 3), 3.2f, 4.5f}, kOldTimber.shaded(0.9f + 0.06f * float(variant)));
    return barn;
}

Prop powerPole() {
    Prop pole{.footprint = Vec2(0.6f)};
    pole.body.add(post({}, {0, 9, 0}, 0.28f, 0.2f, palette::timber.shaded(0.7f)))
        .add(box({2.6f, 0.16f, 0.16f}).move({0, 8.4f, 0}).paint(palette::timber.shaded(0.6f)));
    // One plain box without the crossbar, its centre at half the pole's height so that it stands
    // on the ground.
    pole.solid = box({0.3f, 9, 0.3f}).move({0, 4.5f, 0});
    return pole;
}

void addRoad(Scenery& scenery) {
    // In three lengths, so that no marking crosses a roundabout.
    constexpr float kEnds[] = {-kRoadEnd, -kRoundabout, kRoundabout, kRoadEnd};
    // The first length stops a radius short of the western roundabout, the second runs from rim to
    // rim, and the third starts a radius past the eastern one. The two far ends have nothing to
    // leave room for.
    for (int i = 0; i < 3; ++i) {
        const float from = kEnds[i] + (i > 0 ? kRoundaboutRadius : 0);
        const float to = kEnds[i + 1] - (i < 2 ? kRoundaboutRadius : 0);
        addRoad(
            scenery, CentreLine({{from, 0, 0}, {to, 0, 0}}),
            {.width = kRoadWidth, .divider = Divider::DoubleYellow, .lanesEachWay = 2, .edgeLines = true});
    }
    // The paved disc lies 5 mm under road level, so that the two surfaces never share a plane and
    // flicker where they meet. Both it and the ring of paint start as upright ellipses and are
    // turned 90 degrees to lie flat.
    for (float x : {-kRoundabout, kRoundabout}) {
        // Paved round, with a raised island of grass in the middle.
        scenery.addGround(polygon(ellipse(Vec2(kRoundaboutRadius), 40))
                              .rotate(90, 0, 0)
                              .move({x, kRoadLevel - 0.005f, 0})
                              .paint(palette::asphalt),
                          surface::street);
        addStripe(scenery,
                  CentreLine::through(
                      placed(ellipse(Vec2(kRoundaboutRadius - 0.6f), 40), {{x, 0, 0}, euler(90, 0, 0)}),
                      Ends::Joined),
                  {.width = 0.18f});
        scenery.addGround(
            lathe({{kIsland + 0.6f, kRoadLevel}, {kIsland, 0.35f}, {kIsland - 0.5f, 0.4f}, {0, 0.45f}},
                  {.sides = 24})
                .move({x, 0, 0})
                .paint(palette::grass),
            surface::grass);
        // The island rises from 0.4 at 7.5 m out to 0.45 in the middle, so things set at 0.4 stand
        // slightly sunk in the grass instead of floating.
        scenery.place(birch(2), {x, 0.4f, 0});
        scenery.place(flowers(1, palette::blossom), {x + 3, 0.4f, 2});
        scenery.place(flowers(2, palette::lupin), {x - 3, 0.4f, -2});
        scenery.place(flagpole(), {x, 0.4f, 5});
        // Takes the roundabout and 4 m around it before the village, countryside and woods are
        // laid out.
        scenery.land().claim(Rect{x - kRoundaboutRadius - 4, -kRoundaboutRadius - 4,
                                  2 * kRoundaboutRadius + 8, 2 * kRoundaboutRadius + 8});
    }
    // The road on is closed to the rider.
    for (float side : {-1.0f, 1.0f}) {
        // Two metres inside the fence, so the blocks are what a rider meets first.
        const float x = side * (kFenceX - 2);
        for (float z = -kRoadWidth / 2 + 1; z < kRoadWidth / 2; z += 2.6f)
            scenery.place(roadBlock(), {x, 0, z}, side > 0 ? 90 : 270);
        scenery.place(signboard("ROAD CLOSED", palette::signalRed, {3.6f, 0.9f}), {x, 0, kRoadWidth / 2 + 2},
                      side > 0 ? 90 : 270);
    }
    // Each sign stands 90 m in from a roundabout, on the side of the cars that are leaving it: -z
    // for those heading +x, as in lap.
    for (float x : {-kRoundabout + 90, kRoundabout - 90}) {
        const float yaw = x < 0 ? 90 : 270;
        scenery.place(speedLimitSign(80), {x, 0, x < 0 ? -kRoadWidth / 2 - 2.5f : kRoadWidth / 2 + 2.5f},
                      yaw);
    }
    scenery.place(signboard("LAKEUS 3", palette::signalBlue), {-kRoundabout + 140, 0, -kRoadWidth / 2 - 3},
                  90);
    scenery.place(signboard("KAUPUNKI 12", palette::signalBlue), {kRoundabout - 140, 0, kRoadWidth / 2 + 3},
                  270);
}

void addFence(Scenery& scenery) {
    // Four corners are enough, since Ends::Joined adds the side along -kFenceZ.
    const CentreLine fence(
        {{-kFenceX, 0, -kFenceZ}, {-kFenceX, 0, kFenceZ}, {kFenceX, 0, kFenceZ}, {kFenceX, 0, -kFenceZ}},
        Ends::Joined);
    addRailFence(scenery, fence, palette::timber, 1.2f);
    addBoundary(scenery, fence.shifted(0.5f));
}

/// A house, a barn and a sauna among birches, a little way off the road on a track of its own.
void addFarm(Scenery& scenery, const Terrain& terrain, Vec2 yard, int variant) {
    constexpr Color kWalls[] = {palette::barnRed, palette::ochre, palette::trim, palette::barnRed};
    // Offsets away from the road are multiplied by this, so one layout serves both sides. A yard
    // at z 46 has its barn at 56, and one at -46 has it at -56.
    const float side = yard.y > 0 ? 1.0f : -1.0f;
    const float face = side > 0 ? 180 : 0;
    scenery.place(timberHouse({.size = {12, 8}, .storeys = 1 + variant % 2, .walls = kWalls[variant % 4]}),
                  terrain.at(yard), face);
    scenery.place(shed({24, 7, 12}, variant % 3 ? palette::barnRed : kOldTimber),
                  terrain.at(yard + Vec2(30, side * 10)), face);
    scenery.place(shed({4.5f, 2.4f, 3.5f}, palette::barnRed), terrain.at(yard + Vec2(-20, side * 14)), face);
    // All the scattering draws from this one generator, so adding or removing a draw changes
    // everything laid out after it.
    Random& random = scenery.random();
    for (int tree = 0; tree < 7; ++tree)
        scenery.tryPlace(birch(tree % 3),
                         terrain.at(yard + Vec2(random.real(-34, 40), side * random.real(-12, 26))),
                         random.real(0, 360), random.real(0.8f, 1.2f));
    // The track down to the road.
    const float roadSide = -side * (kRoadWidth / 2 + 3);
    // roadSide is negated again here, so the track starts on the farm's own side, 3 m off the
    // road's edge, and ends 9 m short of the yard's middle. The letter box is 3 m to the side of
    // the track's middle, clear of its 3.5 m width.
    addRoad(scenery,
            CentreLine({atHeight({yard.x - 8, -roadSide}), terrain.at({yard.x - 8, yard.y - side * 9})}),
            {.width = 3.5f, .divider = Divider::None, .color = palette::gravel, .tag = surface::grass});
    scenery.place(letterBox(palette::signalYellow), {yard.x - 11, 0, -roadSide * 1.1f}, face);
}

void addVillage(Scenery& scenery, const Terrain& terrain) {
    scenery.place(church(), terrain.at({-40, 95}), 180);
    scenery.place(petrolStation(), terrain.at({140, -40}), 0);
    addPaving(scenery, {120, -56, 44, 34}, palette::asphalt);
    scenery.place(hall({.size = {36, 6, 20},
                        .walls = palette::cream,
                        .band = palette::signalGreen,
                        .name = "KYLÄKAUPPA"}),
                  terrain.at({-160, -44}), 0);
    scenery.place(waterTower(), terrain.at({260, 140}));
    for (float x : {-90.0f, 60.0f}) {
        scenery.place(busStop(), {x, 0, -kRoadWidth / 2 - 3}, 90);
        scenery.place(busStop(), {x + 20, 0, kRoadWidth / 2 + 3}, 270);
    }
    constexpr Color kHouses[] = {palette::trim, palette::ochre, palette::barnRed, palette::dustyBlue,
                                 palette::sage};
    // Counts only the houses that are tried, so the colours keep their order across the gap left
    // for the petrol station. That gap drops two houses on the -z side, at x 118 and 156.
    int house = 0;
    for (float x = -300; x < 320; x += 38)
        for (float side : {-1.0f, 1.0f})
            if (std::abs(x - 140) > 40 || side > 0)
                scenery.tryPlace(timberHouse({.size = {10, 7.5f}, .walls = kHouses[house++ % 5]}),
                                 terrain.at({x, side * 34}), side > 0 ? 180 : 0);
    for (float x = -320; x < 340; x += 22)
        for (float side : {-1.0f, 1.0f})
            scenery.tryPlace(linden(int(x) % 3), terrain.at({x, side * (kRoadWidth / 2 + 6)}));
}

/// A white post with a black band and a reflector, as on every country road.
Prop edgePost() {
    Prop marker{.footprint = Vec2(0.3f)};
    // The band is a box 0.125 wide round a post of at most 0.12, just enough to show on its
    // surface.
    marker.body.add(post({}, {0, 1.1f, 0}, 0.12f, 0.1f, palette::trim))
        .add(box({0.125f, 0.2f, 0.125f}).move({0, 0.85f, 0}).paint(palette::rubber));
    // At -0.07 it stands clear of the band, whose face is at -0.0625; any closer and it would be
    // buried.
    marker.glow.add(panel({0, 0.98f, -0.07f}, {0.06f, 0.08f}, palette::signalOrange));
    return marker;
}

void addCountryside(Scenery& scenery, const Terrain& terrain) {
    for (float x = -kRoadEnd + 25; x < kRoadEnd; x += 50)
        scenery.tryPlace(powerPole(), {x, 0, kRoadWidth / 2 + 10});
    const Prop marker = edgePost();
    // Starts and stops 8 m clear of the roundabouts' rims.
    for (float x = -kRoundabout + kRoundaboutRadius + 8; x < kRoundabout - kRoundaboutRadius - 8; x += 25)
        for (float side : {-1.0f, 1.0f})
            scenery.tryPlace(marker, {x, 0, side * (kRoadWidth / 2 + 2.4f)}, side > 0 ? 180 : 0);
    for (int farm = 0; farm < 11; ++farm) {
        const float x = -kRoundabout + 110 + 180 * float(farm);
        // Leaves out the farms that would fall in the village, whose houses reach x 308 and
        // lindens 318.
        if (std::abs(x) > 360)
            addFarm(scenery, terrain, {x, (farm % 2 ? 1.0f : -1.0f) * (46 + 8 * float(farm % 3))}, farm);
    }

    Random& random = scenery.random();
    constexpr int kBarnVariants = 4;
    std::vector<Prop> barns;
    barns.reserve(kBarnVariants);
    // Each variant is built once and then shared by all 150 tries below.
    for (int variant = 0; variant < kBarnVariants; ++variant)
        barns.push_back(hayBarn(variant));
    for (int barn = 0; barn < 150; ++barn) {
        const Vec2 place{random.real(-kFenceX, kFenceX),
                         random.real(22, 110) * (random.chance(0.5f) ? 1 : -1)};
        scenery.tryPlace(random.pick(barns), terrain.at(place),
                         random.real(-8, 8) + 90 * float(random.integer(0, 2)));
    }
    const Prop bale = hayBale();
    for (int group = 0; group < 40; ++group) {
        const Vec2 place{random.real(-kFenceX, kFenceX),
                         random.real(24, 80) * (random.chance(0.5f) ? 1 : -1)};
        // A loose row along the road: five bales 3.2 m apart, each up to a metre out of line.
        for (int i = 0; i < 5; ++i)
            scenery.tryPlace(bale, terrain.at(place + Vec2(3.2f * float(i), random.real(-1, 1))),
                             random.real(0, 40));
    }

    // Clumps of birches near the road, and rows of them along the ditches.
    for (float x = -kRoundabout + 60; x < kRoundabout; x += random.real(60, 110))
        for (int tree = 0; tree < 4; ++tree) {
            // x moves on by a random step, so its parity scatters the clumps over both sides
            // without another draw, while the four trees of a clump stay together. A negative odd
            // x gives -1, which also counts as odd.
            const float side = int(x) % 2 ? 1.0f : -1.0f;
            scenery.tryPlace(birch(tree % 3),
                             terrain.at({x + random.real(-8, 8), side * random.real(14, 24)}),
                             random.real(0, 360), random.real(0.8f, 1.15f));
        }
    // The noise changes slowly along x, over some 200 m, so trees come in long runs with gaps
    // between them. Passing z as well gives each row a pattern of its own.
    for (float z : {-34.0f, 40.0f, -95.0f, 110.0f})
        for (float x = -kFenceX; x < kFenceX; x += random.real(9, 16))
            if (valueNoise({x / 200, z}, 3) > 0.45f)
                scenery.tryPlace(birch(int(x) % 3), terrain.at({x, z + random.real(-2, 2)}), 0,
                                 random.real(0.8f, 1.2f));
}

/// Spruce woods on some of the fields, dark against the sky, and lone trees on the others.
void addWoods(Scenery& scenery, const Terrain& terrain) {
    // Dense in the woods, about one chance in thirty on open fields, and nothing on open ground
    // within 34 m of the road.
    const auto edgeOfWoods = [](Vec2 place) {
        return isWoodLot(place) ? 0.85f : std::abs(place.y) > kWoodsFromRoad + 10 ? 0.03f : 0.0f;
    };
    const std::vector<Prop> trees = variantsOf({spruce, spruce, pine, birch}, 2);
    // Two strips, from 24 to 330 m on either side, so no woods are planted on the road or outside
    // the fence.
    for (float side : {-1.0f, 1.0f})
        plantWoods(
            scenery, terrain,
            {.area = {-kFenceX, side > 0 ? kWoodsFromRoad : -kFenceZ, 2 * kFenceX, kFenceZ - kWoodsFromRoad},
             .spacing = 11,
             .plants = trees,
             .density = edgeOfWoods});
}

void layOut(Scenery& scenery) {
    Terrain terrain({.area = kLand, .step = 24, .height = landHeight, .color = landColor});
    // Comes before anything asks for a height: the village, farms and trees take theirs from
    // terrain.at, and would be left floating or buried if the ground changed afterwards.
    terrain.carry(CentreLine({{-kRoadEnd, 0, 0}, {kRoadEnd, 0, 0}}), kRoadWidth + 40, 40);
    scenery.paintShadows(kSunAngles, &terrain);
    addRoad(scenery);
    // From here the fixed things go down first, and the scattered ones, which only try for a
    // place, come after them.
    addFence(scenery);
    addVillage(scenery, terrain);
    addCountryside(scenery, terrain);
    addWoods(scenery, terrain);
    terrain.addTo(scenery);
}

} // namespace

// `across` is the distance from the road's middle on the straights. It should be positive, so that
// cars heading +x keep to -z, the side on which the turn begins.
CentreLine lap(float across) {
    // Lanes close up to half their spacing on the roundabouts: 2 and 6 are 4 m apart on the
    // straight but 2 m here, with the outer one still outside. Beyond 14 the path would leave the
    // paving.
    const float turn = kRoundaboutRadius - 7 + across / 2;
    Path points;
    // Thirteen points over 240 degrees. Whole steps of 20 are exact in a float, so the last angle
    // is always included.
    const auto round = [&](float x, float fromAngle) {
        for (float angle = fromAngle; angle <= fromAngle + 240; angle += 20)
            points.push_back({x + turn * std::cos(radians(angle)), 0, turn * std::sin(radians(angle))});
    };
    for (float x = -kRoundabout + 40; x < kRoundabout - 40; x += 100)
        points.push_back({x, 0, -across});
    // From -120 through 0 to 120 degrees goes round the far side, entering at -z and leaving at
    // +z. The other end runs from 60 through 180 to 300, and joining the ends leads back to the
    // first straight.
    round(kRoundabout, -120);
    for (float x = kRoundabout - 40; x > -kRoundabout + 40; x -= 100)
        points.push_back({x, 0, across});
    round(-kRoundabout, 60);
    return CentreLine::through(points, Ends::Joined);
}

void addPlain(Scene& scene) {
    addScenery(scene.create("Plain"), "plain", layOut);
}

} // namespace kickstand::plain
