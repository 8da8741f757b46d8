/*
 * Fills the land beside the streets with town houses, flats and homes, then plants and paves what
 * is left. A Developer walks along the back of each pavement: the zone just ahead decides what to
 * build, findLot checks for room, and the builder returns how far to move on. Planting waits until
 * all edges have been built on, so that no tree takes a building's place. The paving of the centre
 * comes last and lies slightly lower than other paving.
 */
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/town/town_site.h"

namespace kickstand::town {
namespace {

// Neighbouring blocks are 14 m apart: the first ends at x = -148 + 101 = -47 and the second starts
// at -33. There is no block for x from -33 to 43 beyond y = 117.
constexpr Rect kCentreBlocks[] = {{-148, 8.5f, 101, 94.5f},
                                  {-33, 8.5f, 76, 94.5f},
                                  {57, 8.5f, 116, 94.5f},
                                  {-148, 117, 101, 66},
                                  {57, 117, 116, 66}};
// Its x is also the limit of the town houses, which are built only west of 186.
constexpr Rect kFlats{186, 60, 215, 320};
// Covers the flats and much of the centre as well, so buildAlong has to test it last.
constexpr Rect kHomes{-520, 0, 1000, 470};
constexpr Vec2 kGarden{25, 23};
constexpr float kSearchStep = 3; // how far to move on along a street where there is no room

constexpr Color kPlasters[] = {palette::cream,     palette::salmon, palette::ochre,
                               palette::dustyBlue, palette::brick,  palette::sage};
// Repeated colours act as weights: of nine entries three are barn red and two ochre.
constexpr Color kTimbers[] = {palette::barnRed, palette::ochre,     palette::barnRed,
                              palette::cream,   palette::dustyBlue, palette::barnRed,
                              palette::ochre,   palette::trim,      palette::sage};
constexpr Color kRoofs[] = {palette::slate, palette::roofTile, palette::slate, palette::copper};
constexpr Color kShopColors[] = {palette::signalGreen, palette::barnRed, palette::signalBlue, palette::iron,
                                 palette::signalOrange};
constexpr std::string_view kShops[] = {"KAHVILA",    "APTEEKKI", "LEIPOMO", "PIZZERIA", "KIRJAT",
                                       "MOPOHUOLTO", "KUKAT",    "HOTELLI", "PARTURI",  "KIOSKI",
                                       "RAUTA",      "KINO",     "GRILLI"};

/// A piece of land beside a street, with x along the street and z away from it, from the back of the
/// pavement.
struct Lot {
    Vec3 front; ///< The middle of its edge on the street.
    float yaw;

    // Positive x runs against the direction of the edge that the lot was found on, because the yaw
    // is the edge's heading plus 90. A higher x is therefore nearer to the start of the walk.
    Vec3 at(float x, float z) const { return front + angleAxis(yaw, kUp) * Vec3(x, 0, z); }
    // Keeps 1 m clear at either side and 2 m at the street. For a garden of 25 by 23 the plot is
    // 23 wide and reaches from z = 2 to z = 23, so lots in a row don't block each other.
    Plot plot(Vec2 size) const { return {onMap(at(0, size.y / 2 + 1)), size - 2.0f, yaw}; }
};

class Developer {
public:
    explicit Developer(Site& site) : site_(site), scenery_(site.scenery), random_(site.random) {
        // The traits repeat at different intervals, which keeps neighbours from looking alike.
        // House 17, for example, has two storeys (17 % 4 is 1), sage walls (17 % 9 is 8) and a
        // slate mansard roof (17 % 5 is 2). addHome goes through the 27 in turn and then starts
        // again.
        for (int i = 0; i < 27; ++i)
            houses_.push_back(timberHouse({.size = {random_.real(9.4f, 12.8f), random_.real(7, 8.2f)},
                                           .storeys = i % 4 == 1 ? 2 : 1,
                                           .walls = kTimbers[i % std::size(kTimbers)],
                                           .roof = i % 5 == 2 ? Roof::Mansard : Roof::Gable,
                                           .roofColor = i % 3 == 1 ? palette::roofTile : palette::slate,
                                           .gableToFront = i % 2 == 0}));
    }

    /// Builds on the right of `edge`, the back of a pavement.
    void buildAlong(const CentreLine& edge) {
        edge_ = edge;
        // Each builder has to return a positive length, or this loop would not end. An edge of 12
        // m or less gets nothing.
        for (along_ = 0; along_ < edge.length() - 12;) {
            // The zone is judged at one point, 8 m ahead and 8 m in from the edge, and not over
            // the whole lot.
            const Vec2 place = onMap(edge.at(along_ + 8).beside(8));
            if (distanceOutside(place, kCentre) < 20 && place.y > 0 && place.x < kFlats.x)
                along_ += addTownHouse();
            else if (kFlats.contains(place))
                along_ += addFlats();
            else
                along_ += kHomes.contains(place) ? addHome() : kSearchStep;
        }
    }

private:
    /// The next lot of that size, if it is free and level.
    std::optional<Lot> findLot(Vec2 size) const {
        const Station middle = edge_.at(along_ + size.x / 2);
        const Lot lot{middle.position, middle.heading() + 90};
        // A lot may stick out past the end of the edge by almost 4 m.
        const bool fits = along_ + size.x < edge_.length() + 4 && scenery_.land().isFree(lot.plot(size));
        // One sample, at 60% of the depth, stands for the whole lot. The buildings are placed at
        // the height of the edge, so on ground more than 0.3 m off zero they would float or sink.
        if (!fits || std::abs(site_.terrain.at(onMap(lot.at(0, size.y * 0.6f))).y) > 0.3f)
            return std::nullopt;
        return lot;
    }

    void pave(const Lot& lot, Rect area, Color color) {
        // One centimetre below kRoadLevel, so that the patch does not share a plane with a surface
        // at that level and flicker.
        const Vec3 middle = lot.at(area.centre().x, area.centre().y) + kUp * (kRoadLevel - 0.01f);
        scenery_.addGround(plane({area.width, area.height}).rotate(0, lot.yaw, 0).move(middle).paint(color),
                           surface::street);
    }

    // Each of these returns the length of street that it used.

    float addTownHouse() {
        // Drawn anew on each attempt, so a gap that is too narrow for one width may still take a
        // smaller one after the next step of 3 m.
        const float width = random_.real(13, 21);
        const std::optional<Lot> lot = findLot({width, 13});
        if (!lot)
            return kSearchStep;
        const bool hasShop = random_.chance(0.6f);
        const int storeys = random_.integer(2, 4);
        // Counts houses without a shop too, so their names are skipped. The lists have 6, 13 and 5
        // entries, and a name comes back in the same colour only after 65 houses.
        ++townHouses_;
        scenery_.place(
            townHouse({width, storeys, kPlasters[townHouses_ % std::size(kPlasters)], random_.pick(kRoofs),
                       hasShop ? kShops[townHouses_ % std::size(kShops)] : "",
                       kShopColors[townHouses_ % std::size(kShopColors)]}),
            lot->at(0, 5.8f), lot->yaw);
        if (random_.chance(0.7f))
            return width;
        // Lot x runs backwards, so this is 3.5 m past the far end of the house: the middle of the
        // 7 m added to the length used.
        site_.plant(site_.lindens, onMap(lot->at(-width / 2 - 3.5f, 2)));
        return width + 7;
    }

    float addFlats() {
        constexpr Color kWalls[] = {palette::trim, palette::cream, palette::brick};
        constexpr Color kBalconies[] = {palette::ochre, palette::dustyBlue, palette::salmon, palette::sage};
        const Vec2 size{50, 28};
        const std::optional<Lot> lot = findLot(size);
        if (!lot)
            return kSearchStep;
        const int storeys = random_.integer(4, 7);
        const Color walls = random_.pick(kWalls);
        scenery_.place(blockOfFlats(36.5f, storeys, walls, random_.pick(kBalconies)), lot->at(0, 20),
                       lot->yaw);
        // Parking from x = -18 to -1 in front of the building. The loop below offers five places,
        // at -16, -12.8, -9.6, -6.4 and -3.2; the hedge takes the rest of the front from x = 1.
        pave(*lot, {-18, -0.1f, 17, 6.5f}, palette::asphalt.shaded(1.1f));
        for (float x = -16; x < -2; x += 3.2f)
            if (random_.chance(0.45f))
                scenery_.place(random_.pick(site_.cars), lot->at(x, 3.5f), lot->yaw);
        addHedge(scenery_, CentreLine({lot->at(1, 1), lot->at(23, 1)}), 0.9f);
        for (float x : {-22.0f, 7.0f, 20.0f})
            site_.plant(site_.birches, onMap(lot->at(x, random_.real(4, 8))));
        for (float x : {-9.0f, 3.0f, 14.0f})
            site_.plant(site_.bushes, onMap(lot->at(x, 11)));
        // Claims the whole plot, open yard included, so that later lots and plantAlong keep off
        // it.
        scenery_.land().claim(lot->plot(size));
        return size.x;
    }

    float addHome() {
        const std::optional<Lot> lot = findLot(kGarden);
        if (!lot)
            return kSearchStep;
        const Prop& house = houses_[homes_++ % houses_.size()];
        // Half the footprint is added so that the front garden is 4 to 6.5 m deep whatever the
        // depth of the house. The widest house, 12.8 m, reaches x = 3.9 and stays clear of the
        // drive at 6.8.
        scenery_.place(house, lot->at(-2.5f, random_.real(4, 6.5f) + house.footprint.y / 2), lot->yaw);

        // The drive covers x from 6.8 to 10.4, so its middle is 8.6, where the car and the shed at
        // its end are placed.
        pave(*lot, {6.8f, -0.4f, 3.6f, 14}, palette::gravel);
        scenery_.place(letterBox(random_.pick(kShopColors)), lot->at(11, 0.6f), lot->yaw);
        if (random_.chance(0.3f))
            scenery_.place(random_.pick(site_.cars), lot->at(8.6f, 6), lot->yaw);
        if (random_.chance(0.5f))
            scenery_.place(shed_, lot->at(8.6f, 15.5f), lot->yaw);
        // The yaw is an angle in the world and not the lot's, so the flags at all homes point the
        // same way.
        if (random_.chance(0.18f))
            scenery_.place(flagpole(), lot->at(5, 2.5f), 20);
        site_.plant(random_.chance(0.6f) ? site_.birches : site_.lindens,
                    onMap(lot->at(-11, random_.real(2.5f, 8))));
        site_.plant(site_.bushes, onMap(lot->at(random_.real(-8, 4), 2.4f)));
        scenery_.land().claim(lot->plot(kGarden));
        // Leaves the first 6.2 m open for the drive. The lot's middle is 12.5 m along, so the
        // drive lies between 12.5 - 10.4 = 2.1 m and 12.5 - 6.8 = 5.7 m, inside the gap.
        fenceIn(edge_.part(along_ + 6.2f, along_ + kGarden.x - 0.5f).shifted(0.7f));
        return kGarden.x;
    }

    void fenceIn(const CentreLine& front) {
        switch (random_.integer(0, 5)) {
        case 0: addPicketFence(scenery_, front); break;
        case 1: addRailFence(scenery_, front, palette::trim); break;
        case 2: addRailFence(scenery_, front, palette::barnRed); break;
        // Takes all the remaining draws, so a hedge is likelier than any one of the fences.
        default: addHedge(scenery_, front, random_.real(0.9f, 1.3f));
        }
    }

    Site& site_;
    Scenery& scenery_;
    Random& random_;
    std::vector<Prop> houses_;
    Prop shed_ = shed();
    std::size_t homes_ = 0;
    std::size_t townHouses_ = 0;

    CentreLine edge_;
    float along_ = 0;
};

/// Lines the lawns that no building took with trees and bushes.
void plantAlong(Site& site, const CentreLine& edge) {
    for (const Station& station : edge.every(9)) {
        const Vec2 place = onMap(station.beside(site.random.real(2.5f, 5)));
        // The centre is left out because paveCentre covers its open ground.
        if (place.y > 0 && site.scenery.land().isFree({place, Vec2(3)}) && !kCentre.contains(place))
            site.plant(site.random.chance(0.5f) ? site.bushes
                       : kFlats.contains(place) ? site.lindens
                                                : site.birches,
                       place);
    }
}

/// Paves the ground that the rows of houses leave open towards the streets, and plants the corners.
void paveCentre(Site& site) {
    const std::vector<Prop> planters{planter(palette::blossom), planter(palette::signalYellow),
                                     planter(palette::signalRed)};
    for (const Junction& junction : site.plan.junctions())
        if (distanceOutside(onMap(junction.position), kCentre) < 1)
            for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
                if (const Vec2 place = onMap(junction.position) + corner * 12.5f; kCentre.contains(place))
                    site.scenery.tryPlace(site.random.pick(planters), atHeight(place));

    constexpr float kDepth = 15, kBelowOtherPaving = -0.008f;
    const Color color = palette::cobbles.shaded(0.92f);
    for (Rect block : kCentreBlocks)
        for (Rect strip :
             {Rect{block.x, block.y, block.width, kDepth},
              Rect{block.x, block.y + block.height - kDepth, block.width, kDepth},
              Rect{block.x, block.y + kDepth, kDepth, block.height - 2 * kDepth},
              Rect{block.x + block.width - kDepth, block.y + kDepth, kDepth, block.height - 2 * kDepth}})
            addPaving(site.scenery, strip, color, kBelowOtherPaving);
}

} // namespace

void buildAlongStreets(Site& site) {
    std::vector<CentreLine> edges;
    for (const Stretch& stretch : site.plan.stretches()) {
        const RoadStyle& style = site.plan.streets()[stretch.street].style;
        // Positive shifts go to the right, so the reversed line gives the edge on the other side
        // of the street. Both edges then have their building land on the right, as buildAlong
        // expects.
        if (style.left == Roadside::Pavement)
            for (const CentreLine& way : {stretch.line, stretch.line.reversed()})
                edges.push_back(way.shifted(style.width / 2 + kPavementWidth));
    }
    Developer developer(site);
    for (const CentreLine& edge : edges)
        developer.buildAlong(edge);
    for (const CentreLine& edge : edges)
        plantAlong(site, edge);
    paveCentre(site);
}

} // namespace kickstand::town
