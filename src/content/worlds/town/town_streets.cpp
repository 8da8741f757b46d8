/*
 * Dresses the finished street plan with things that stand beside the roads. furnishStreets sets
 * the bus stops and signs first, then goes through the plan's stretches and gives each one either
 * lamps and bunting or country verges, by its street's style. Most helpers place things on the
 * right of a line, and reach the other side by turning the station or the whole line round. Random
 * choices come from the one generator in Site, so an extra draw here changes what is planted
 * later.
 */
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/town/town_site.h"

namespace kickstand::town {
namespace {

// Bunting shares this spacing, which hangs its strings midway between lamps.
constexpr float kLampSpacing = 34;
// A steady bend reaches this at a radius of about 123 m: 14 degrees is 0.244 rad, and 30 / 0.244 =
// 123.
constexpr float kRailedBend = 14; // degrees of turn in 30 m

// Rough positions: roadsideAt moves them to the kerb, so what counts is the nearest street and the
// side of it.
constexpr Vec3 kBusStops[] = {{-365, 0, 8}, {-10, 0, -8},  {290, 0, 8},   {-100, 0, 104}, {260, 0, 116},
                              {56, 0, 240}, {334, 0, 320}, {-60, 0, 394}, {-161, 0, 240}};

/// The station at the roadside nearest to `point`, facing so that the point is on its right.
Station roadsideAt(const Site& site, Vec3 point, float beyondKerb) {
    const Street& street = site.plan.nearestStreet(point);
    Station station = street.line.nearest(point);
    // The side is read from the sign. For {-365, 0, 8}, Shore Road runs towards +x with its right
    // towards -z, so the dot product is -8 and the station turns to face -x, with the stop now on
    // its right.
    if (dot(point - station.position, station.right) < 0)
        station = station.turnedRound();
    station.position = station.beside(street.style.width / 2 + beyondKerb);
    return station;
}

void lightStreet(Site& site, const CentreLine& line, const RoadStyle& style) {
    const Prop lamp = streetLamp();
    bool onTheRight = false;
    for (Station station : line.every(kLampSpacing)) {
        onTheRight = !onTheRight;
        // Turning every second station puts the lamps on alternate sides, with one sum for the
        // distance and the heading.
        if (onTheRight)
            station = station.turnedRound();
        site.scenery.place(lamp, station.beside(style.width / 2 + kPavementWidth - 0.5f),
                           station.heading() + 90);
    }
}

/// Puts a rail and chevrons round the outside of each bend, where that is on the right of `line`.
void railBends(Site& site, const CentreLine& line, float edge) {
    // Compares the headings 15 m behind and 15 m ahead. Right-hand bends don't count here; they
    // get their rail when the caller passes the reversed line.
    const auto bendsLeft = [&](float at) {
        return deltaAngle(line.at(at + 15).heading(), line.at(at - 15).heading()) > kRailedBend;
    };
    // Grows each bend in 5 m steps and drops those under 25 m. If the test holds from 100 to 140
    // m, `to` stops at 145, the rail covers 100 to 145 and the sign stands at 122.5. The search
    // then goes on from 150, and where nothing bends it still moves on by 5.
    for (float from = 10; from < line.length() - 30; from += 5) {
        float to = from;
        while (to < line.length() - 10 && bendsLeft(to))
            to += 5;
        if (to - from >= 25) {
            addGuardRail(site.scenery, line.part(from, to).shifted(edge + 1));
            const Station apex = line.at((from + to) / 2);
            site.scenery.place(bendSign(false), apex.beside(edge + 2.6f), apex.heading() + 25);
        }
        from = to;
    }
}

void dressCountryRoad(Site& site, const CentreLine& line, const RoadStyle& style) {
    const std::vector<Prop> verge{flowers(0), flowers(1), flowers(2, palette::blossom),
                                  flowers(3, palette::trim)};
    const Prop marker{.fine = post({0, -0.5f, 0}, kUp * 0.8f, 0.12f, 0.12f, palette::trim)
                                  .add(standingBox({0.13f, 0.22f, 0.13f}, kUp * 0.8f, palette::rubber))};
    const float edge = style.width / 2;
    // Each pass dresses the right-hand side of its way, so the two together do both verges.
    for (const CentreLine& way : {line, line.reversed()}) {
        railBends(site, way, edge);
        for (const Station& station : way.every(22))
            site.scenery.place(marker, station.beside(edge + 1.5f), station.heading());
        for (const Station& station : way.every(4))
            if (site.random.chance(0.55f))
                site.plant(verge, onMap(station.beside(edge + site.random.real(2.5f, 5))));
        for (const Station& station : way.every(17))
            if (const Vec2 place = onMap(station.beside(edge + site.random.real(5, 9)));
                site.terrain.isDry(place) && site.scenery.land().isFree({place, Vec2(3)}))
                site.plant(site.random.chance(0.6f) ? site.birches : site.bushes, place);
        site.scenery.place(speedLimitSign(60), way.at(25).beside(edge + 2, -0.2f), way.at(25).heading());
    }
}

/// Birches, benches and lanterns between the long straight and the lake.
void dressPromenade(Site& site) {
    const Prop seat = Prop(bench()).add(litterBin(), {1.6f, 0, 0}).add(lantern(), {-1.8f, 0, 0});
    int count = 0;
    for (const Station& station : site.plan.street("Shore Road").line.every(13)) {
        const Vec2 place = onMap(station.beside(11));
        // A taken place is skipped before it is counted, so the bench comes at every fourth free
        // place, however many are blocked.
        if (!site.scenery.land().isFree({place, {7, 1}}))
            continue;
        if (++count % 4 == 0)
            site.scenery.place(seat, atHeight(place), 0);
        else if (site.random.chance(0.85f))
            site.plant(site.birches, place + Vec2(site.random.real(-2, 2), site.random.real(-1.5f, 0)));
    }
}

void hangBunting(Site& site, const CentreLine& line, const RoadStyle& style) {
    const Prop string = bunting(style.width + 2 * kPavementWidth - 0.8f);
    for (const Station& station : line.every(kLampSpacing))
        if (station.distance + kLampSpacing < line.length() &&
            distanceOutside(onMap(station.position), kCentre) < 1)
            site.scenery.place(string, line.at(station.distance + kLampSpacing / 2));
}

void signJunctions(Site& site) {
    const Prop crossing = crossingSign(), giveWay = giveWaySign();
    for (const Junction& junction : site.plan.junctions())
        for (const JunctionArm& arm : junction.arms) {
            const RoadStyle& style = site.plan.streets()[arm.street].style;
            const Station approach = arm.mouth.turnedRound();
            // Where just two arms meet, one road simply runs on into the next, so no sign is
            // needed.
            if (junction.arms.size() > 2)
                site.scenery.place(style.left == Roadside::Pavement ? crossing : giveWay,
                                   approach.beside(style.width / 2 + 2.2f), approach.heading());
        }
}

} // namespace

void furnishStreets(Site& site) {
    for (Vec3 point : kBusStops) {
        const Station stop = roadsideAt(site, point, kPavementWidth + 0.6f);
        site.scenery.place(busStop(), stop.position, stop.heading() + 90);
    }
    site.scenery.place(signboard("KOIVULAHTI", palette::signalBlue, {4, 1}), {-424, 0, -11}, 90);
    site.scenery.place(speedLimitSign(50), {-405, 0, -8}, 90);
    site.scenery.place(signboard("KESKUSTA", palette::signalBlue), {-62, 0, -11}, 90);
    signJunctions(site);
    dressPromenade(site);

    for (const Stretch& stretch : site.plan.stretches()) {
        const RoadStyle& style = site.plan.streets()[stretch.street].style;
        if (style.left == Roadside::Pavement) {
            lightStreet(site, stretch.line, style);
            hangBunting(site, stretch.line, style);
        } else {
            dressCountryRoad(site, stretch.line, style);
        }
    }
}

} // namespace kickstand::town
