/*
 * Builds a race track on a snowy airfield: a loop that runs along the runway, leaves it by a half
 * circle, and comes back along a parallel taxiway. buildAirstrip makes the line and the ride
 * settings, then layOut fills the scenery from them. The positions depend on one another through
 * the constants at the top and through the track's own distances, which count from the finish.
 * Lines are dressed on their right, so many steps run once along a line and once along its
 * reverse.
 */
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/props/plants.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/tracks/props/airfield.h"
#include "content/worlds/tracks/props/trackside.h"
#include "content/worlds/tracks/tracks.h"
#include "platform/core/scene.h"
#include "platform/kit/texture_kit.h"

namespace kickstand {
namespace {

/// A crisp winter's day among the fells.
constexpr Vec3 kSunAngles{22, 135, 0};

constexpr float kWidth = 16;
// The loop's corners lie at x = -190 and 190, on z = 0 along the runway and z = 90 along the
// taxiway.
constexpr float kTaxiwayZ = 90, kBendX = 190;
// These areas are x, z, width and depth. The runway reaches from x = -230 to 230 and z = -12 to
// 12, and the apron's far side touches it at z = -12. Some code below negates kRunway.x or
// kAirfield.x to get the opposite end, so both must stay centred on x = 0.
constexpr Rect kRunway{-230, -12, 460, 24};
constexpr Rect kApron{-140, -62, 170, 50};
constexpr Rect kAirfield{-250, -70, 500, 205}; ///< Level, and fenced in.
constexpr Rect kLand{-410, -230, 820, 525};
constexpr Vec3 kFarHangar{-20, 0, 118};
constexpr Color kTarmac = Color::hex(0x62666f);

// With the corners 90 m apart and a radius of 45 m, two corners merge into one half circle. The
// straights then run from x = -145 to 145, and a lap is 2 * 290 + 2 * 45 * pi, about 863 m.
CentreLine centreLine() {
    return CentreLine::withBends(
        {{-kBendX, 0, 0}, {kBendX, 0, 0}, {kBendX, 0, kTaxiwayZ}, {-kBendX, 0, kTaxiwayZ}}, kTaxiwayZ / 2,
        Ends::Joined);
}

float landHeight(Vec2 place) {
    // The ground stays flat to 12 m beyond the airfield, so the fence stands level, and the fells
    // reach their full height at 120 m. At 66 m the factor is 0.5.
    const float outside = distanceOutside(place, kAirfield);
    return smoothStep(12, 120, outside) * (10 + 34 * fractalNoise(place / 90.0f, 2, 3));
}

Color landColor(Vec2 place) {
    // Dividing x by 34 and z by 16 stretches the blue patches to about twice as long in x, like
    // drifts.
    return lerp(kSnow, Color::hex(0xcddcf5), smoothStep(0.4f, 0.9f, fractalNoise(place / Vec2(34, 16), 2)));
}

/// Snow lies on the upper part of every bough.
Prop snowySpruce(int variant) {
    Prop tree = spruce(variant);
    tree.body.paintBy([](const Vertex& vertex) {
        // Vertices near the trunk's axis turn white and the outer ones keep a dark tint. The
        // colours blend across each face, so the snow thins out towards the tips.
        const bool isInner = length(onMap(vertex.position)) < 0.1f;
        return isInner ? kSnow : lerp(vertex.color.unpacked(), Color::hex(0x2c6470), 0.5f);
    });
    tree.distant.paint(Color::hex(0x4a7c80), kSnow, 0, 12);
    return tree;
}

/// What the plough has left. It is only drawn, so a bike goes through it.
void addSnowBank(Scenery& scenery, const CentreLine& line) {
    std::vector<Path> rows;
    for (const Station& station : line.every(3)) {
        const Vec2 place = onMap(station.position);
        // The bank sinks to nothing in the last 1.5 m at either end and is full height from 8 m
        // in, so a line under 16 m never gets there. The noise is read by map position, which
        // gives the same bank on each build.
        const float taper = smoothStep(1.5f, 8, glm::min(station.distance, line.length() - station.distance));
        const float height = taper * (0.3f + 0.5f * valueNoise(place / 3.0f, 1)),
                    wander = valueNoise(place / 5.0f, 2);
        // From left to right: a wavering near foot, the crest, and a far edge 5 cm below the line
        // that hides the sheet's border.
        rows.push_back({station.beside(-1.2f - wander, 0.05f), station.beside(wander - 0.5f, height + 0.05f),
                        station.beside(2, -0.05f)});
    }
    scenery.addGround(sheet(rows, {.crease = 0}).paint(kSnow));
}

void lightEdge(Scenery& scenery, const CentreLine& edge, Color color) {
    const Prop light = edgeLight(color);
    for (const Station& station : edge.every(12))
        scenery.place(light, station.position);
}

void addRunway(Scenery& scenery) {
    const CentreLine middle({{kRunway.x, 0, 0}, {-kRunway.x, 0, 0}});
    addStripe(scenery, middle.part(86, middle.length() - 86), {.width = 0.6f, .dash = 10, .gap = 8});
    // One pass for each direction, which gives both ends of the runway their marks and both long
    // sides their stripe and lights. The lights begin 85 m in, at x = -145 and 145, where the
    // loop's bends meet the runway, so none stands in the riders' way.
    for (const CentreLine& line : {middle, middle.reversed()}) {
        addStripe(scenery, line.part(70, line.length() - 70).shifted(kRunway.height / 2 - 1),
                  {.width = 0.4f});
        lightEdge(scenery, line.part(85, line.length() - 85).shifted(kRunway.height / 2),
                  palette::signalOrange);
        for (float across : {-9.0f, -6.5f, -4.0f, 4.0f, 6.5f, 9.0f})
            for (float metres : {16.0f, 106.0f}) {
                Station bar = line.at(metres);
                bar.position = bar.beside(across);
                addPatch(scenery, bar, {1.3f, 14}, palette::roadWhite);
            }
        // The aiming point, where a landing is meant to touch down.
        for (float across : {-5.5f, 5.5f}) {
            Station mark = line.at(165);
            mark.position = mark.beside(across);
            addPatch(scenery, mark, {2.6f, 24}, palette::roadWhite);
        }
    }
    // Both banks lie 2 m off the tarmac and are drawn so that their far edge, on the right, points
    // away from it. The second begins at x = 30, where the apron ends, to leave the way onto the
    // apron open.
    addSnowBank(scenery, CentreLine({{kBendX - 60, 0, 14}, {50 - kBendX, 0, 14}}));
    addSnowBank(scenery, CentreLine({{kApron.x + kApron.width, 0, -14}, {-kRunway.x, 0, -14}}));
    addPaving(scenery, kRunway, kTarmac);
}

void addTaxiway(Scenery& scenery, const Track& track) {
    const float exit = kBendX - kTaxiwayZ / 2;
    // The taxiway is the part of the loop that isn't on the straight of the runway. It starts at
    // {145, 0, 0} and takes in two half circles, pi * 90 together, and the 290 m between them, to
    // end at {-145, 0, 0}.
    const float from = track.line.nearest({exit, 0, 0}).distance;
    const CentreLine taxiway = track.line.part(from, from + 2 * exit + kPi * kTaxiwayZ);
    addRoad(scenery, taxiway, {kWidth, Roadside::None, Roadside::None, Divider::None, 1, false, kTarmac});
    addStripe(scenery, taxiway, {.width = 0.35f, .color = palette::roadYellow});

    // Cutting 42 m off an arc of 45 m radius takes away about 53 degrees of it. The taxiway's
    // middle is then some 18 m from the runway's, past the edge at 12 m, so lights and snow banks
    // stay off the runway.
    const CentreLine clearOfRunway = taxiway.part(42, taxiway.length() - 42);
    for (const CentreLine& way : {clearOfRunway, clearOfRunway.reversed()}) {
        lightEdge(scenery, way.shifted(kWidth / 2 - 0.5f), Color::hex(0x2f7dff));
        addSnowBank(scenery, way.shifted(kWidth / 2 + 1));
    }
    signBends(scenery, clearOfRunway, kWidth / 2 + 4, 60);
    // The tarmac goes on to x = 230 after the loop has turned off, so a row of signs across it at
    // x = 198 sends riders left.
    const Prop turnLeft = bendSign(false);
    for (float z : {-9.0f, -4.0f, 1.0f, 6.0f})
        scenery.place(turnLeft, {kBendX + 8, 0, z}, 90, 2);
}

/// The joints between the apron's slabs, and a yellow line into each stand with a bar where the nose stops.
void markApron(Scenery& scenery, const std::vector<std::pair<Vec2, float>>& stands) {
    constexpr float kSlab = 7.5f;
    const Stripe joint{.width = 0.2f, .color = palette::concrete.shaded(0.55f)};
    // Starts one slab in and stops short of the far edge, so no joint lies on the border. Along x
    // the last is at -140 + 22 * 7.5 = 25, which leaves a narrower slab of 5 m.
    for (float x = kApron.x + kSlab; x < kApron.x + kApron.width; x += kSlab)
        addStripe(scenery, CentreLine({{x, 0, kApron.y}, {x, 0, kApron.y + kApron.height}}), joint);
    for (float z = kApron.y + kSlab; z < kApron.y + kApron.height; z += kSlab)
        addStripe(scenery, CentreLine({{kApron.x, 0, z}, {kApron.x + kApron.width, 0, z}}), joint);
    for (const auto& [place, yaw] : stands) {
        // Yaw 0 faces +z and 90 faces +x, hence the sine for x and the cosine for z. The line runs
        // from 12 m behind the aircraft to 5 m ahead, and the bar crosses its front end.
        const Vec3 nose{std::sin(radians(yaw)), 0, std::cos(radians(yaw))};
        const Vec3 at{place.x, 0, place.y};
        addStripe(scenery, CentreLine({at - 12.0f * nose, at + 5.0f * nose}),
                  {.width = 0.3f, .color = palette::roadYellow});
        const Vec3 across = glm::cross(kUp, nose);
        addStripe(scenery, CentreLine({at + 5.0f * nose - 1.6f * across, at + 5.0f * nose + 1.6f * across}),
                  {.width = 0.4f, .color = palette::roadYellow});
    }
}

void addBuildings(Scenery& scenery, const Track& track) {
    addPaving(scenery, kApron, palette::concrete.shaded(0.8f));
    scenery.place(hangar(palette::signalRed, "TUNTURI AIR"), {-62, 0, -44}, 135);
    scenery.place(hangar(palette::signalBlue, "FLYING CLUB"), {-22, 0, -44}, 135);
    scenery.place(
        hall({.size = {30, 6, 12}, .walls = palette::ochre, .band = palette::barnRed, .name = "PAKKANEN"}),
        {16, 0, -40}, 150);
    scenery.place(controlTower(), {-42, 0, 30});
    scenery.place(airliner(palette::signalBlue), {-72, 0, 32}, 40);
    scenery.place(windsock(), {-92, 0, -16}, 60);
    scenery.place(windsock(), {120, 0, 22}, 60);
    scenery.place(radarDome(), {70, 0, 45});
    scenery.place(airliner(palette::signalRed), {90, 0, -36}, 130);
    scenery.place(hangar(palette::signalGreen, "CARGO"), kFarHangar);
    scenery.place(shed({14, 4, 8}), {60, 0, 112});
    scenery.place(timberHouse({.roofColor = kSnow}), {-100, 0, 114});

    constexpr struct {
        Vec2 place;
        float yaw;
        Color livery;
    } kParked[] = {{{-100, -23}, 130, palette::signalRed},  {{-80, -23}, 130, palette::signalYellow},
                   {{-45, -23}, 130, palette::signalGreen}, {{-10, -24}, 130, palette::signalOrange},
                   {{10, 70}, 220, palette::signalRed},     {{-8, 70}, 220, palette::signalBlue},
                   {{100, 110}, 320, palette::signalYellow}};
    std::vector<std::pair<Vec2, float>> stands;
    for (const auto& [place, yaw, livery] : kParked) {
        scenery.place(lightAircraft(livery), atHeight(place), yaw);
        // Aircraft off the apron get no painted stand. Of those listed, the four at z = -23 and
        // -24 are on it.
        if (kApron.contains(place))
            stands.push_back({place, yaw});
    }
    markApron(scenery, stands);

    constexpr struct {
        Vec3 place;
        Color color, stripes;
    } kBalloons[] = {{{-55, 15, -26}, palette::signalRed, palette::signalYellow},
                     {{30, 12, 28}, palette::lupin, palette::blossom},
                     {{140, 14, -24}, palette::signalGreen, palette::signalYellow},
                     {{215, 9, 60}, palette::signalOrange, palette::trim},
                     {{40, 13, 112}, palette::signalBlue, palette::trim},
                     {{-120, 0, 62}, palette::signalRed, palette::trim},
                     {{-215, 12, 70}, palette::signalYellow, palette::signalBlue}};
    for (const auto& [place, color, stripes] : kBalloons)
        scenery.place(hotAirBalloon(color, stripes), place);
    // One balloon stands on the ground, at {-120, 0, 62}, and this square is centred on it. Move
    // the two together: the spot is in the infield, where addCountryside may grow a copse.
    scenery.land().claim(Rect{-130, 52, 20, 20});

    addFinishLine(scenery, track.at(0), kRunway.height, palette::signalBlue);
    // The flags start on the left, because the apron is on the right up to x = 30. The ninth is
    // 142 m past the finish, at x = 37, and from there they stand on the right.
    for (int flag = 0; flag < 16; ++flag)
        scenery.place(featherFlag(flag % 2 ? palette::signalRed : palette::signalYellow),
                      track.at(30 + 14 * float(flag)).beside(flag < 8 ? -13.5f : 16), 90);
    for (int board = 0; board < 10; ++board)
        placeFacing(scenery, hoarding(board), track.at(105 + 14 * float(board)), -18);
}

void addCountryside(Scenery& scenery, const Terrain& terrain) {
    const float east = -kAirfield.x, north = kAirfield.y + kAirfield.height;
    const CentreLine fence = CentreLine::withBends(
        {{-east, 0, kAirfield.y}, {-east, 0, north}, {east, 0, north}, {east, 0, kAirfield.y}}, 20,
        Ends::Joined);
    addRailFence(scenery, fence, palette::barnRed, 1.5f);
    // The fence runs with the airfield on its right, so a negative shift puts the boundary half a
    // metre outside the rails.
    addBoundary(scenery, fence.shifted(-0.5f));

    // How densely trees grow at a place. Outside the fence it falls from 1 to 0.25 over 70 m, so
    // 35 m out it is 0.625. Inside, copses are kept to the infield and the strips beyond the
    // runway and taxiway, and the band from x = -100 to 20 stays open.
    const auto thickness = [](Vec2 place) {
        const bool isInfield = std::abs(place.x) < kBendX - 28 && std::abs(place.y - 48) < 26;
        const bool isSpare = isInfield || place.y < -24 || place.y > kTaxiwayZ + 14;
        const bool isCopse = isSpare && std::abs(place.x + 40) > 60 && valueNoise(place / 30.0f, 4) > 0.45f;
        const float outside = distanceOutside(place, kAirfield);
        return outside > 0 ? lerp(1, 0.25f, outside / 70) : isCopse ? 0.7f : 0;
    };
    plantWoods(scenery, terrain, {kLand, 8.5f, variantsOf({snowySpruce}, 5), thickness});
}

void layOut(Scenery& scenery, const Track& track) {
    // The order matters for the woods: addBuildings claims ground that addCountryside must find
    // taken.
    const Terrain terrain({.area = kLand, .height = landHeight, .color = landColor});
    scenery.paintShadows(kSunAngles, &terrain);
    addTaxiway(scenery, track);
    addRunway(scenery);
    addBuildings(scenery, track);
    addCountryside(scenery, terrain);
    terrain.addTo(scenery);
}

} // namespace

Track buildAirstrip(Scene& scene) {
    Track track{
        .line = centreLine(), .width = kWidth, .checkpoints = {0.37f, 0.87f}, .hidingPlace = kFarHangar};
    // Set before startBefore and layOut, which both count from the finish. The start, 34 m
    // earlier, is at x = -139, just after the straight begins at x = -145.
    track.finish = track.line.nearest({-105, 0, 0}).distance;
    track.ride = {.spawnPoints = track.startBefore(34),
                  .environment = kFrostyFells,
                  .sunAngles = kSunAngles,
                  .sunColor = Color::hex(0xffe8d6)};
    addScenery(scene.create("Airstrip"), "airstrip", [&](Scenery& scenery) { layOut(scenery, track); });
    return track;
}

} // namespace kickstand
