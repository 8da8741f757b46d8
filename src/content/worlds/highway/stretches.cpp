/*
 * Lays out a 240 m stretch of road in one of four kinds of country, with ends that match whichever
 * stretch comes next. Layout sets up the terrain; build() then adds the carriageway, claims the
 * lay-bys, fills in the country and hands the terrain to the scenery. Each country has its own
 * shape only away from the ends, because inside() fades it into land that the countries share.
 * addStretch() bakes this under the country's name, then hangs the changing roadside things on it
 * as separate inactive children. Positions are in the stretch's own space, with the rider's side
 * at negative z.
 */
#include "content/worlds/highway/stretches.h"

#include "content/models/vehicles/car.h"
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/props/plants.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/tracks/props/trackside.h"
#include "modes/props/decorations.h"
#include "modes/traffic/cars.h"
#include "platform/kit/texture_kit.h"
#include "shared/keys.h"

namespace kickstand::highway {
namespace {

constexpr float kLength = kStretchLength;
constexpr float kRoadWidth = 15;
// At 10.2 m this lies behind the rails, but in front of the lamps (10.7), the bridge piers (from
// 11.5) and the signs (12). The terrain carries the road over twice this width.
constexpr float kBoundaryAt = kRailsAt + 0.6f;
constexpr float kLampSpacing = 40;
constexpr float kLandReach = 228; ///< Metres to either side, far beyond the fog.

/// Bumps of the noise that shapes and colours the land: a whole number of them fit in a stretch, so that
/// stretches join without a seam.
constexpr float kBump = 40;
// 240 / 40 gives 6. The cast rounds down, so a bump of 50 m would give 4, and the noise would
// repeat after 200 m instead of at the end of the stretch.
constexpr int kBumpsPerStretch = int(kLength / kBump);

/// Metres from the ends over which a country gives way to the land that every stretch shares.
constexpr float kBlend = 50;

// This must stay between 50 and 190, where inside() is 1 and the banks of the cutting have their
// full height. Nearer to an end the land sinks towards the shared verge, and the ends of the deck
// would hang in the air.
constexpr float kBridgeAt = 130; ///< Metres along the woods.

/// Beside the rails, where what stands changes each time that a stretch comes round: on the rider's side,
/// and on the other.
constexpr Vec3 kRoadsideThings{70, 0, -kRailsAt - 4.5f};
constexpr Vec3 kLayByCar{176, 0, kRailsAt + 3.6f};
// Each is x, z, length and width. The first covers x 54 to 86 and z -19.1 to -10.1, the second x
// 170 to 182 and z 10.2 to 16.2. If a spot above moves, its claim moves with it.
constexpr Rect kLayBys[] = {{kRoadsideThings.x - 16, kRoadsideThings.z - 5, 32, 9},
                            {kLayByCar.x - 6, kLayByCar.z - 3, 12, 6}};

// Repeats every 240 m along x as long as the place is passed as it is or multiplied by a whole
// number. A divided place does not come round in time: half the place covers 3 of the 6 bumps, so
// such noise may be used only where inside() fades it out.
float periodic(Vec2 place, int octaves, int seed) {
    return fractalNoise(place / kBump, octaves, seed, kBumpsPerStretch);
}

/// 0 at both ends of a stretch, 1 in its middle.
float inside(Vec2 place) {
    // The second step has its edges reversed, so it falls from 1 at x 190 to 0 at x 240. Between
    // 50 and 190 both factors are 1 and a country is wholly itself.
    return smoothStep(0, kBlend, place.x) * smoothStep(kLength, kLength - kBlend, place.x);
}

/// What every stretch has at its ends: a flat verge, then the land rising gently to the rim.
float sharedHeight(Vec2 place) {
    // The land is flat up to 16 m from the middle, has bumps of full strength (3 m) from 60 m, and
    // climbs from 110 m to a rim of 26 m at the edge. Since heights at the seam come from here
    // alone, a change alters the ends of the four countries together.
    const float away = std::abs(place.y);
    return smoothStep(16, 60, away) * 3 * periodic(place, 2, 3) + 26 * smoothStep(110, kLandReach, away);
}

// This takes no country and uses only noise that repeats with the stretch, so the grass matches
// across a seam. Doubling the place makes the mossy patches half as large, and they still come
// round at 240 m.
Color grassAt(Vec2 place) {
    const Color lush = lerp(palette::grass, palette::moss, smoothStep(0.5f, 1, periodic(place * 2.0f, 1, 8)));
    return lerp(lush, palette::dryGrass, smoothStep(0.42f, 0.85f, periodic(place, 3, 5)));
}

CentreLine along(float z, float from = 0, float to = kLength) {
    return CentreLine({{from, 0, z}, {to, 0, z}});
}

/// A stretch being laid out. Its `country` fills what lies beyond the rails.
class Layout {
public:
    // settings() is called while the object is still being built and reads country_, so country_
    // has to be declared, and thereby initialised, before terrain_. The same goes for road_, which
    // is ready when the body carries it over the land.
    Layout(Scenery& scenery, Country country) : scenery_(scenery), country_(country), terrain_(settings()) {
        terrain_.carry(road_, 2 * kBoundaryAt, 14);
        scenery_.paintShadows(kSunAngles, &terrain_);
    }

    void build() {
        addCarriageway();
        // Claimed before the country is filled in, because the things that will stand here are
        // added after the layout, in sceneries of their own, and cannot keep the trees away
        // themselves.
        for (const Rect& layBy : kLayBys)
            scenery_.land().claim(layBy);
        switch (country_) {
        case Country::Farmland: addFarmland(); break;
        case Country::Woods: addWoods(); break;
        case Country::Suburb: addSuburb(); break;
        case Country::Lake: addLake(); break;
        }
        terrain_.addTo(scenery_);
    }

private:
    TerrainSettings settings() const {
        TerrainSettings land{.area = {0, -kLandReach, kLength, 2 * kLandReach}, .step = 12};
        // The country is copied into both functions instead of capturing this, so they do not
        // depend on where the Layout lives.
        land.height = [country = country_](Vec2 place) { return heightOf(country, place); };
        land.color = [country = country_](Vec2 place) {
            // Sand follows the height of the land: it starts at -0.6, which is 0.8 m above the
            // water, and is complete at -1.6, just below the surface. Multiplying by inside()
            // brings the grass back at the ends, where the neighbour has no sand.
            const float sand =
                country == Country::Lake ? smoothStep(-0.6f, -1.6f, heightOf(country, place)) : 0;
            return lerp(grassAt(place), palette::sand, sand * inside(place));
        };
        if (country_ == Country::Lake)
            land.waterLevel = kLakeLevel;
        return land;
    }

    static constexpr float kLakeLevel = -1.4f;

    // Works out the country's own height and then blends it with the shared one along x. Terrain
    // colours call it too, so the shore's sand moves with any change to the lake bed.
    static float heightOf(Country country, Vec2 place) {
        const float away = std::abs(place.y);
        float own = sharedHeight(place);
        switch (country) {
        // The halved place does not repeat within a stretch, which is harmless here as the blend
        // at the end removes this term at the seam.
        case Country::Farmland: own += 5 * smoothStep(40, 140, away) * periodic(place / 2.0f, 2, 11); break;
        case Country::Woods:
            // The road runs in a cutting: the banks start 13 m from the middle and are 7 m high by
            // 28 m, on top of the shared land. The bridge deck is built to meet that height.
            own = 7 * smoothStep(13, 28, away) + 4 * periodic(place, 2, 12) * smoothStep(20, 60, away) + own;
            break;
        case Country::Suburb: own *= 0.3f; break;
        case Country::Lake:
            // The bed is level at -4.5 between 34 and 120 m and back at the land's own height by
            // 170 m. The two steps multiply, so the basin has a near shore and a far one. Where
            // the land would be at 0, the water begins about 24 m from the road.
            own = lerp(own, -4.5f, smoothStep(18, 34, away) * smoothStep(170, 120, away));
            break;
        }
        // At x 0 and x 240 inside() is 0 and the result is exactly the shared height, whatever the
        // switch chose. That is what lets any stretch follow any other.
        return lerp(sharedHeight(place), own, inside(place));
    }

    Vec3 ground(float x, float z) const { return terrain_.at({x, z}); }

    void addCarriageway() {
        addRoad(scenery_, road_,
                {.width = kRoadWidth, .divider = Divider::None, .lanesEachWay = 2, .edgeLines = true});
        for (float side : {-1.0f, 1.0f}) {
            addGuardRail(scenery_, along(side * kRailsAt));
            addBoundary(scenery_, along(side * kBoundaryAt));
        }
        // A double line down the middle.
        addStripe(scenery_, along(-0.22f), {.width = 0.14f});
        addStripe(scenery_, along(0.22f), {.width = 0.14f});
        // Lamps stand at x 20, 60 and so on to 220 on the far side, and at 40, 80 and so on to 240
        // on the rider's. The last one is on the seam, and as there is none at x 0, the next
        // stretch goes on with the same spacing and no doubled lamp.
        for (float x = kLampSpacing / 2; x < kLength; x += kLampSpacing) {
            scenery_.place(streetLamp(), {x, 0, kRailsAt + 1.1f}, 0);
            scenery_.place(streetLamp(), {x + kLampSpacing / 2, 0, -kRailsAt - 1.1f}, 180);
        }
    }

    /// A board beside the road, which faces the rider or the oncoming traffic.
    void placeSign(std::string_view text, float x, bool forOncoming) {
        // Each direction has its signs on its own side of the road, 12 m from the middle, and the
        // two yaws are opposite.
        const float z = forOncoming ? kRailsAt + 2.4f : -kRailsAt - 2.4f;
        scenery_.place(signboard(text, palette::signalBlue, {4.2f, 1.6f}, 2.2f), {x, 0, z},
                       forOncoming ? 270 : 90);
    }

    void addFarmland() {
        Random& random = scenery_.random();
        for (float side : {-1.0f, 1.0f})
            addRailFence(scenery_, terrain_.drape(along(side * 17, 2, kLength - 2)),
                         palette::timber.shaded(0.85f));

        // A farmstead on the rider's right, and a field of bales on the other side.
        scenery_.place(shed({16, 7, 11}, palette::barnRed), ground(70, -52), 90);
        scenery_.place(shed({7, 3, 5}, palette::ochre), ground(96, -44), 95);
        scenery_.place(timberHouse({.size = {11, 8}, .storeys = 2, .walls = palette::cream}),
                       ground(128, -58), 84);
        scenery_.place(timberHouse({.size = {8, 6}, .walls = palette::barnRed}), ground(150, -40), 100);
        for (int bale = 0; bale < 14; ++bale)
            scenery_.tryPlace(hayBale(), ground(random.real(30, 210), random.real(26, 80)),
                              random.real(0, 180));
        for (const Station& station : along(-26, 10, 60).every(9))
            scenery_.tryPlace(birch(int(station.distance) % 3), ground(station.position.x, -26),
                              random.real(0, 360));
        for (const Station& station : along(34, 150, 236).every(8))
            scenery_.tryPlace(birch(int(station.distance) % 3), ground(station.position.x, 34),
                              random.real(0, 360));
        placeSign("Koivula 9", 200, false);
        // The woods start 90 m out on the rider's side, behind the farmstead that reaches to about
        // z -58, and 110 m out on the other, behind the bales that end at z 80.
        plantWoods(scenery_, terrain_, {.area = {0, -kLandReach, kLength, kLandReach - 90}, .spacing = 15});
        plantWoods(scenery_, terrain_, {.area = {0, 110, kLength, kLandReach - 110}, .spacing = 15});
    }

    void addWoods() {
        Random& random = scenery_.random();
        // The bridge goes in before the trees, which are only tried, so that they can give way to
        // its footprint.
        addBridge(kBridgeAt);
        // Spruce is listed twice, to make it more common than birch or pine.
        const std::vector<Prop> trees = variantsOf({spruce, spruce, birch, pine});
        for (float side : {-1.0f, 1.0f})
            for (float across : {13.5f, 18.0f})
                for (const Station& station : along(side * across, 3, kLength - 3).every(6.5f)) {
                    // The shift across is multiplied by the side, so that it means the same on
                    // both: at most 1 m towards the road and 1.5 m away from it. The nearest trunk
                    // is thus 12.5 m from the middle, outside the boundary.
                    const Vec2 place{station.position.x + random.real(-2, 2),
                                     station.position.z + random.real(-1, 1.5f) * side};
                    scenery_.tryPlace(random.pick(trees), terrain_.at(place), random.real(0, 360),
                                      random.real(0.85f, 1.25f));
                }
        for (int boulder = 0; boulder < 10; ++boulder) {
            const float side = boulder % 2 ? 1.0f : -1.0f;
            scenery_.tryPlace(rock(boulder % 3), ground(random.real(10, 230), side * random.real(11.5f, 13)),
                              random.real(0, 360), random.real(0.8f, 1.6f));
        }
        placeSign("Ruska 24", 60, false);
        placeSign("Koivula 16", 180, true);
        plantWoods(scenery_, terrain_,
                   {.area = {0, -kLandReach, kLength, 2 * kLandReach}, .spacing = 11, .plants = trees});
    }

    void addSuburb() {
        Random& random = scenery_.random();
        // A noise wall shelters the flats on the left; a petrol station stands on the right.
        for (float x = 6; x < kLength - 6; x += 6)
            scenery_.place(noisePanel(int(x / 6) % 3), {x, 0, kRailsAt + 2.6f}, 180);
        const Color walls[] = {palette::trim, palette::cream, palette::salmon, palette::dustyBlue};
        const Color balconies[] = {palette::ochre, palette::signalRed, palette::sage, palette::trim};
        // The blocks stand at x 30, 88, 146 and 204, by turns 48 and 62 m from the road, with 5,
        // 7, 9 and 5 as their second argument. Both colour tables have four entries, so a fifth
        // block would read past their ends.
        for (int block = 0; block < 4; ++block)
            scenery_.place(blockOfFlats(34, 5 + block % 3 * 2, walls[block], balconies[block]),
                           ground(30 + 58 * float(block), 48 + 14 * float(block % 2)), 180);
        scenery_.place(waterTower(), ground(170, 120), 200);

        // The paving covers x 96 to 140 and z -48 to -14, and the two rows of lindens below leave
        // a gap from x 90 to 150 to keep the forecourt open to the road.
        addPaving(scenery_, {96, -48, 44, 34}, palette::concrete);
        scenery_.place(petrolStation(), {118, 0, -31}, 90);
        scenery_.place(speedLimitSign(100), ground(40, -11.5f), 90);
        for (int parked = 0; parked < 3; ++parked)
            scenery_.place(parkedCar(kCarKinds[parked], kCarPaints[parked * 3 % 8]),
                           {104 + 8 * float(parked), 0, -44}, 0);
        // This row runs through the lay-by claimed at x 54 to 86, which is why the trees are tried
        // and not simply placed.
        for (const Station& station : along(-16, 10, 90).every(8))
            scenery_.tryPlace(linden(int(station.distance) % 3), ground(station.position.x, -16),
                              random.real(0, 360));
        for (const Station& station : along(-16, 150, 232).every(8))
            scenery_.tryPlace(linden(int(station.distance) % 3), ground(station.position.x, -16),
                              random.real(0, 360));
        placeSign("Keskusta 3", 20, false);
        plantWoods(scenery_, terrain_, {.area = {0, -kLandReach, kLength, kLandReach - 70}, .spacing = 16});
        plantWoods(scenery_, terrain_, {.area = {0, 140, kLength, kLandReach - 140}, .spacing = 16});
    }

    void addLake() {
        Random& random = scenery_.random();
        for (int clump = 0; clump < 40; ++clump) {
            const float side = clump % 2 ? 1.0f : -1.0f;
            // Clumps alternate between the sides and keep to x 50 to 190, where the lake has its
            // full shape. The strip of 15 to 22 m straddles the top of the slope to the water; a
            // spot that is not dry is skipped, so there may be fewer than 40.
            const Vec2 place{random.real(50, 190), side * random.real(15, 22)};
            if (terrain_.isDry(place))
                scenery_.tryPlace(reeds(clump % 3), terrain_.at(place), random.real(0, 360));
        }
        scenery_.place(sailingBoat(palette::trim), {90, kLakeLevel, -70}, 60);
        scenery_.place(sailingBoat(palette::signalRed), {160, kLakeLevel, 95}, 200);
        scenery_.place(sailingBoat(palette::dustyBlue), {60, kLakeLevel, 140}, 120);
        // The far shores, where the land rises again.
        for (int cottage = 0; cottage < 5; ++cottage) {
            // Cottages stand at x 30, 74, 118, 162 and 206, by turns at z -176 and 178. Both are
            // just past 170 m, where the basin ends.
            const float x = 30 + 44 * float(cottage);
            const Color walls = cottage % 2 ? palette::barnRed : palette::ochre;
            scenery_.tryPlace(timberHouse({.size = {8, 6}, .walls = walls}),
                              ground(x, cottage % 2 ? 178 : -176), cottage % 2 ? 180 : 0);
        }
        placeSign("Kivijärvi", 120, false);
        plantWoods(scenery_, terrain_, {.area = {0, -kLandReach, kLength, 2 * kLandReach}, .spacing = 14});
    }

    /// A forest road crosses over the cutting, on two piers beside the rails.
    void addBridge(float x) {
        // The deck spans z -31 to 31, with its underside at 6.6 m and its top at 7.5. The banks
        // are 7 m high or more from 28 m on, so the ends of the deck run into them. These numbers
        // and the woods in heightOf() have to change together.
        constexpr float kDeckUnder = 6.6f, kDeck = 0.9f, kHalfSpan = 31, kHalfWidth = 4.6f;
        Prop bridge{.body = boxBetween({-kHalfWidth, kDeckUnder, -kHalfSpan},
                                       {kHalfWidth, kDeckUnder + kDeck, kHalfSpan})
                                .paint(palette::concrete),
                    .footprint = {2 * kHalfWidth + 2, 2 * kHalfSpan}};
        // The asphalt lies 5 cm proud of the concrete, so that the two faces do not share a plane
        // and flicker.
        bridge.body.add(boxBetween({-kHalfWidth + 0.8f, kDeckUnder + kDeck, -kHalfSpan},
                                   {kHalfWidth - 0.8f, kDeckUnder + kDeck + 0.05f, kHalfSpan})
                            .paint(palette::asphalt));
        for (float side : {-1.0f, 1.0f}) {
            bridge.body.add(boxBetween({side * kHalfWidth - 0.25f, kDeckUnder + kDeck, -kHalfSpan},
                                       {side * kHalfWidth + 0.25f, kDeckUnder + kDeck + 1, kHalfSpan})
                                .paint(palette::concrete.shaded(1.06f)));
            bridge.body.add(standingBox({7, kDeckUnder, 1.4f}, {0, 0, side * (kRailsAt + 2.6f)},
                                        palette::concrete.shaded(0.92f)));
            // Only the piers are given a solid block. Its size and place repeat those of the box
            // drawn above, and the two must be kept the same.
            bridge.block({7, kDeckUnder, 1.4f}, {0, 0, side * (kRailsAt + 2.6f)});
        }
        // Taken from the finished body, so parts that are added after this line would be missing
        // from the shadow.
        bridge.shadowCasters.push_back(cornersOf(bridge.body));
        scenery_.place(bridge, {x, 0, 0});
        scenery_.place(parkedCar(CarKind::Van, kCarPaints[5]), {x - 1.6f, kDeckUnder + kDeck, 6}, 180);
    }

    /// A panel of a noise wall, 4.2 m tall, and tinted glass at the top.
    static Prop noisePanel(int variant) {
        const Color colors[] = {Color::hex(0x7d8f7a), Color::hex(0x8a9788), Color::hex(0x748672)};
        Prop panelProp;
        // Only the lower 3.2 m are solid, without the metre of glass above. The post stands at one
        // end alone, since the next panel 6 m along brings the other.
        panelProp.block({6, 3.2f, 0.3f}, {});
        panelProp.body = standingBox({6, 3.2f, 0.3f}, {}, colors[variant]);
        panelProp.body.add(standingBox({6, 1, 0.12f}, {0, 3.2f, 0}, palette::skyInGlass.shaded(0.9f)));
        panelProp.body.add(standingBox({0.25f, 4.4f, 0.4f}, {3, 0, 0}, palette::iron));
        panelProp.footprint = {6, 1};
        return panelProp;
    }

    Scenery& scenery_;
    Country country_;
    CentreLine road_ = along(0);
    Terrain terrain_;
};

/// The six things of `randomjutut`, seen from the road: its front faces +z, towards the rider's lanes.
void addRoadsideThing(Scenery& scenery, int thing) {
    // Places are measured from kRoadsideThings, 14.1 m from the middle of the road. A cone at z
    // 2.6 therefore stands at -11.5 in the stretch, still behind the rails at -9.6. Things should
    // keep within 16 m to either side, the length that the lay-by claims.
    switch (thing) {
    case 0: // broken down
        scenery.place(parkedCar(CarKind::Hatchback, kCarPaints[0]), {-2, 0, 0.6f}, 75);
        scenery.place(trafficCone(), {-9, 0, 2.2f});
        scenery.place(trafficCone(), {-12, 0, 2.4f});
        break;
    case 1: // road works
        for (float x = -12; x <= 8; x += 4)
            scenery.place(trafficCone(), {x, 0, 2.6f});
        scenery.place(roadBlock(), {-14, 0, 2.2f}, 180);
        scenery.place(shed({5, 2.5f, 2.6f}, palette::signalOrange), {4, 0, -1.4f}, 180);
        scenery.place(signboard("Road works", palette::signalYellow, {2.6f, 1}, 1.2f), {-6, 0, 1}, 180);
        break;
    case 2: // a rest area
        for (float x : {-6.0f, 2.0f})
            scenery.place(bench(), {x, 0, 1}, 180);
        scenery.place(litterBin(), {-2, 0, 1.4f});
        scenery.place(linden(1), {-11, 0, -1.5f});
        scenery.place(linden(2), {9, 0, -1.8f});
        break;
    case 3: scenery.place(busStop(), {0, 0, 0.5f}, 180); break;
    case 4: scenery.place(hoarding(3), {0, 0, 0}, 180); break;
    default: // strawberries for sale
        scenery.place(marketStall(palette::signalRed), {-2, 0, 0}, 180);
        scenery.place(parkedCar(CarKind::Van, kCarPaints[2]), {7, 0, -0.5f}, 100);
        scenery.place(flagpole(), {-8, 0, 1});
        break;
    }
}

/// One random thing of six beside the rails on the rider's side, and one of three cars parked on the other.
void addChangingRoadside(Object stretch) {
    constexpr int kThings = 6;
    const Object things = stretch.addChild("roadside things", kRoadsideThings);
    // Each thing is a scenery of its own and starts inactive, so that it can be shown or hidden
    // without touching the merged stretch. The names carry the number because each has its own
    // content to bake.
    for (int thing = 0; thing < kThings; ++thing)
        addScenery(things.addChild(joined("roadside thing ", thing)).setActive(false),
                   joined("highway roadside thing ", thing),
                   [thing](Scenery& scenery) { addRoadsideThing(scenery, thing); });
    things.add<randomjutut>();

    const Object cars = stretch.addChild("lay-by car", kLayByCar);
    constexpr CarKind kKinds[] = {CarKind::Estate, CarKind::Saloon, CarKind::Van};
    // The paints are numbers 1, 4 and 7, so the table needs at least eight.
    for (int car = 0; car < 3; ++car)
        addScenery(cars.addChild(joined("lay-by car ", car)).setActive(false),
                   joined("highway lay-by car ", car), [car, kind = kKinds[car]](Scenery& scenery) {
                       scenery.place(parkedCar(kind, kCarPaints[car * 3 + 1]), Vec3(), 85);
                   });
    cars.add<randomautot>();
}

std::string_view nameOf(Country country) {
    // In the order of the enum, which indexes it. The name is also what the scenery is baked
    // under, so two countries with one name would end up sharing a landscape. The views point to
    // string literals and outlive the call.
    constexpr std::string_view kNames[] = {"highway farmland", "highway woods", "highway suburb",
                                           "highway lake"};
    return kNames[int(country)];
}

} // namespace

Object addStretch(Object parent, Country country) {
    // Because the result is made once and then copied, build() may depend on the country but not
    // on the parent or on the moment of the call. What has to differ from copy to copy belongs in
    // addChangingRoadside().
    const Object stretch = addScenery(parent.addChild(nameOf(country)), nameOf(country),
                                      [&](Scenery& scenery) { Layout(scenery, country).build(); });
    addChangingRoadside(stretch);
    return stretch;
}

} // namespace kickstand::highway
