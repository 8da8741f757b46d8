/*
 * Builds furniture and small props from simple solids, each returned as one coloured Shape
 * modelled around the origin for the caller to place. The unnamed namespace holds the parts the
 * pieces are put together from, such as block(), which sets a solid by its underside, and
 * drawers(). Moving, turning, painting or mirroring a Shape acts on what it holds at that moment,
 * so the order of these steps against add() matters. Nothing is kept between calls, and what looks
 * random in shelves() follows from its seed.
 */
#include "content/worlds/garage/furniture.h"

#include "content/worlds/kit/palette.h"
#include "platform/core/random.h"

namespace kickstand::furniture {

namespace {

using namespace palette;

constexpr Color kCardboard = Color::hex(0xc99b62);
constexpr Color kTyre = Color::hex(0x3a3b41);
constexpr Color kBrightSteel = Color::hex(0xdfe4ea);
constexpr Color kLabelColors[] = {signalRed, signalYellow, signalBlue, signalOrange, trim, signalGreen};

/// By its footprint's middle, at the height of its underside.
Shape block(Vec3 size, Vec3 foot, Color color, float bevel = 0.012f) {
    return bevelledBox(size, bevel).move(foot + kUp * (size.y / 2)).paint(color);
}

Shape drum(float radius, float height, Vec3 foot, Color color, int sides = 10) {
    return cylinder(radius, height, {.sides = sides}).move(foot + kUp * (height / 2)).paint(color);
}

/// Drawer fronts with handles, on the plane z = 0, from the bottom up.
Shape drawers(float width, std::initializer_list<float> heights, Color color) {
    Shape fronts;
    // The foot of the next drawer. Each front is 0.018 shorter than its share, which leaves a gap:
    // heights 0.3 and 0.18 give fronts from 0 to 0.282 and from 0.3 to 0.462.
    float y = 0;
    for (float height : heights) {
        fronts.add(block({width, height - 0.018f, 0.03f}, {0, y, 0}, color, 0.006f));
        fronts.add(
            box({width * 0.7f, 0.016f, 0.03f}).move({0, y + height - 0.05f, -0.025f}).paint(kBrightSteel));
        y += height;
    }
    return fronts;
}

// The label is a drum 3 mm wider than the tin, as surfaces at an equal radius would coincide and
// flicker.
Shape tin(Color color) {
    return drum(0.07f, 0.17f, {}, steel).add(drum(0.073f, 0.11f, {0, 0.03f, 0}, color));
}

Shape oilCan(Color color) {
    return block({0.17f, 0.24f, 0.09f}, {}, color, 0.025f)
        .add(box({0.11f, 0.1f, 0.095f}).move({0, 0.11f, 0}).paint(trim))
        .add(drum(0.022f, 0.04f, {0.045f, 0.24f, 0}, iron, 6));
}

// The strip is 3 mm proud of front and back and runs from 0.61 to 1.01 of the height, so it shows
// on top as well.
Shape carton(Vec3 size) {
    return block(size, {}, kCardboard, 0.005f)
        .add(box({0.05f, size.y * 0.4f, size.z + 0.006f}).move({0, size.y * 0.81f, 0}).paint(cream));
}

Shape helmet(Color color) {
    return sphere(0.14f)
        .move({0, 0.12f, 0})
        .paint(color)
        .add(sphere(0.115f).scale({1.05f, 0.5f, 1}).move({0, 0.13f, -0.04f}).paint(glass));
}

// Lies flat with its middle at y = 0, so callers lift it by its half width of 0.085 or turn it
// upright. The profile ends on its first point to close the loop.
Shape tyre() {
    const Outline profile{{0.21f, 0.06f}, {0.21f, -0.05f}, {0.26f, -0.085f}, {0.315f, -0.06f},
                          {0.335f, 0},    {0.315f, 0.06f}, {0.26f, 0.085f},  {0.21f, 0.06f}};
    return lathe(profile, {.sides = 18}).paint(kTyre.shaded(0.55f), kTyre.shaded(1.25f), -0.08f, 0.08f);
}

/// Hangs down from the origin.
Shape spanner(float length) {
    const float head = 0.016f + length * 0.06f;
    const Outline jaw{{-1, 0},   {-0.5f, -0.9f}, {0.5f, -0.9f}, {1, 0},
                      {0.5f, 1}, {0.4f, 0},      {-0.4f, 0},    {-0.5f, 1}};
    return box({head * 0.8f, length, 0.008f})
        .move({0, -length / 2 - head / 2, 0})
        .add(polygon(jaw).scale(head).move({0, 0, -0.005f}))
        .add(torus(head * 0.65f, 0.007f, {.sides = 8}, 4).rotate(90, 0, 0).move({0, -length - head, 0}))
        .paint(kBrightSteel);
}

Shape sprocket(float radius, int teeth, Color color) {
    Outline rim;
    // Two points for each tooth: a tip on even i, a root 0.018 further in on odd i. 22 teeth give
    // 44 points.
    for (int i = 0; i < 2 * teeth; ++i)
        rim.push_back(Vec2(std::cos(kPi * i / teeth), std::sin(kPi * i / teeth)) * (radius - i % 2 * 0.018f));
    Shape wheel = polygon(rim).paint(color);
    // The holes are dark discs laid 2 mm in front of the wheel, not openings. Each copy is moved
    // out before it is turned, so the turn swings it round the hub.
    const Shape hole = polygon(ellipse(Vec2(radius), 10)).paint(iron);
    wheel.add(Shape(hole).scale(0.28f).move({0, 0, -0.002f}));
    for (int i = 0; i < 5; ++i)
        wheel.add(Shape(hole).scale(0.14f).move({0, radius * 0.58f, -0.002f}).rotate(0, 0, 72.0f * i));
    return wheel;
}

} // namespace

Shape workbench(float width) {
    constexpr float kTop = 0.92f;
    Shape bench = block({width, 0.06f, 0.7f}, {0, kTop - 0.06f, -0.35f}, plywood);
    for (float side : {-1.0f, 1.0f}) {
        // Each cabinet ends 0.04 inside the bench top. The turned carton between them takes about
        // 0.52, so a bench narrower than about 1.8 would push it into the cabinets.
        const float x = side * (width / 2 - 0.34f);
        bench.add(block({0.6f, 0.8f, 0.6f}, {x, 0.06f, -0.32f}, iron));
        // The heights add up to 0.76, which from y = 0.1 ends at 0.86, the underside of the top. z
        // = -0.62 is the cabinet's front face.
        bench.add(
            drawers(0.54f, {0.3f, 0.18f, 0.14f, 0.14f}, dustyBlue.shaded(0.7f)).move({x, 0.1f, -0.62f}));
    }
    bench.add(carton({0.45f, 0.32f, 0.4f}).rotate(0, 12, 0).move({0, 0, -0.35f}));

    // Clutter is modelled with the bench top as y = 0 and lifted at the end. The vice has to come
    // first, because the move that takes it to its end of the bench carries along whatever has
    // been added by then.
    Shape clutter = block({0.12f, 0.07f, 0.2f}, {}, signalBlue);
    for (float z : {-0.1f, 0.0f})
        clutter.add(block({0.16f, 0.09f, 0.06f}, {0, 0.06f, z}, signalBlue));
    clutter.add(rod({-0.09f, 0, -0.16f}, {0.09f, 0.1f, -0.16f}, 0.008f, {.sides = 5}).paint(kBrightSteel));
    clutter.move({-width / 2 + 0.25f, 0, -0.58f});
    clutter.add(block({0.42f, 0.17f, 0.2f}, {-0.35f, 0, -0.3f}, signalRed, 0.02f));
    clutter.add(oilCan(signalYellow).move({0.2f, 0, -0.2f}))
        .add(sprayCan(signalGreen).move({0.42f, 0, -0.3f}));
    clutter.add(helmet(signalOrange).rotate(0, 30, 0).move({width / 2 - 0.3f, 0, -0.35f}));
    return bench.add(clutter.move({0, kTop, 0}));
}

Shape hangingTools() {
    Shape tools;
    for (int i = 0; i < 8; ++i)
        tools.add(spanner(0.34f - 0.025f * i).move({-0.88f + 0.09f * i, 0.36f, 0}));
    // The thin shaft runs through the handle and shows below it. i % 4 restarts the lengths at i =
    // 4, where the colour changes too.
    for (int i = 0; i < 7; ++i) {
        const Vec3 top(-0.86f + 0.085f * i, -0.1f, 0);
        tools.add(rod(top, top - kUp * 0.11f, 0.017f, {.sides = 6}).paint(i < 4 ? signalRed : signalYellow));
        tools.add(rod(top, top - kUp * (0.32f - i % 4 * 0.03f), 0.005f, {.sides = 4}).paint(kBrightSteel));
    }
    for (int i = 0; i < 2; ++i) {
        const Vec3 head(0.0f + 0.19f * i, 0.33f, 0);
        tools.add(rod(head, head - kUp * 0.38f, 0.015f, {.sides = 6}).paint(plywood));
        tools.add(block({0.14f, 0.05f + 0.02f * i, 0.05f}, head, i ? signalOrange : steel));
    }
    for (int i = 0; i < 4; ++i)
        tools.add(block({0.17f, 0.1f, 0.12f}, {-0.05f + 0.2f * i, -0.42f, -0.05f},
                        i % 2 ? signalBlue : signalYellow));
    tools.add(sprocket(0.17f, 22, steel).move({0.53f, 0.22f, 0}));
    tools.add(sprocket(0.11f, 14, ochre).move({0.83f, 0.3f, 0}));
    tools.add(
        torus(0.12f, 0.018f, {.sides = 14}).rotate(90, 0, 0).move({0.8f, -0.08f, 0}).paint(signalOrange));
    return tools.move({0, 0, -0.04f});
}

Shape toolChest(Color color) {
    // Body, lid and upper box stack without gaps, at 0.11, 0.93 and 0.955. The drawers are moved
    // to the boxes' front faces, z = -0.52 and -0.42, so a box and its drawers change together.
    Shape chest = block({0.95f, 0.82f, 0.5f}, {0, 0.11f, -0.27f}, color.shaded(0.6f), 0.02f);
    chest.add(drawers(0.88f, {0.24f, 0.18f, 0.12f, 0.12f, 0.11f}, color).move({0, 0.14f, -0.52f}));
    chest.add(block({0.97f, 0.025f, 0.53f}, {0, 0.93f, -0.27f}, iron));
    chest.add(block({0.75f, 0.3f, 0.38f}, {0, 0.955f, -0.23f}, color.shaded(0.75f), 0.02f));
    chest.add(drawers(0.68f, {0.11f, 0.11f}, color).move({0, 0.975f, -0.42f}));
    // Kept apart from the chest so that mirror() doubles the castors alone.
    Shape castors;
    for (float z : {-0.45f, -0.09f})
        castors.add(cylinder(0.055f, 0.04f).rotate(0, 0, 90).move({0.39f, 0.055f, z}).paint(rubber));
    return chest.add(castors.mirror());
}

Shape shelves(float width, int seed) {
    Shape rack;
    for (float z : {-0.44f, -0.02f})
        rack.add(block({0.04f, 2.1f, 0.04f}, {width / 2, 0, z}, iron));
    // Done before the shelves are filled, or their contents would be mirrored too.
    rack.mirror();

    // A draw added, removed or reordered below changes the later ones, and so the look of existing
    // seeds.
    Random random(seed);
    for (float y : {0.12f, 0.62f, 1.1f, 1.55f, 2.0f}) {
        rack.add(block({width, 0.04f, 0.46f}, {0, y, -0.23f}, signalOrange.shaded(0.85f), 0.005f));
        // Moves on by the span of each thing. Narrow things need 0.2 and start with more than 0.25
        // left, wide ones need 0.38 and start with more than 0.42 left, so the slots stay within
        // the shelf.
        for (float x = -width / 2 + 0.06f; x < width / 2 - 0.25f;) {
            const Color color = random.pick(kLabelColors);
            const bool roomy = x < width / 2 - 0.42f;
            // Kinds 0 and 1 are wide, the rest narrow. The lowest shelf draws only wide ones while
            // there is room; near a shelf's end the range starts at 2.
            const int kind = random.integer(roomy ? 0 : 2, y < 0.5f && roomy ? 1 : 4);
            const float span = kind < 2 ? 0.38f : 0.2f;
            Shape thing = kind == 0   ? carton({0.34f, random.real(0.2f, 0.34f), 0.3f})
                          : kind == 1 ? helmet(color)
                          : kind == 2 ? oilCan(color)
                                      : tin(color);
            rack.add(thing.rotate(0, random.real(-15, 15), 0).move({x + span / 2, y + 0.04f, -0.28f}));
            x += span;
        }
    }
    return rack;
}

Shape lockers(int count, Color color) {
    Shape row;
    for (int i = 0; i < count; ++i) {
        // Centres the row: three lockers stand at -0.42, 0 and 0.42, two at -0.21 and 0.21. The
        // float divisor keeps the half step that an even count needs.
        const float x = 0.42f * (i - (count - 1) / 2.0f);
        row.add(block({0.41f, 1.85f, 0.45f}, {x, 0.05f, -0.23f}, color));
        for (float y : {1.55f, 1.61f, 1.67f})
            row.add(box({0.24f, 0.015f, 0.01f}).move({x, y, -0.456f}).paint(iron));
        row.add(box({0.02f, 0.14f, 0.03f}).move({x + 0.14f, 1.05f, -0.46f}).paint(kBrightSteel));
    }
    return row;
}

Shape rollerDoor(Vec2 size) {
    constexpr float kSlat = 0.2f;
    Shape door = block({0.12f, size.y, 0.14f}, {size.x / 2, 0, -0.07f}, signalYellow).mirror();
    // Stopping half a slat early keeps rounding in the repeated steps from adding one: at a height
    // of 2.4 the last slat starts at 2.2.
    for (float y = 0; y < size.y - kSlat / 2; y += kSlat)
        door.add(block({size.x, kSlat, 0.07f}, {0, y, -0.04f}, steel, 0.025f));
    return door.add(block({size.x + 0.2f, 0.3f, 0.3f}, {0, size.y, -0.15f}, iron, 0.05f));
}

Shape sofa(Color color) {
    // Only the half at +x is built. The base starts at x = 0 and meets its mirror image; the
    // cushions start at 0.005, which leaves a 1 cm seam.
    Shape half = block({0.2f, 0.55f, 0.8f}, {0.8f, 0.06f, -0.42f}, color.shaded(0.9f), 0.06f);
    half.add(block({0.72f, 0.22f, 0.76f}, {0.36f, 0.06f, -0.42f}, color.shaded(0.7f), 0.03f));
    half.add(block({0.7f, 0.16f, 0.66f}, {0.355f, 0.28f, -0.5f}, color, 0.05f));
    return half.add(block({0.7f, 0.48f, 0.22f}, {0.355f, 0.4f, -0.14f}, color, 0.07f)).mirror();
}

Shape windowFrame(Vec2 size) {
    Shape frame = box({size.x + 0.2f, 0.05f, 0.16f}).move({0, -size.y / 2 - 0.03f, -0.08f});
    for (int i = 0; i <= 4; ++i)
        frame.add(box({i % 2 ? 0.025f : 0.06f, size.y, 0.05f}).move({size.x * (i / 4.0f - 0.5f), 0, -0.03f}));
    // Starts at 1 because the sill closes the bottom. The bars are 4 mm shallower than the
    // uprights, so their faces don't coincide where they cross.
    for (int i = 1; i <= 3; ++i)
        frame.add(box({size.x + 0.06f, i < 3 ? 0.025f : 0.06f, 0.046f})
                      .move({0, size.y * (i / 3.0f - 0.5f), -0.03f}));
    return frame.paint(iron);
}

Shape tyreStack(int count) {
    Shape stack;
    // Tyres 0.17 wide are stacked 0.165 apart, so each sinks 5 mm into the one below and no gap
    // shows.
    for (int i = 0; i < count; ++i)
        stack.add(tyre().move({0.03f * std::sin(i * 2.4f), 0.085f + 0.165f * i, 0.03f * std::cos(i * 1.7f)}));
    return stack;
}

Shape tyreRack(int count) {
    const float half = count * 0.1f + 0.05f;
    Shape rack =
        tube({{-half, 0, 0}, {-half, 0, -0.52f}, {half, 0, -0.52f}, {half, 0, 0}}, 0.018f, {.sides = 6});
    rack.paint(signalOrange);
    // Turned by 88 degrees, a tyre stands with a slight lean. Its middle is 0.17 behind the front
    // rail and 0.29 above it, about 0.336 away, so with a radius of 0.335 it rests on the rail. It
    // dips 0.045 below y = 0, so the rack must be placed at least that high.
    for (int i = 0; i < count; ++i)
        rack.add(tyre().rotate(0, 0, 88).move({0.2f * (i - (count - 1) / 2.0f), 0.29f, -0.35f}));
    return rack;
}

Shape oilDrum(Color color) {
    Shape barrel = drum(0.28f, 0.86f, {}, color, 16).add(drum(0.283f, 0.27f, {0, 0.295f, 0}, trim, 16));
    for (float y : {0.015f, 0.29f, 0.57f, 0.86f})
        barrel.add(torus(0.28f, 0.014f, {.sides = 16}, 4).move({0, y, 0}).paint(color.shaded(0.8f)));
    return barrel.add(drum(0.03f, 0.02f, {0.15f, 0.86f, 0}, steel, 6));
}

Shape stool() {
    Shape seat = drum(0.18f, 0.07f, {0, 0.58f, 0}, signalRed, 14);
    for (int leg = 0; leg < 4; ++leg)
        seat.add(rod({0.12f, 0.58f, 0}, {0.22f, 0, 0}, 0.014f, {.sides = 6})
                     .rotate(0, 45 + 90.0f * leg, 0)
                     .paint(steel));
    // At y = 0.2 the legs have spread to about 0.186 from the middle, so the ring passes through
    // them. It depends on their slope.
    return seat.add(torus(0.185f, 0.01f, {}, 4).move({0, 0.2f, 0}).paint(steel));
}

// The sleeve follows the cone's slope: at y = 0.26 and 0.38 the cone's radius is 0.079 and 0.055,
// and the sleeve is 4 mm wider at both.
Shape trafficCone() {
    return block({0.34f, 0.03f, 0.34f}, {}, rubber)
        .add(cone(0.125f, 0.025f, 0.5f).move({0, 0.28f, 0}).paint(signalOrange))
        .add(cone(0.083f, 0.059f, 0.12f).move({0, 0.32f, 0}).paint(trim));
}

Shape extinguisher() {
    return lathe({{0, 0}, {0.075f, 0}, {0.075f, 0.36f}, {0.05f, 0.42f}, {0, 0.44f}})
        .paint(signalRed)
        .add(drum(0.077f, 0.12f, {0, 0.16f, 0}, trim, 12))
        .add(block({0.12f, 0.07f, 0.03f}, {0.02f, 0.43f, 0}, iron));
}

Shape pottedPlant() {
    Shape plant = cone(0.15f, 0.21f, 0.45f).move({0, 0.225f, 0}).paint(trim);
    // Later leaves are taller and more upright, from 0.55 high to 1.225. Steps of 137.5 degrees,
    // the golden angle, keep them from lining up.
    for (int i = 0; i < 16; ++i) {
        const float height = 0.55f + 0.045f * i, lean = 0.5f - 0.026f * i;
        const Path stem = spline({{0, 0, 0}, {lean * 0.3f, height * 0.6f, 0}, {lean, height, 0}}, 2);
        plant.add(taperedTube(stem, {0.012f, 0.06f, 0.004f}, {.sides = 4})
                      .paint(spruce, birchLeaf, 0.1f, 1.2f)
                      .rotate(0, 137.5f * i, 0)
                      .move({0, 0.42f, 0}));
    }
    return plant;
}

Shape sprayCan(Color color) {
    return lathe({{0, 0}, {0.033f, 0}, {0.033f, 0.17f}, {0.018f, 0.195f}, {0, 0.2f}})
        .paint(kBrightSteel)
        .add(drum(0.034f, 0.14f, {0, 0.015f, 0}, color, 12))
        .add(drum(0.009f, 0.025f, {0, 0.195f, 0}, trim, 6));
}

// The cord starts inside the shade, whose top is at 0.26, so drop has to be more than that for it
// to show.
Shape pendantLamp(float drop, Color color) {
    return lathe({{0.24f, 0}, {0.2f, 0.09f}, {0.07f, 0.17f}, {0.05f, 0.26f}, {0, 0.26f}}, {.sides = 16})
        .paint(color)
        .add(rod({0, 0.2f, 0}, {0, drop, 0}, 0.008f, {.sides = 4}).paint(rubber));
}

Shape floorRing(float innerRadius, float outerRadius) {
    // Keeps rings of vertices at most 0.25 apart: radii 0 and 1.1 give 5 steps of 0.22. The outer
    // radius must be the larger, as steps is also a divisor.
    const int steps = int(std::ceil((outerRadius - innerRadius) / 0.25f));
    Outline profile;
    for (int i = 0; i <= steps; ++i)
        profile.push_back({lerp(outerRadius, innerRadius, float(i) / steps), 0});
    return lathe(profile, {.sides = 48});
}

} // namespace kickstand::furniture
