/*
 * Fills the road generator's lists with templates for hills, props and loose obstacles, and builds
 * the rock fall that closes a valley. A template pairs a name with a function that takes a root
 * object, so a shape is built when that function runs and not when the lists are filled. Hills and
 * props go through standing(), which places a Prop as scenery, while obstacles go through loose(),
 * which makes a rigid body. These functions keep references to the season and to the entries of
 * kObstacles, so both must outlive the templates.
 */
#include "content/worlds/endless/roadside.h"

#include "content/worlds/endless/road_tiles.h"
#include "content/worlds/endless/season.h"
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/buildings.h"
#include "content/worlds/kit/props/plants.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/scenery.h"
#include "modes/road/road_generator.h"
#include "platform/kit/texture_kit.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr int kCragCount = 3;
constexpr float kCragRadius = 20; ///< Even the largest and nearest stays behind the fence.
constexpr float kPropSink = 0.3f; ///< Props are anchored at waypoints, which hover.
constexpr float kObstacleMass = 220;

/// A faceted knoll of bare rock with turf on its ledges.
Prop crag(const Season& season, int variant) {
    // Variants 0, 1 and 2 are 19, 22 and 25 high. The outline starts 8 below the ground, so that
    // uneven land shows no gap under the foot. It alternates walls and ledges: in variant 0 the
    // radius shrinks from 16 to 12 while the height grows only from 8 to 10.5.
    const float height = 19 + 3 * float(variant);
    Shape knoll = lathe({{kCragRadius, -8},
                         {kCragRadius * 0.95f, 0},
                         {kCragRadius * 0.8f, height * 0.42f},
                         {kCragRadius * 0.6f, height * 0.55f},
                         {kCragRadius * 0.45f, height * 0.86f},
                         {kCragRadius * 0.2f, height * 0.97f},
                         {0, height}},
                        {.sides = 11});
    knoll.warp([&](Vec3 point) {
        // Height is part of the noise coordinate, so one column of rock can swell low down and
        // shrink higher up. With noise from 0 to 1, a radius changes by at most 15%, so 20 becomes
        // 23 at the most. Scaling about the origin leaves y = 0 where it is.
        const float bulge = valueNoise((onMap(point) + point.y) / 7.0f + 9.0f, variant) - 0.5f;
        return point * Vec3(1 + 0.3f * bulge, 1 + 0.4f * bulge, 1 + 0.3f * bulge);
    });
    knoll.flatten().paintBy([&](const Vertex& vertex) {
        const Color turf =
            lerp(season.highGround, season.patches, valueNoise(onMap(vertex.position) / 8.0f + 5.0f));
        // The limit parts ledges from walls. Before the warp, the lower ledge of variant 0 has a
        // normal with y near 0.85 and gets turf, while the wall above it has about 0.45 and stays
        // rock. The normals must be final here, so the painting follows flatten().
        return vertex.normal.y > 0.62f ? turf
                                       : season.crags.shaded(0.85f + 0.3f * vertex.position.y / height);
    });
    return {.body = knoll, .distant = knoll};
}

Prop logPile() {
    Prop pile;
    for (int layer = 0; layer < 3; ++layer)
        for (int log = 0; log < 4 - layer; ++log) {
            // Centres a layer on x = 0 and shifts it half a log against the one below: layer 0 has
            // logs at -0.84, -0.28, 0.28 and 0.84, layer 1 at -0.56, 0 and 0.56.
            const Vec3 middle{0.56f * (float(log) + float(layer - 3) / 2), 0.28f + 0.48f * float(layer), 0};
            const Vec3 half = kForward * (2.2f + 0.15f * float((log + layer) % 3));
            pile.body.add(
                rod(middle - half, middle + half, 0.29f, {.sides = 6}).paintBy([](const Vertex& vertex) {
                    return std::abs(vertex.normal.z) > 0.9f ? palette::plywood : palette::bark;
                }));
        }
    return pile.block({2.2f, 1.4f, 4.6f});
}

Prop reindeer() {
    constexpr Color kCoat = Color::hex(0x8a7560), kRuff = Color::hex(0xe2d9c8);
    Shape half = post({0.16f, 0, 0.5f}, {0.16f, 0.8f, 0.45f}, 0.07f, 0.15f, palette::bark);
    half.add(post({0.16f, 0, -0.55f}, {0.16f, 0.8f, -0.45f}, 0.07f, 0.2f, palette::bark));
    const Vec3 fork{0.3f, 1.95f, 0.7f};
    half.add(post({0.07f, 1.5f, 0.9f}, fork, 0.05f, 0.05f, kRuff));
    for (Vec3 tip : {Vec3(0.24f, 2.35f, 0.95f), Vec3(0.48f, 2.25f, 0.5f), Vec3(0.25f, 2, 1.1f)})
        half.add(post(fork, tip, 0.05f, 0.02f, kRuff));
    // Legs and antlers are built on the right side only and doubled here. The trunk, neck and head
    // lie on the middle plane, so they are added after the mirroring.
    Shape deer = half.mirror().add(bevelledBox({0.52f, 0.56f, 1.4f}, 0.14f).move(kUp).paint(kCoat));
    deer.add(post({0, 1, 0.5f}, {0, 1.45f, 0.92f}, 0.4f, 0.24f, kRuff));
    deer.add(post({0, 1.46f, 0.8f}, {0, 1.3f, 1.32f}, 0.26f, 0.13f, kCoat));
    Prop herd;
    return herd.add({.body = deer}, {0, 0, -2}, 70).add({.body = deer}, {0.8f, 0, 1.5f}, -120);
}

Prop postBoxes() {
    Prop row;
    for (int box = 0; box < 3; ++box)
        row.add(letterBox(kCarPaints[box * 3]), kRight * (0.6f * float(box)));
    return row.add(busStop(), kForward * 4.0f, 90);
}

constexpr Prop (*kProps[])() = {logPile,
                                reindeer,
                                postBoxes,
                                [] {
                                    return shed({3.6f, 2.3f, 4.6f});
                                },
                                [] { return speedLimitSign(80); },
                                [] { return signboard("NORTH CAPE"); },
                                [] { return signboard("COFFEE 2 km", palette::bark); }};

/// These fall on to a lane and lie loose there. Each stands on y = 0.
struct Obstacle {
    std::string_view name;
    Vec3 size;
    Shape (*shape)();
};

constexpr Obstacle kObstacles[] = {
    {"road block",
     {2.4f, 1.1f, 0.8f},
     [] { return roadBlock().body.add(roadBlock().fine).add(roadBlock().glow); }},
    {"hay bale", {1.4f, 1.3f, 1.4f}, [] { return hayBale().body; }},
    {"oil drums",
     {1.5f, 1, 0.8f},
     [] {
         // A cylinder is centred on its origin, so it is raised by half its height to stand on y =
         // 0. Shifted by 0.39 and mirrored, two drums of radius 0.36 span 1.5, the width of the
         // obstacle's box.
         Shape drum = cylinder(0.36f, 1, {.sides = 10}).move(kUp / 2.0f).paint(palette::signalRed);
         drum.add(cylinder(0.37f, 0.26f, {.sides = 10, .caps = false}).move(kUp / 2.0f).paint(palette::trim));
         return drum.move(kRight * 0.39f).mirror();
     }},
};

Template standing(std::string name, std::function<Prop()> make) {
    return {name, [=](Object root) {
                addScenery(root, name, [&](Scenery& scenery) { scenery.place(make(), -kUp * kPropSink); });
            }};
}

Template loose(const Obstacle& obstacle) {
    return {std::string(obstacle.name), [&obstacle](Object root) {
                Assets& assets = root.world().assets();
                root.setTag(surface::obstacle);
                root.add<MeshRenderer>(assets.get(joined("loose ", obstacle.name), obstacle.shape),
                                       assets.get("loose obstacle", [] { return Material{}; }));
                // With the rotation about x and z frozen, a hit can push the obstacle and spin it
                // about the vertical, but not tip it over.
                root.add<Rigidbody>(RigidbodySettings{.mass = kObstacleMass,
                                                      .constraints = Freeze::RotationX | Freeze::RotationZ});
                // The shape stands on y = 0, so the box is centred at half its height: a bale 1.3
                // high gets its centre at 0.65.
                root.add<BoxCollider>(
                    BoxColliderSettings{.size = obstacle.size, .centre = kUp * obstacle.size.y / 2.0f});
            }};
}

} // namespace

void setRoadside(RoadSettings& road, const Season& season) {
    for (int variant = 0; variant < kCragCount; ++variant)
        road.hillsCount.push_back(standing(joined(season.name, " crag ", variant),
                                           [&season, variant] { return crag(season, variant); }));
    // The size is read before the new entry goes in, so it numbers the props from 0 if the list
    // starts empty. Crags skip dressed() because crag() already paints with the season's colours.
    for (const auto make : kProps)
        road.propsCount.push_back(standing(joined(season.name, " roadside ", road.propsCount.size()),
                                           [&season, make] { return season.dressed(make()); }));
    for (const Obstacle& obstacle : kObstacles)
        road.obstaclesCount.push_back(loose(obstacle));
}

Object addRockFall(Object closure, const Season& season) {
    return addScenery(closure, joined(season.name, " rock fall"), [&](Scenery& scenery) {
        for (int i = -3; i <= 3; ++i) {
            // The spacing of 21 is about one radius, so neighbours overlap and leave no gap.
            // Adding 3 keeps the variant from going negative, and odd places stand 4 further
            // forward to break up the row.
            scenery.place(crag(season, (i + 3) % kCragCount), {21 * float(i), 0, i % 2 ? -8 : -12},
                          50 * float(i));
            scenery.place(season.dressed(rock(i + 3)), {4.5f * float(i), 0, 10}, 70 * float(i), 2);
        }
        for (float across : {-3.0f, 0.0f, 3.0f})
            scenery.place(roadBlock(), {across, 0, 14}, 180);
        addBoundary(scenery, CentreLine({{-20, 0, 11}, {20, 0, 11}}));
    });
}

} // namespace kickstand
