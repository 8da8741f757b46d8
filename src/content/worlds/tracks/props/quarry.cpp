/*
 * Builds the machines and earthworks of a sand pit out of simple solids. Side views drawn as
 * outlines are swept across x, and the machines share one helper for such plates and one for their
 * cabs. Nothing is kept between calls, and the only randomness is seeded from an argument, so the
 * same arguments give the same prop. What is drawn and what can be hit are separate parts of a
 * prop: the bank and the heap use one shape for both, the machines get a plain block, and the hoop
 * only glows.
 */
#include "content/worlds/tracks/props/quarry.h"

#include "platform/core/random.h"

namespace kickstand {
namespace {

constexpr Color kMachineYellow = Color::hex(0xffb81c);

/// A side view, as (z, y), given a width along x.
Shape slab(const Outline& side, float width, Color color) {
    // The outline is drawn in x and swept along z; the quarter turn brings its x onto z and the
    // sweep onto x.
    return extrude(side, width).rotate(0, -90, 0).paint(color);
}

Shape cab(Vec3 base) {
    return standingBox({1.5f, 0.7f, 1.7f}, base, kMachineYellow)
        .add(standingBox({1.4f, 1.1f, 1.6f}, base + 0.7f * kUp, palette::glass))
        .add(standingBox({1.55f, 0.15f, 1.8f}, base + 1.8f * kUp, kMachineYellow));
}

} // namespace

Prop earthwork(const Outline& profile, float width, Color color) {
    constexpr float kSideRun = 1.8f; // metres out for each one down
    const float half = width / 2;
    std::vector<Path> top, side;
    for (Vec2 point : profile) {
        // Sunk by 2 cm, so that a profile's ends at height 0 dip just under the ground they run
        // out on.
        const float y = point.y - 0.02f, z = point.x;
        // Five points across give a column at a quarter of the width on either side, which
        // `rutted` darkens. At a width of 7 they stand at x = 1.75 and -1.75.
        top.push_back({{-half, y, z}, {-half / 2, y, z}, {0, y, z}, {half / 2, y, z}, {half, y, z}});
        // The higher the point, the further out its foot. At 4 m up on a bank 8 m wide the foot is
        // at x = 4 + 7.2 + 0.2 = 11.4, and it ends below the ground.
        side.push_back({{half, y, z}, {half + kSideRun * point.y + 0.2f, -0.1f, z}});
    }
    const auto rutted = [&](const Vertex& vertex) {
        return color.shaded(std::abs(std::abs(vertex.position.x) - half / 2) < 0.1f ? 0.86f : 1);
    };
    Shape shape = sheet(top).paintBy(rutted);
    shape.add(sheet(side).paint(lerp(color, palette::sand, 0.7f), color.shaded(1.08f), 0, 1.5f).mirror());
    return {.body = shape, .distant = shape, .solid = shape, .tag = surface::street};
}

Prop heap(float height, Color color, int variant) {
    // The variant is the seed, so a heap keeps its lumps from one run to the next.
    Random random(1000 + variant);
    const Vec2 phase(random.real(0, 6), random.real(0, 6));
    Shape shape = lathe({{1.6f, -0.03f}, {1.1f, 0.24f}, {0.6f, 0.6f}, {0.12f, 0.96f}, {0, 1}},
                        {.sides = 11, .crease = 180})
                      .warp([&](Vec3 at) {
                          const float bulge = 1 + 0.09f * std::sin(5 * at.x + phase.x + 4 * at.y) +
                                              0.07f * std::sin(6 * at.z + phase.y);
                          // The bulge is worked out on a heap 1 m high and the height is
                          // multiplied in last, so large and small heaps are equally lumpy.
                          return Vec3(at.x * bulge, at.y, at.z * bulge) * height;
                      })
                      .flatten()
                      .paint(color.shaded(0.9f), color.shaded(1.08f), 0, height);
    return {.body = shape,
            .distant = shape,
            .solid = shape,
            .tag = surface::grass,
            .footprint = Vec2(2.6f * height)};
}

Prop excavator() {
    Prop machine{.footprint = {5, 8}};
    const Outline track{{-2, 0}, {2, 0}, {2.5f, 0.5f}, {2, 1}, {-2, 1}, {-2.5f, 0.5f}};
    // Mirrored while the body holds nothing but one track. The cab and the arm are added later
    // because each belongs to one side only.
    machine.body = slab(track, 0.8f, palette::rubber.shaded(1.4f)).move({1.3f, 0, 0}).mirror();
    machine.body.add(bevelledBox({3.2f, 1.3f, 4.2f}, 0.2f).move({0, 1.75f, -0.6f}).paint(kMachineYellow))
        .add(standingBox({3, 0.5f, 1.6f}, {0, 2.4f, -1.7f}, palette::iron))
        .add(cab({-0.9f, 1.6f, 1.1f}))
        .add(slab({{0.4f, 1.8f}, {1.2f, 1.8f}, {3.2f, 5.2f}, {6.6f, 6.2f}, {6.5f, 6.7f}, {2.6f, 6.1f}}, 0.6f,
                  kMachineYellow)
                 .move({0.4f, 0, 0}))
        .add(post({0.4f, 7.1f, 6.3f}, {0.4f, 2.6f, 8.2f}, 0.6f, 0.35f, kMachineYellow).flatten())
        .add(post({0.4f, 2.2f, 1.8f}, {0.4f, 5.3f, 3.6f}, 0.2f, 0.12f, palette::steel))
        .add(slab({{8.3f, 2.8f}, {8.8f, 1.8f}, {8.2f, 1}, {6.7f, 1.2f}}, 1.5f, palette::iron)
                 .move({0.4f, 0, 0}));
    return machine.block({3.4f, 3, 5});
}

Prop dumpTruck() {
    Prop truck{.footprint = {4, 9}};
    for (float z : {-2.7f, -0.8f, 2.7f})
        truck.body.add(cylinder(0.9f, 0.7f, {.sides = 10})
                           .paint(palette::rubber)
                           .add(cylinder(0.42f, 0.76f, {.sides = 6}).paint(kMachineYellow))
                           .rotate(0, 0, 90)
                           .move({1.3f, 0.9f, z})
                           .mirror());
    // The load at the end of this chain has a base radius of 1.6 * 0.95 = 1.52 m, which keeps it
    // inside the bed's half width of 1.6.
    truck.body.add(standingBox({1.9f, 0.8f, 7.6f}, {0, 0.9f, 0}, palette::iron))
        .add(bevelledBox({2.6f, 0.9f, 2.8f}, 0.2f).move({0, 2.1f, 2.9f}).paint(kMachineYellow))
        .add(cab({0, 2, 2.3f}))
        .add(slab({{-3.4f, 1.9f}, {0.8f, 1.9f}, {1.3f, 3.7f}, {-4.4f, 3.4f}}, 3.2f, palette::signalOrange))
        .add(heap(0.95f, palette::sand).body.scale({1, 1, 1.6f}).move({0, 3.5f, -1.4f}));
    return truck.block({3.2f, 3.5f, 8});
}

Prop conveyor() {
    constexpr Vec3 kFoot{0, 1.5f, -16}, kHead{0, 13, 14};
    constexpr int kBays = 10;
    const auto at = [&](float bay) { return lerp(kFoot, kHead, bay / kBays); };
    Shape frame = post(kFoot + 0.8f * kRight, kHead + 0.8f * kRight, 0.25f, 0.25f, palette::copper);
    frame.add(post(kFoot + Vec3(0.8f, -1.2f, 0), kHead + Vec3(0.8f, -1.2f, 0), 0.2f, 0.2f, palette::copper));
    // The lattice of one side: from the lower rail at the middle of each bay, a strut goes up to
    // either end of that bay on the upper rail.
    for (int bay = 0; bay < kBays; ++bay)
        for (float end : {0.0f, 1.0f})
            frame.add(post(at(float(bay) + 0.5f) + Vec3(0.8f, -1.2f, 0), at(float(bay) + end) + 0.8f * kRight,
                           0.12f, 0.12f, palette::copper));
    Prop prop{.footprint = {5, 32}};
    for (float bay : {2.5f, 5.5f}) {
        const Shape leg =
            post({2.2f, -0.3f, at(bay).z}, at(bay) + 0.8f * kRight, 0.3f, 0.3f, palette::copper);
        frame.add(leg);
        // The frame is mirrored as a whole further down, but this leg goes into the solid part by
        // itself and so needs a mirrored copy of its own.
        prop.solid.add(Shape(leg).mirror());
    }
    const Shape belt = quad(kFoot - kRight, kHead - kRight, kHead + kRight, kFoot + kRight);
    // The belt alone stands for the whole conveyor in the shadow.
    prop.shadowCasters.push_back(cornersOf(belt));
    prop.body = frame.mirror().add(Shape(belt).paint(palette::iron).twoSided());
    prop.body.add(
        post(kFoot - 1.8f * kUp, kFoot + 2.5f * kUp, 1.8f, 4.5f, palette::barnRed).flatten().twoSided());
    prop.distant = Shape(belt).paint(palette::copper).twoSided();
    return prop.block(Vec3(3), {0, 0, kFoot.z});
}

Prop targetRing(float radius) {
    // Painted after it is stood upright, so that the faces turned to the sky are the palest.
    return {.glow = torus(radius, 0.17f, {.sides = 20}, 5).rotate(90, 0, 0).paintBy([](const Vertex& vertex) {
        return lerp(Color::hex(0xff2f8a), Color::hex(0xffb3d6), 0.4f + 0.6f * vertex.normal.y);
    })};
}

} // namespace kickstand
