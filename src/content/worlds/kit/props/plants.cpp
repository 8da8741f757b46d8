#include "content/worlds/kit/props/plants.h"

#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/terrain.h"

namespace kickstand {
namespace {

// Degrees start at +z and turn towards +x: around(90, 2, 1) is about (2, 1, 0).
Vec3 around(float degrees, float radius, float y) {
    return {radius * std::sin(radians(degrees)), y, radius * std::cos(radians(degrees))};
}

/// A faceted lump of twenty uneven faces, lighter on top.
Shape lump(Random& random, Vec3 centre, Vec3 radii, Color color) {
    // The zigzag rim repeats after two corners of 36 degrees, so a turn of up to 72 covers every
    // way it can face.
    const float turn = random.real(0, 72);
    Path rim;
    // Corners lie close to the unit sphere, as 0.92² + 0.42² is about 1.02; the random factor then
    // pushes them in or out by up to 12 percent.
    for (int corner = 0; corner < 10; ++corner)
        rim.push_back(around(turn + 36 * float(corner), 0.92f, corner % 2 ? -0.42f : 0.42f) *
                      random.real(0.88f, 1.12f));
    Shape shape;
    // Four triangles a step: one to the top, two round the waist, one to the flatter bottom. The
    // remainders close the ring: at i = 8 the next corners are 0 and 1.
    for (int i = 0; i < 10; i += 2) {
        const Vec3 high = rim[i], low = rim[i + 1], nextHigh = rim[(i + 2) % 10], nextLow = rim[(i + 3) % 10];
        shape.add(triangle(kUp, high, nextHigh)).add(triangle(high, low, nextHigh));
        shape.add(triangle(nextHigh, low, nextLow)).add(triangle(-kUp * 0.85f, nextLow, low));
    }
    // Paint comes first because its range of -1 to 1 fits the unit lump, and the move comes last
    // so that scaling leaves the centre alone.
    return shape.paint(color.shaded(0.8f), color.shaded(1.12f), -1, 1).scale(radii).move(centre);
}

/// A smooth spindle of eight faces that stands in for a crown.
Shape spindle(float bottom, float top, float radius, Color color) {
    // The widest point sits 45 percent of the way up: between 2 and 12 that is y = 6.5.
    return lathe({{0, bottom}, {radius, lerp(bottom, top, 0.45f)}, {0, top}}, {.sides = 4, .crease = 180})
        .paint(color.shaded(0.8f), color.shaded(1.1f), bottom, top);
}

// The foot starts half a metre underground, which hides it on a slope. The solid is an upright
// post up to y = 3, even where the tree leans.
Prop trunk(Vec3 top, float width, Color low, Color high) {
    Prop tree{.softShadow = true, .footprint = Vec2(2)};
    tree.body = post({0, -0.5f, 0}, top, width, width * 0.5f, low).paint(low, high, 0, top.y);
    tree.solid = post({0, -0.5f, 0}, {0, 3, 0}, width, width, low);
    tree.shadowCasters.push_back(cornersOf(post({}, top * 0.6f, width, width * 0.7f, low)));
    return tree;
}

// Needs a tree from trunk(), whose caster it keeps. The lumps share one further caster, thinned to
// every fifth vertex.
void addCrown(Prop& tree, const std::vector<Shape>& lumps) {
    Path caster;
    for (const Shape& shape : lumps) {
        tree.body.add(shape);
        for (std::size_t i = 0; i < shape.vertices.size(); i += 5)
            caster.push_back(shape.vertices[i].position);
    }
    tree.shadowCasters.push_back(caster);
}

/// Thin upright blades, seen from every side.
Shape blades(Random& random, int count, float spread, float height, float width, Color low, Color high) {
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const Vec3 foot = around(random.real(0, 360), random.real(0.1f, spread), 0);
        const Vec3 tip = foot * 1.2f + kUp * height * random.real(0.7f, 1.1f);
        const Vec3 side = around(random.real(0, 360), width / 2, 0), waist = lerp(foot, tip, 0.55f);
        // A diamond whose waist is at 0.55 of the tip's height, just where the paint reaches the
        // upper colour.
        shape.add(quad(foot, waist - side, tip, waist + side).paint(low, high, tip.y * 0.25f, tip.y * 0.55f));
    }
    // Runs after the blades are doubled, so front and back get the same upward normal and are lit
    // alike.
    for (Vertex& vertex : shape.twoSided().vertices)
        vertex.normal = kUp;
    return shape;
}

} // namespace

Prop birch(int variant) {
    Random random(100 + variant);
    const Vec3 top = around(random.real(0, 360), 0.5f, random.real(7, 8.5f));
    const Color leaf =
        lerp(palette::birchLeaf, variant % 2 ? palette::dryGrass : palette::grass, random.real(0, 0.5f));
    Prop tree = trunk(top, 0.32f, palette::birchBark, palette::birchBark);
    for (float y = 0.4f; y < 3.6f; y += random.real(0.6f, 1)) {
        // Repeats the trunk's own taper from y = -0.5 to its top, so the scar fits. With the top
        // at 7.5 and y = 1.5 the share is 0.25 and the width 0.28.
        const float width = lerp(0.32f, 0.16f, (y + 0.5f) / (top.y + 0.5f));
        const Shape scar =
            panel({random.real(-0.04f, 0.04f), 0, -width / 2 - 0.01f}, {width * 0.7f, 0.09f}, palette::iron);
        // Turn the scar while the trunk's axis is still at the origin, then move it out along the
        // leaning trunk; the other way round it would swing off the bark.
        for (float turn : {90 * float(random.integer(0, 2)), 90 * float(random.integer(2, 4))})
            tree.fine.add(Shape(scar)
                              .rotate(0, turn, 0)
                              .move(lerp(Vec3(0, -0.5f, 0), top, (y + 0.5f) / (top.y + 0.5f))));
    }
    // The two lower lumps stand 170 degrees apart, which balances the crown about the trunk.
    const float side = random.real(0, 360);
    addCrown(tree,
             {lump(random, top + kUp * 0.3f, {1.8f, 2.5f, 1.8f}, leaf.shaded(1.05f)),
              lump(random, around(side, 1.1f, top.y - 1.8f), {1.8f, 2.1f, 1.8f}, leaf),
              lump(random, around(side + 170, 1, top.y - 2.6f), {1.6f, 1.9f, 1.6f}, leaf.shaded(0.94f))});
    tree.distant = spindle(2, top.y + 3.2f, 3, leaf);
    return tree;
}

Prop spruce(int variant) {
    constexpr int kTiers = 4, kSides = 6;
    Random random(200 + variant);
    const float height = random.real(11, 13.5f), radius = random.real(2.5f, 3);
    const Color needles = lerp(palette::spruce, palette::moss, random.real(0, 0.6f));
    Prop tree = trunk({0, 2.5f, 0}, 0.45f, palette::bark, palette::bark);
    for (int tier = kTiers - 1; tier >= 0; --tier) {
        const float share = float(tier) / kTiers;
        // Tiers overlap. For a height of 12 the lowest spans 1.4 to 6 and the next starts at 3.8;
        // the highest has a share of 0.75 and ends at about 12.
        const float bottom = lerp(1.4f, height * 0.92f, share),
                    top = lerp(height * 0.5f, height * 1.17f, share);
        Path hem;
        // Half a step of turn per tier sets the corners of one hem between those of the tier
        // below.
        for (int side = 0; side < kSides; ++side)
            hem.push_back(around(360.0f / kSides * (float(side) + float(tier) / 2),
                                 radius * (1 - 0.8f * share) * random.real(0.9f, 1.1f),
                                 bottom + random.real(-0.3f, 0.3f)));
        // The tip of a lower tier is dark because the next hem hangs over it; the topmost tip is
        // in the open and stays light.
        for (int side = 0; side < kSides; ++side)
            tree.body.add(triangle(kUp * top, hem[side], hem[(side + 1) % kSides])
                              .paint(needles.shaded(1.15f), needles.shaded(tier == kTiers - 1 ? 1.1f : 0.55f),
                                     bottom, top));
    }
    tree.distant = lathe({{radius * 1.15f, 0.5f}, {0, height}}, {.sides = 4, .crease = 180}).paint(needles);
    // Replaces the trunk's caster with the whole cone and widens the footprint, but the solid is
    // still the trunk's thin post, so the branches stop nobody.
    tree.shadowCasters = {cornersOf(tree.distant)};
    tree.footprint = Vec2(4);
    return tree;
}

Prop pine(int variant) {
    Random random(300 + variant);
    const Vec3 top = around(random.real(0, 360), 0.6f, random.real(10.5f, 12.5f));
    const Color needles = lerp(palette::spruce, palette::hedge, 0.55f);
    Prop tree = trunk(top, 0.44f, palette::bark, palette::pineBark.shaded(1.2f));
    addCrown(tree, {lump(random, top, {2.2f, 1.6f, 2.2f}, needles),
                    lump(random, around(random.real(0, 360), 1.3f, top.y - 2.1f), {2.4f, 1.3f, 2.4f},
                         needles.shaded(0.92f))});
    // The spindle covers just the crown, so the long bare trunk has to be added or the crown would
    // float from afar.
    tree.distant = spindle(top.y - 4, top.y + 2, 3, needles).add(post({}, top, 0.5f, 0.3f, palette::bark));
    return tree;
}

Prop linden(int variant) {
    Random random(400 + variant);
    const Color leaf = lerp(palette::hedge, palette::birchLeaf, random.real(0.2f, 0.7f));
    const float side = random.real(0, 360);
    Prop tree = trunk({0, 4.5f, 0}, 0.36f, palette::bark, palette::bark);
    addCrown(tree, {lump(random, {0, 5.3f, 0}, {2.2f, 2.1f, 2.2f}, leaf),
                    lump(random, around(side, 1.3f, 4.2f), Vec3(1.5f), leaf.shaded(0.93f)),
                    lump(random, around(side + 160, 1.3f, 4.4f), Vec3(1.4f), leaf.shaded(1.06f))});
    tree.distant = spindle(1.5f, 7.8f, 3, leaf);
    return tree;
}

Prop rock(int variant) {
    Random random(500 + variant);
    // Even the flattest stone reaches 0.25 - 0.85 * 0.7, about -0.35, so its underside is buried
    // in level ground.
    const Shape stone = lump(random, {0, 0.25f, 0}, {random.real(1, 1.5f), random.real(0.7f, 1), 1},
                             palette::granite.shaded(random.real(0.95f, 1.2f)));
    return {.body = stone, .solid = stone, .footprint = Vec2(2)};
}

Prop bush(int variant, Color color) {
    Random random(600 + variant);
    return {.body = lump(random, {0, 0.6f, 0}, {random.real(1, 1.4f), random.real(0.8f, 1.1f), 1},
                         color.shaded(random.real(0.95f, 1.15f))),
            .footprint = Vec2(1)};
}

Prop flowers(int variant, Color color) {
    Random random(700 + variant);
    Shape clump = blades(random, 6, 0.55f, 0.8f, 0.12f, palette::birchLeaf, color);
    return {.fine = clump.add(blades(random, 4, 0.5f, 0.45f, 0.3f, palette::hedge, palette::birchLeaf))};
}

Prop reeds(int variant) {
    Random random(800 + variant);
    return {.fine = blades(random, 9, 1.4f, 1.7f, 0.1f, palette::moss, palette::dryGrass.shaded(1.15f))};
}

// The variant is the running size of the list, so a kind named twice gets fresh shapes: {spruce,
// birch, spruce} with two of each makes spruces 0, 1, 4 and 5. Makers that take a colour as well
// need a lambda to fit the pointer type.
std::vector<Prop> variantsOf(std::initializer_list<Prop (*)(int)> kinds, int each) {
    std::vector<Prop> props;
    for (const auto kind : kinds)
        for (int i = 0; i < each; ++i)
            props.push_back(kind(int(props.size())));
    return props;
}

// Spacing must be above zero, or the loops would not advance. The area's y and height run along
// the map's z.
void plantWoods(Scenery& scenery, const Terrain& terrain, const Woods& woods) {
    Random& random = scenery.random();
    for (float z = 0; z < woods.area.height; z += woods.spacing)
        for (float x = 0; x < woods.area.width; x += woods.spacing) {
            // The jitter stops at 0.85 of a cell, so plants of neighbouring cells keep at least
            // 0.15 of the spacing apart: 1.8 m at 12.
            const Vec2 place{woods.area.x + x + random.real(0, 0.85f) * woods.spacing,
                             woods.area.y + z + random.real(0, 0.85f) * woods.spacing};
            // The terrain is asked just for cells that pass the draw. `density` must hold a
            // function, as calling an empty one throws.
            if (!random.chance(woods.density(place)) || !terrain.isDry(place))
                continue;
            const Prop& plant = random.pick(woods.plants);
            const float yaw = random.real(0, 360);
            // A place that is turned down stays bare; there is no second try.
            scenery.tryPlace(plant, terrain.at(place), yaw, random.real(0.75f, 1.25f));
        }
}

} // namespace kickstand
