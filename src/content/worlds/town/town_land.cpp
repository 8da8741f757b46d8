/*
 * Shapes the ground, the lake and the hills from functions of the place on the map, and covers
 * them with fences, shore plants and woods. inland gives the distance from the shore, and both the
 * height and the wildness build on it. shapeLand turns height and colour into a Terrain and fits
 * it to some of the roads; addNature later reads that terrain to plant on it.
 */
#include "content/worlds/kit/barriers.h"
#include "content/worlds/town/town_site.h"
#include "platform/kit/texture_kit.h"

#include <algorithm>

namespace kickstand::town {
namespace {

constexpr Rect kLand{-768, -432, 1536, 1296};
constexpr Rect kLevelTown{-556, -190, 1112, 630};
constexpr Rect kLanes{-460, 110, 310, 330};
constexpr Rect kEastEnd{190, 10, 240, 240};
constexpr float kBankWidth = 10;

/// A round hill or island.
struct Knoll {
    Vec2 centre;
    float radius;
    float height;
};

constexpr Knoll kIslands[] = {{{-370, -92}, 46, 7.5f}, {{-215, -120}, 60, 9},  {{-30, -105}, 42, 7},
                              {{-470, -190}, 70, 10},  {{-110, -240}, 80, 11}, {{490, -110}, 44, 7}};
constexpr Knoll kKnolls[] = {
    {{-98, 345}, 38, 5}, {{445, 215}, 80, 11}, {{440, 56}, 34, 3}, {{-270, 185}, 40, 4}};

/// Roughly the metres from the lake's edge; negative on the water.
float inland(Vec2 place) {
    const float bays = 14 * smoothStep(0.45f, 1, valueNoise({place.x / 70, 0}, 2));
    const float cape = (1 - length((place - Vec2(254, -45)) / Vec2(182, 158))) * 160;
    const float farShores =
        std::max(-350 - place.y, std::abs(place.x) - 660) + 40 * valueNoise(place / 90.0f, 6);
    return std::max({place.y + 22 + bays, cape, farShores});
}

float landHeight(Vec2 place) {
    const float shore = inland(place);
    // At the water's edge this gives exactly kLakeLevel, and from 10 m inland it gives 0. The bed
    // falls at the same slope down to -4. It relies on kLakeLevel being negative.
    float height = std::clamp((shore / kBankWidth - 1) * -kLakeLevel, -4.0f, 0.0f);
    // The two arrays differ in length and so in type; as spans they fit into one list. An island
    // rises from the lake bed, so its height has to make up for that depth first.
    for (const auto knolls : {std::span<const Knoll>(kIslands), std::span<const Knoll>(kKnolls)})
        for (const Knoll& knoll : knolls)
            height += knoll.height * mound(place, knoll.centre, knoll.radius);

    // Zero inside kLevelTown, where findLot needs ground close to height 0, and at full strength
    // 90 m outside it.
    const float hills =
        smoothStep(0, 90, distanceOutside(place, kLevelTown)) * (2 + 18 * fractalNoise(place / 130.0f, 2));
    const float rim = 20 * smoothStep(40, 190, distanceOutside(place, kLimits));
    // Fades the hills out towards the water, so that they neither lift the shoreline nor fill the
    // lake.
    return height + (hills + rim) * smoothStep(0, 70, shore);
}

float wildness(Vec2 place) {
    // inland knows nothing of the knolls, so the islands still count as water here and come out
    // fully wild.
    const bool isIsland = inland(place) < 0;
    return isIsland ? 1 : smoothStep(0, 25, distanceOutside(place, {-520, -215, 1040, 655}));
}

Color landColor(Vec2 place) {
    const Color forestFloor =
        lerp(palette::moss, palette::spruce, smoothStep(20, 120, distanceOutside(place, kLimits)));
    return lerp(meadowColor(place), forestFloor, 0.7f * wildness(place));
}

void fenceIn(Site& site) {
    const float west = kLimits.x, east = west + kLimits.width, north = kLimits.y + kLimits.height;
    // Goes up the west side, along the north and down the east, so the town is on its right and a
    // negative shift is outwards. The ends at -70 reach out into the lake.
    const CentreLine edge =
        CentreLine::withBends({{west, 0, -70}, {west, 0, north}, {east, 0, north}, {east, 0, -70}}, 160);
    // Cut by 55 m at both ends, the fence stops at z = -15, on the bank. The boundary keeps the
    // full length and starts 3 m lower, since its line does not follow the ground.
    addRailFence(site.scenery, site.terrain.drape(edge.part(55, edge.length() - 55)), palette::timber, 1.6f);
    addBoundary(site.scenery, edge.shifted(-0.5f, -3));
}

void plantShore(Site& site) {
    const std::vector<Prop> rocks = variantsOf({rock}), clumps = variantsOf({reeds});
    for (float x = kLimits.x; x < -kLimits.x; x += site.random.real(2, 7)) {
        Vec2 place{x, -10};
        // Walks out from the bank until the ground is down at the lake's level. This needs water
        // somewhere beyond y = -10 at each x, also past the cape.
        while (site.terrain.at(place).y > kLakeLevel)
            place.y -= 1;
        const bool isRocky = valueNoise({x / 25, 0}, 8) > 0.6f;
        site.plant(isRocky ? rocks : clumps, place + Vec2(0, site.random.real(-1, 2)));
    }
}

} // namespace

Terrain shapeLand(const StreetPlan& plan) {
    Terrain terrain({.area = kLand, .height = landHeight, .color = landColor, .waterLevel = kLakeLevel});
    // The names are looked up in the plan, so a street renamed there has to be renamed here.
    for (const char* name : {"Ridge Road", "Forest Road"})
        terrain.carry(plan.street(name).line, 11, 35);
    terrain.carry(plan.street("High Street").line.part(420, 560), 24, 35);
    terrain.level({25, 545, 50, 30}, 0, 10);
    return terrain;
}

void addNature(Site& site) {
    fenceIn(site);
    plantShore(site);

    const auto forest = [](Vec2 place) {
        // Thins out with the distance: 1 at the limits, 0.85 at 45 m and 0.7 at 90 m.
        return wildness(place) * lerp(1, 0.7f, distanceOutside(place, kLimits) / 90);
    };
    plantWoods(site.scenery, site.terrain,
               {kLand, 12, variantsOf({spruce, spruce, spruce, pine, birch}), forest});

    const auto groves = [](Vec2 place) {
        if (place.y < 0 && place.y > -45)
            return 0.0f; // keeps the view of the lake open

        // Among the lanes and the flats, the yards leave few triangles to spare.
        const float room = kLanes.contains(place) || kEastEnd.contains(place) ? 0.3f : 1;
        // The opposite of the forest's factor, so the groves fade out where the woods begin. In
        // town the noise moves the density between 0.15 and 0.78; among the lanes that is at most
        // 0.3 * 0.78, about 0.23.
        return room * (1 - wildness(place)) *
               lerp(0.15f, 0.78f, smoothStep(0.35f, 0.7f, valueNoise(place / 60.0f, 11)));
    };
    plantWoods(site.scenery, site.terrain, {kLimits, 15, variantsOf({birch, spruce, spruce, pine}), groves});
    plantWoods(site.scenery, site.terrain, {kLimits, 34, variantsOf({rock}), wildness});
}

} // namespace kickstand::town
