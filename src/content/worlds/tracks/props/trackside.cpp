/*
 * Builds the stands, pits, boards and flags of a race meeting, and places some of them along a
 * road. The first half returns props that know nothing of where they will stand; the second half
 * takes a scenery and puts props at stations of a centre line. Those that are dressed at random or
 * in turn draw on the two tables at the top. Placing relies on two conventions: a positive offset
 * is to the right of the direction of travel, and a prop's front looks towards -z.
 */
#include "content/worlds/tracks/props/trackside.h"

#include "content/worlds/kit/props/building_parts.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"

namespace kickstand {
namespace {

// The last one is the colour of the pit building's walls, and the garages there use only the first
// five. Keep it last.
constexpr Color kTeamColors[] = {palette::signalRed,   palette::signalBlue,   palette::signalYellow,
                                 palette::signalGreen, palette::signalOrange, palette::trim};

constexpr struct {
    std::string_view name;
    Color color;
} kSponsors[] = {{"KICKSTAND", palette::signalOrange},
                 {"VIIMA", palette::signalBlue},
                 {"VARPU MOPEDS", palette::signalGreen},
                 {"KIPINA", palette::signalRed},
                 {"MURINA", palette::iron}};

Shape spectator(Random& random, Vec3 seat) {
    // Sitting height, head shade and shirt all come from the caller's generator, so one more draw
    // here changes everyone seated afterwards.
    const Vec3 neck = seat + kUp * random.real(0.6f, 0.85f);
    return post(seat, neck, 0.5f, 0.36f, random.pick(kTeamColors))
        .add(post(neck, neck + kUp * 0.3f, 0.22f, 0.26f, palette::salmon.shaded(random.real(0.7f, 1.1f))));
}

} // namespace

Prop grandstand(Color color, int variant) {
    constexpr int kRows = 5;
    constexpr float kWidth = 24, kTread = 1.4f, kRise = 0.8f, kEaves = 7.6f;
    Random random(900 + variant);
    Prop stand{.footprint = {kWidth + 2, 10}};
    for (int row = 0; row < kRows; ++row) {
        // The rows rise towards +z and are centred on the origin: five treads of 1.4 m run from z
        // = -3.5 to 3.5, with tops from 1.2 to 4.4 m.
        const Vec3 top{0, 1.2f + kRise * float(row), kTread * float(row - 2)};
        stand.body.add(standingBox({kWidth, top.y + 1, kTread}, {0, -1, top.z},
                                   row == 0 ? color : palette::concrete.shaded(row % 2 ? 1.1f : 0.95f)));
        for (float x : baysOf(kWidth, 1))
            if (random.chance(0.55f))
                stand.body.add(spectator(random, top + kRight * x));
    }
    stand.body.add(standingBox({kWidth, kEaves, 0.3f}, {0, 0, 3.6f}, palette::slate));
    for (float x : {-11.8f, -4.0f, 4.0f, 11.8f})
        stand.body.add(post({x, 1, -3.4f}, {x, kEaves + 0.6f, -3.4f}, 0.18f, 0.18f, palette::trim));
    // Flipped before it is read, so the first stripe has the stand's own colour.
    bool isPale = false;
    for (float x : baysOf(kWidth + 2, 2))
        stand.body.add(box({2, 0.35f, 9})
                           .rotate(8, 0, 0)
                           .move({x, kEaves + 0.4f, -0.3f})
                           .paint((isPale = !isPale) ? color : palette::trim));
    stand.distant = standingBox({kWidth, kEaves, 7}, {}, color.shaded(0.8f));
    return stand.block({kWidth, kEaves, 7});
}

Prop pitBuilding(std::string_view name) {
    constexpr Vec3 kSize{56, 7.5f, 10};
    Prop building =
        buildingShell({.size = kSize, .walls = palette::trim, .roof = Roof::Flat, .plinth = 0.1f});
    // Heights are kept clear of each other on the wall: doors up to 3.3 m, the red band from 3.7
    // to 4.3, glass from 4.85 to 6.75, all under the roof at 7.5.
    dressWalls(building, kSize, [&](Prop& wall, float width, int side) {
        addBoard(wall, {0, 4}, {width + 0.06f, 0.6f}, palette::signalRed);
        for (float x : baysOf(width - 1, 3.4f))
            addGlass(wall, {x, 5.8f}, {3, 1.9f});
        if (side != 0)
            return;
        // Goes round the first five colours, so the sixth door looks like the first.
        std::size_t team = 0;
        for (float x : baysOf(width, 7))
            addBoard(wall, {x, 1.65f}, {5.2f, 3.3f}, kTeamColors[team++ % 5].shaded(0.85f));
    });
    return building.add(signboard(name, palette::signalRed, {18, 2.6f}, 0.5f), {0, kSize.y, -4});
}

Prop hoarding(int sponsor) {
    // With five sponsors, number 7 gives entry 2. The cast makes a negative number a large
    // unsigned one, so the index stays within the table.
    const auto& [name, color] = kSponsors[std::size_t(sponsor) % std::size(kSponsors)];
    return signboard(name, color, {6, 1.3f}, 0.9f);
}

Prop featherFlag(Color color) {
    const Outline cloth{{0, 1.1f}, {0.75f, 1.3f}, {0.9f, 3.6f}, {0.6f, 4.4f}, {0, 4.8f}};
    // The cloth is a single sheet with its straight edge on the mast, and would vanish from behind
    // if it were not two-sided.
    Prop flag{.body = polygon(cloth).paint(color.shaded(0.9f), color.shaded(1.15f), 1, 4).twoSided()};
    flag.body.add(post(-0.3f * kUp, 4.8f * kUp, 0.07f, 0.04f, palette::trim));
    return flag;
}

Prop paddockTent(Color color) {
    Prop tent{.body = post(2.4f * kUp, 3.7f * kUp, 4.2f, 0, color).flatten(), .footprint = Vec2(5)};
    // Taken while the body is still just the roof. After the next lines it would include the
    // valance and the legs.
    tent.shadowCasters.push_back(cornersOf(tent.body));
    tent.body.add(post(2.1f * kUp, 2.4f * kUp, 4.2f, 4.2f, palette::trim).flatten().twoSided());
    for (float z : {-2.0f, 2.0f})
        tent.body.add(post({2, -0.3f, z}, {2, 2.2f, z}, 0.08f, 0.08f, palette::steel).mirror());
    return tent;
}

void addFinishLine(Scenery& scenery, const Station& station, float roadWidth, Color color) {
    scenery.place(gate({.width = roadWidth + 3, .text = "START / FINISH", .color = color, .chequered = true}),
                  station);
    addChequeredLine(scenery, station, roadWidth);
}

float curvatureAt(const CentreLine& line, float distance) {
    constexpr float kSpan = 12;
    // The difference is taken the short way round, so headings of 350 and 10 are 20 degrees apart.
    // In a bend of 33 m radius, 12 m of road turn by 0.364 radians, and 0.364 / 12 is 1 / 33.
    // Within 6 m of a bend's end the straight is averaged in.
    const float turn =
        deltaAngle(line.at(distance - kSpan / 2).heading(), line.at(distance + kSpan / 2).heading());
    return radians(turn) / kSpan;
}

void signBends(Scenery& scenery, const CentreLine& line, float across, float radius, float up) {
    constexpr float kTurnedToTraffic = 35, kScale = 1.5f;
    const Prop left = bendSign(false), right = bendSign(true);
    for (const Station& station : line.every(13)) {
        // A bend to the right has its outside on the left, hence the opposite sign. A straight
        // gives 0 and fails the test below whatever the radius.
        const float curvature = curvatureAt(line, station.distance), outside = curvature > 0 ? -1 : 1;
        if (std::abs(curvature) * radius > 1)
            scenery.place(curvature > 0 ? right : left, station.beside(outside * across, up),
                          station.heading() + outside * kTurnedToTraffic, kScale);
    }
}

void placeFacing(Scenery& scenery, const Prop& prop, const Station& station, float across) {
    // On the right the prop is turned by +90, which points its back away from the road; on the
    // left by -90.
    scenery.place(prop, station.beside(across), station.heading() + std::copysign(90.0f, across));
}

} // namespace kickstand
