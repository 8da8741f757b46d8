/*
 * Sets up the places with a layout of their own: the square, the churchyard, the car park for
 * drifting, the petrol station, the marina and the jump meadow. Most positions are written out,
 * while the shared random source chooses cars, plants and small offsets. It runs before the houses
 * and woods are placed, and the areas claimed here are kept from them. Flat markings are set a few
 * millimetres apart in height, so that they don't flicker where they cross.
 */
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/town/town_site.h"

namespace kickstand::town {
namespace {

constexpr float kBayWidth = 2.8f;
constexpr float kBayLength = 5.2f;

/// A point of an area, in metres from its south-west corner.
Vec3 within(Rect area, float x, float z) {
    return {area.x + x, 0, area.y + z};
}

void addSquare(Site& site) {
    Scenery& scenery = site.scenery;
    const Vec3 middle = atHeight(kSquare.centre());
    for (float radius : {7.0f, 15.0f})
        addStripe(scenery,
                  CentreLine(placed(ellipse(Vec2(radius), 32), {middle, euler(90, 0, 0)}), Ends::Joined),
                  {.width = 1.2f, .color = palette::granite});
    for (float x = 9.8f; x < kSquare.width; x += 56)
        addStripe(scenery, CentreLine({within(kSquare, x, 0), within(kSquare, x, kSquare.height)}),
                  {.width = 0.8f, .color = palette::granite});
    addPaving(scenery, kSquare, palette::cobbles);
    scenery.place(fountain(), middle);

    for (float side : {-1.0f, 1.0f}) {
        for (float z = -26; z < 30; z += 13) {
            site.plant(site.lindens, onMap(middle) + Vec2(side * 33, z));
            // The rows stand at z = -26, -13, 0, 13 and 26, so each side gets four benches and, at
            // the last, a litter bin.
            scenery.place(z < 20 ? bench() : litterBin(), middle + Vec3(side * 33, 0, z + 5), side * 90);
        }
        for (float z : {-29.0f, 29.0f})
            for (float x : {9.0f, 24.0f})
                scenery.place(lantern(), middle + Vec3(side * x, 0, z));
        float z = -14;
        for (Color color :
             {palette::signalOrange, palette::signalRed, palette::signalOrange, palette::signalGreen})
            scenery.place(marketStall(color), middle + Vec3(side * 25, 0, z += 5.5f), side * 90);
    }
}

void addChurchyard(Site& site) {
    constexpr Rect kYard{-32, 198, 74, 66};
    site.scenery.place(church(), within(kYard, 37, 25));
    // The path is 6 m wide around x = 37, the church's own x. The hedges below end at 31 and go on
    // at 43, which leaves the way in open.
    addPaving(site.scenery, {kYard.x + 34, kYard.y - 0.8f, 6, 8}, palette::gravel);
    for (float x : {0.0f, 42.0f})
        addHedge(site.scenery, CentreLine({within(kYard, x + 1, 1), within(kYard, x + 31, 1)}), 1);
    for (float z = 9; z < kYard.height; z += 16)
        for (float x : {5.0f, 19.0f, 55.0f, 69.0f})
            site.plant(site.birches, onMap(within(kYard, x, z)));
    site.scenery.land().claim(kYard);
}

/// A row of bays along x that open towards -z or +z, with a car in some.
void addParkingBays(Site& site, Vec3 first, int bays, float taken) {
    // One more line than there are bays, to close the last one; the test below keeps a car from
    // being placed beyond it.
    for (int bay = 0; bay <= bays; ++bay) {
        const Vec3 line = first + kRight * (kBayWidth * float(bay));
        addPatch(site.scenery, {line}, {0.14f, kBayLength}, palette::roadWhite);
        if (bay < bays && site.random.chance(taken)) {
            const float yaw = site.random.chance(0.5f) ? 0 : 180;
            // A line marks the edge of its bay, so half a bay width on is the middle.
            site.scenery.place(site.random.pick(site.cars), line + Vec3(kBayWidth / 2, kRoadLevel, 0), yaw);
        }
    }
}

/// The marks of earlier drifts round a point.
void addTyreMarks(Site& site, Vec3 centre) {
    for (int mark = 0; mark < 7; ++mark) {
        // The radii go from 5 to 18.8 m. With the shift of up to 1 m the marks still stay inside
        // the dashed ring of 21 m that addCarPark draws around the same point.
        const float radius = 5 + 2.3f * float(mark);
        // Slightly below the paint but above the tar seams, which are at -0.006. The random turn
        // decides where the arc starts.
        const Pose pose{centre + Vec3(site.random.real(-1, 1), -0.004f, 0),
                        euler(90, site.random.real(0, 360), 0)};
        const CentreLine circle(placed(ellipse({radius, radius * 0.93f}, 40), pose), Ends::Joined);
        addStripe(site.scenery, circle.part(0, circle.length() * site.random.real(0.3f, 0.6f)),
                  {.width = 0.24f, .color = palette::asphalt.shaded(0.68f)});
    }
}

/// The joints between the lanes in which an area was paved; on open asphalt they are what shows the speed.
void addTarSeams(Scenery& scenery, Rect area) {
    constexpr float kApart = 11, kBelowPaint = -0.006f;
    const Stripe seam{.width = 0.12f, .color = palette::asphalt.shaded(0.72f)};
    // Starts one step in and stops before the far side, so no seam lies on the edge of the area.
    // The seams across are twice as far apart, at 22 m.
    for (float x = kApart; x < area.width; x += kApart)
        addStripe(scenery,
                  CentreLine({within(area, x, 0), within(area, x, area.height)}).shifted(0, kBelowPaint),
                  seam);
    for (float z = 2 * kApart; z < area.height; z += 2 * kApart)
        addStripe(scenery,
                  CentreLine({within(area, 0, z), within(area, area.width, z)}).shifted(0, kBelowPaint),
                  seam);
}

/// Hoardings and birches behind a wall, on its left.
void lineWall(Site& site, const CentreLine& wall) {
    const Prop hoardings[] = {signboard("KICKSTAND", palette::signalOrange, {8, 2}, 1.2f),
                              signboard("MOPOHUOLTO", palette::signalBlue, {8, 2}, 1.2f),
                              signboard("BENSA", palette::iron, {8, 2}, 1.2f)};
    int count = 0;
    for (const Station& station : wall.every(11))
        if (++count % 3 == 0)
            site.scenery.place(hoardings[count / 3 % 3], station.beside(-1.6f), station.heading() - 90);
        else
            site.plant(site.birches, onMap(station.beside(-3)));
}

/// Open to the long straight, and walled on the other sides for drifting along.
void addCarPark(Site& site) {
    Scenery& scenery = site.scenery;
    const auto at = [](float x, float z) { return within(kCarPark, x, z); };
    const float width = kCarPark.width, depth = kCarPark.height;
    // Both walls run clockwise, with the car park on their right; reversed, lineWall would put its
    // trees and signs inside. The opening from x = 66 to 88 in the back wall is the way out, which
    // the arrows at 77 and the paving from 68 to 86 continue.
    for (const CentreLine& wall :
         {CentreLine::withBends({at(1, 8), at(1, depth - 1), at(66, depth - 1)}, 26),
          CentreLine::withBends({at(88, depth - 1), at(width - 1, depth - 1), at(width - 1, 8)}, 26)}) {
        addConcreteWall(scenery, wall);
        addNearWallZone(scenery, wall);
        lineWall(site, wall);
    }
    // Two drifting circles, each around a floodlight ringed with tyres. Their outer rings end at x
    // = 63 and start at x = 91, which leaves the lane between them for the ramp and its cones.
    for (float x : {42.0f, 112.0f}) {
        const auto ring = [&](float radius) {
            return CentreLine(placed(ellipse(Vec2(radius), 28), {at(x, 50), euler(90, 0, 0)}), Ends::Joined);
        };
        addTyreWall(scenery, ring(2.6f), palette::signalBlue);
        scenery.addTrigger({at(x, 50) + kUp}, {11, 3, 11}, surface::nearWall);
        addStripe(scenery, ring(11), {.width = 0.35f, .color = palette::roadYellow});
        addStripe(scenery, ring(21), {.width = 0.3f, .dash = 2, .gap = 2.5f});
        addTyreMarks(site, at(x, 50));
        scenery.place(floodlight(), at(x, 50));
    }
    for (float x : {8.0f, 96.0f}) {
        addParkingBays(site, at(x, 6), 18, 0.25f);
        // Exactly one bay length further in, so the two rows meet without a gap.
        addParkingBays(site, at(x, 6 + kBayLength), 18, 0.1f);
    }
    for (float x : {27.0f, 88.0f})
        addParkingBays(site, at(x, depth - 8), 14, 0);
    for (float x : {69.0f, 85.0f})
        addStripe(scenery, CentreLine({at(x, 1), at(x, depth)}), {.width = 0.2f, .gap = 3});
    for (float z : {8.0f, 78.0f})
        addArrow(scenery, {at(77, z)}, 7);
    scenery.place(ramp({.width = 6, .height = 1.3f, .run = 8, .deck = 5, .landing = 8}), at(77, 48));
    for (float x : {71.0f, 83.0f})
        for (float z = 26; z < 40; z += 4)
            scenery.place(trafficCone(), at(x, z));
    addTarSeams(scenery, kCarPark);
    addPaving(scenery, kCarPark);
    addPaving(scenery, {kCarPark.x + 68, kCarPark.y + depth, 18, 4});
    scenery.place(signboard("DRIFT PARK", palette::signalOrange, {7, 1.8f}, 3), at(-3, 5), 70);

    scenery.place(hall({{64, 8, 28}, palette::trim, palette::signalGreen, "MARKETTI"}), {-245, 0, 140});
    // Nine bays of 2.8 m reach from x = -280 to -254.8, within the paving that starts at -284.
    addParkingBays(site, {-280, 0, 121}, 9, 0.4f);
    addPaving(scenery, {-284, 117.2f, 78, 9});
}

void addPetrolStation(Site& site) {
    addPaving(site.scenery, kPetrolStation, palette::concrete.shaded(0.8f));
    site.scenery.place(petrolStation(), atHeight(kPetrolStation.centre()));
    site.scenery.place(signboard("BENSA", palette::signalOrange, {4, 1.6f}, 5), within(kPetrolStation, 2, 3),
                       90);
    // Takes a fixed entry, so layOut has to have filled the list with at least two cars.
    site.scenery.place(site.cars[1], within(kPetrolStation, 28, 5.5f), 90);
}

void addMarina(Site& site) {
    Scenery& scenery = site.scenery;
    for (float x : {-410.0f, -118.0f, -84.0f}) {
        scenery.place(jetty(38), {x, -0.02f, -8.8f}, 180);
        // Matches the 38 m of the jetty with 3 m to either side, so that nothing which asks for
        // free land is placed there.
        scenery.land().claim(Rect{x - 3, -46, 6, 38});
    }
    // The first five lie 4.5 m beside a jetty, such as -405.5 next to -410. The other four are out
    // on the lake.
    constexpr Vec3 kBoats[] = {{-405.5f, 0, -40}, {-122.5f, 0, -41}, {-113.5f, 0, -39},
                               {-88.5f, 0, -42},  {-79.5f, 0, -40},  {-310, 0, -62},
                               {-170, 0, -58},    {25, 0, -66},      {440, 0, -70}};
    for (Vec3 boat : kBoats) {
        // Boats beyond z = -50 lie at anchor and point in various directions; those at the jetties
        // stay parallel to them.
        const float yaw = boat.z < -50 ? site.random.real(0, 70) : 0;
        scenery.place(sailingBoat(site.random.pick(kCarPaints)), boat + kUp * kLakeLevel, yaw);
    }
    for (Vec2 sauna : {Vec2(-101, -14), Vec2(-366, -76), Vec2(-205, -98), Vec2(-34, -92)})
        scenery.place(shed({6, 2.6f, 4.5f}), site.terrain.at(sauna), 180);
}

/// Three lines of jumps along +x that grow from the road outwards, each on a dirt run.
void addJumpMeadow(Site& site) {
    struct Run {
        float z, from, to;
        RampStyle ramp;
    };
    const Run runs[] = {
        {-34, 116, 392, {.height = 1.1f, .run = 7, .sides = palette::signalGreen}},
        {-68,
         118,
         388,
         {.width = 6, .height = 2.2f, .run = 11, .deck = 9, .landing = 14, .sides = palette::signalBlue}},
        {-102, 129, 378, {.width = 8, .height = 4, .run = 16, .sides = palette::signalRed}},
    };
    for (const Run& run : runs) {
        const CentreLine line({{run.from, -0.01f, run.z}, {run.to, -0.01f, run.z}});
        // One metre wider than the ramp on either side.
        addRoad(site.scenery, line,
                {run.ramp.width + 2, Roadside::None, Roadside::None, Divider::None, 1, false,
                 palette::sand.shaded(0.85f)});
        // On the first run, 276 m long, the ramps stand at about x = 199 and x = 298.
        for (float share : {0.3f, 0.66f}) {
            const Station station = line.at(line.length() * share);
            site.scenery.place(ramp(run.ramp), station);
            // Five pairs of cones, from 14 to 38 m before the ramp. The line runs towards +x, so a
            // smaller distance is the side from which the bike comes.
            for (float before = 14; before < 40; before += 6)
                for (float side : {-1.0f, 1.0f})
                    site.scenery.place(
                        trafficCone(),
                        line.at(station.distance - before).beside(side * (run.ramp.width / 2 + 1.4f)));
            for (float side : {-1.0f, 1.0f})
                site.scenery.place(flagpole(), station.beside(side * (run.ramp.width / 2 + 4)), 20);
        }
    }
    site.scenery.place(gate({.width = 13, .text = "JUMP MEADOW"}), site.plan.street("Cape Road").line.at(22));

    for (Vec3 barn : {Vec3(252, 0, -51), Vec3(178, 0, -121), Vec3(345, 0, -85)})
        site.scenery.place(shed({13, 4.4f, 8}), barn, 180);
    // A list of one, because plant takes a list and both arms of the choice below need the same
    // type.
    const std::vector<Prop> bales{hayBale()};
    for (float x = 150; x < 365; x += 12)
        for (float z : {-20.0f, -51.0f, -85.0f, -120.0f}) {
            const Vec2 place{x + site.random.real(-4, 4), z + site.random.real(-4, 4)};
            if (site.random.chance(0.75f) && site.scenery.land().isFree({place, Vec2(5)}))
                site.plant(site.random.chance(0.55f) ? site.birches : bales, place);
        }
    // Has to come after the loop above: once the meadow is claimed, isFree would turn down the
    // places inside it.
    site.scenery.land().claim(kJumpMeadow);
}

} // namespace

void addLandmarks(Site& site) {
    addSquare(site);
    addChurchyard(site);
    addCarPark(site);
    addPetrolStation(site);
    addMarina(site);
    addJumpMeadow(site);
    // Stands on the first of the knolls in town_land.cpp, so its height has to be read from the
    // terrain.
    site.scenery.place(waterTower(), site.terrain.at({-100, 345}));
}

} // namespace kickstand::town
