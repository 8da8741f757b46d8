/*
 * Models cranes, ships, container stacks and other harbour objects from simple shapes. Containers
 * are the common part: containerStack piles them up, cargoShip loads whole stacks on its deck and
 * quayCrane hangs one from its boom. Random details come from generators with seeds set here, so
 * the same arguments give the same prop. Where a distant shape is set, it is copied from the body
 * once that is complete, which leaves out ribs, lights and lettering.
 */
#include "content/worlds/tracks/props/port.h"

#include "content/worlds/kit/props/building_parts.h"
#include "platform/core/random.h"

namespace kickstand {
namespace {

// containerStack picks from these at random, but quayCrane takes entry 3 by its index, so a new
// order would recolour its load.
constexpr Color kContainerPaints[] = {Color::hex(0xd9482f), Color::hex(0x2f7fd0), Color::hex(0xf0a22a),
                                      Color::hex(0x22a392), Color::hex(0xe4e0d6), Color::hex(0xa83a52)};
constexpr Color kWarningLight = Color::hex(0xff4438);

/// The corrugations of one long side, and the bars of one pair of doors.
Shape containerRibs(Color paint, bool withSide) {
    const auto [length, height, depth] = std::array{kContainerSize.x, kContainerSize.y, kContainerSize.z};
    Shape ribs;
    // mirror runs before the corrugations are added: the door bars appear at both ends, the
    // corrugations on one long side. Panels stand 2 cm off the box, so they do not share a plane
    // with it.
    for (float z : baysOf(depth, 0.6f))
        ribs.add(panel({z, height / 2, -length / 2 - 0.02f}, {0.07f, height - 0.3f}, paint.shaded(0.6f))
                     .rotate(0, 90, 0));
    ribs.mirror();
    if (withSide)
        for (float x : baysOf(length - 0.4f, 0.9f))
            ribs.add(panel({x, height / 2, -depth / 2 - 0.02f}, {0.3f, height - 0.4f}, paint.shaded(0.76f)));
    return ribs;
}

// Shaded from 0.8 at the floor to full colour at the roof. Painting comes before the move, so each
// box in a stack has its own gradient.
Shape containerBox(Vec3 base, Color paint) {
    return standingBox(kContainerSize, {}, paint)
        .paint(paint.shaded(0.8f), paint, 0, kContainerSize.y)
        .move(base);
}

Shape girder(Vec3 from, Vec3 to, float width, Color color) {
    return post(from, to, width, width, color).flatten();
}

Shape hullOf(Color color) {
    constexpr float kDeck = 8;
    // Four corners, from the bottom of one side over the deck to the bottom of the other. The
    // bottom is 1 m below the waterline and 0.8 of the deck's width; rake pushes the deck edge
    // along x to slant bow and stern.
    const auto rib = [](float x, float beam, float rake) {
        return Path{
            {x, -1, -beam * 0.8f}, {x + rake, kDeck, -beam}, {x + rake, kDeck, beam}, {x, -1, beam * 0.8f}};
    };
    // Cuts a strip out of the hull between two shares of its height, which runs from -1 to 8. The
    // share 0.35 is at -1 + 9 * 0.35 = 2.15 m, where the red ends. Neighbouring strips use the
    // same share, so they meet without a gap.
    const auto band = [&](float from, float to, Color paint) {
        std::vector<Path> ribs{rib(-57, 7, -3), rib(-46, 10, 0), rib(32, 10, 0), rib(46, 6.5f, 3),
                               rib(54, 0.2f, 7)};
        // The new points are all worked out from the old ones before the assignment replaces them.
        for (Path& points : ribs)
            points = {lerp(points[0], points[1], from), lerp(points[0], points[1], to),
                      lerp(points[3], points[2], to), lerp(points[3], points[2], from)};
        return loft(ribs).paint(paint);
    };
    return band(0, 0.35f, palette::barnRed).add(band(0.35f, 0.92f, color)).add(band(0.92f, 1, palette::trim));
}

Prop deckhouse() {
    constexpr Vec3 kSize{11, 13, 16};
    Prop house{.body = standingBox(kSize, {}, palette::trim)};
    house.body.add(box({8, 2.8f, 21}).move({1, kSize.y + 1.4f, 0}).paint(palette::trim))
        .add(standingBox({4, 17, 5}, {-7.5f, 0, 0}, palette::signalOrange))
        .add(girder({1, 15, 0}, {1, 22, 0}, 0.35f, palette::trim));
    // A seed of its own, so the pattern of lit windows is the same on all ships.
    Random random(3);
    dressWalls(house, kSize, [&](Prop& wall, float width, int) {
        // Four rows of windows, at 2.5, 5.3, 8.1 and 10.9 m; the next would be above the 13 m
        // wall.
        for (float y = 2.5f; y < kSize.y; y += 2.8f)
            for (float x : baysOf(width - 1, 2))
                wall.glow.add(panel({x, y, -0.05f}, Vec2(0.9f),
                                    random.chance(0.65f) ? palette::lamplight : palette::glass));
    });
    // 0.1 m larger than the bridge in length and width, so the strip shows as a band of light all
    // round it.
    house.glow.add(standingBox({8.1f, 1, 21.1f}, {1, kSize.y + 1.2f, 0}, Color::hex(0x9fe8ff)))
        .add(box(Vec3(0.6f)).move({1, 22, 0}).paint(kWarningLight));
    return house;
}

} // namespace

// The variant seeds the generator, so the order of the draws below is part of a stack's look: an
// extra draw would change the existing variants.
Prop containerStack(int rows, int tiers, int variant) {
    constexpr float kPitch = kContainerSize.z + 0.15f;
    Random random(1100 + variant);
    Prop stack{.footprint = {kContainerSize.x + 1, kPitch * float(rows) + 1}};
    for (int row = 0; row < rows; ++row) {
        // Centres the rows on the origin: three rows lie at -kPitch, 0 and kPitch.
        const float z = kPitch * (float(row) - float(rows - 1) / 2);
        const int height = random.integer(glm::max(1, tiers - 1), tiers + 1);
        for (int tier = 0; tier < height; ++tier) {
            const Vec3 base{random.real(-0.2f, 0.2f), kContainerSize.y * float(tier), z};
            const Color paint = random.pick(kContainerPaints);
            stack.body.add(containerBox(base, paint));
            // Only the outer rows get corrugations, as the inner ones face their neighbours. The
            // ribs are made for the -z side, so rows after the first are turned round.
            stack.fine.add(containerRibs(paint, row == 0 || row == rows - 1)
                               .rotate(0, row == 0 ? 0 : 180, 0)
                               .move(base));
        }
    }
    stack.distant = stack.body;
    // The block is as high as the lowest row can be, one tier under the nominal number but at
    // least one.
    return stack.block(
        {kContainerSize.x, kContainerSize.y * float(glm::max(1, tiers - 1)), kPitch * float(rows)});
}

// The legs stand at half the span along z, and the boom reaches 32 m beyond the legs on the -z
// side. Only the half at +x is built by hand; mirror supplies the other, turning the boom at x =
// 1.5 into two parallel beams.
Prop quayCrane(float span, Color color) {
    constexpr float kLegX = 7, kPortal = 13, kBoom = 26, kPeak = 40;
    const float half = span / 2;
    const Vec3 peak{0, kPeak, -half}, tip{1.5f, kBoom + 1, -half - 32}, tail{1.5f, kBoom + 1, half + 10};
    Prop crane;
    Shape& frame = crane.body;
    for (float z : {-half, half}) {
        frame.add(girder({kLegX, 0, z}, {kLegX, kBoom, z}, 1.3f, color))
            .add(standingBox({4.5f, 1.5f, 1.6f}, {kLegX, 0, z}, palette::signalYellow));
        for (float y : {kPortal, kBoom})
            frame.add(girder({0, y, z}, {kLegX, y, z}, 1.2f, color));
        frame.add(girder({kLegX, kPortal, z}, {kLegX, kBoom, 0}, 0.7f, color));
        // Just the lowest 8 m of the legs are solid, which leaves the way between them open.
        crane.solid.add(standingBox({4.5f, 8, 1.6f}, {kLegX, 0, z}, color).mirror());
    }
    for (float y : {kPortal, kBoom})
        frame.add(girder({kLegX, y, -half}, {kLegX, y, half}, 1.4f, color));
    frame.add(girder(tail, tip, 1.5f, palette::trim)).add(girder({kLegX, kBoom, -half}, peak, 0.8f, color));
    for (Vec3 anchor : {tail, tip, lerp(tip, tail, 0.22f)})
        frame.add(girder(peak, anchor, 0.25f, palette::trim));
    const Vec3 hook{0, 19, -half - 14};
    frame.add(girder(hook + Vec3(4, kContainerSize.y, 0), {1.5f, kBoom, hook.z}, 0.12f, palette::iron))
        .mirror();
    // Added after mirror, since the machine house and the hanging container sit on the middle line
    // and would otherwise be doubled.
    frame.add(box({7, 4, 9}).move({0, kBoom + 3.5f, half + 3}).paint(palette::trim))
        .add(box(kContainerSize).move(hook + kUp * kContainerSize.y / 2.0f).paint(kContainerPaints[3]));
    crane.distant = frame;

    for (Vec3 light : {peak, tip})
        crane.glow.add(box(Vec3(0.8f)).move(light + kUp).paint(kWarningLight));
    for (float z : baysOf(span, 6))
        crane.glow.add(
            box({1.6f, 0.35f, 1.2f}).move({kLegX, kPortal - 0.85f, z}).paint(palette::lamplight).mirror());
    return crane;
}

Prop cargoShip(std::string_view name, Color hull) {
    // Has to match kDeck in hullOf, or the load would float above the deck or sink into it.
    constexpr float kDeck = 8;
    Prop ship{.body = hullOf(hull)};
    ship.add(deckhouse(), {-44, kDeck, 0});
    // Six bays, from x = -29 to x = 35, 12.8 m apart. Only the body of a stack is taken, without
    // its ribs or block. Seeds from 40 upwards differ from the variants 0 to 8 that the yard uses.
    for (int bay = 0; bay < 6; ++bay)
        ship.body.add(
            containerStack(6, 2 + bay % 3, 40 + bay).body.move({-29 + 12.8f * float(bay), kDeck, 0}));
    ship.distant = ship.body;
    // The angle is 0 degrees for the side at -z and 180 for the other, so the name faces outwards
    // on both.
    for (float side : {-1.0f, 1.0f})
        ship.inscriptions.push_back({std::string(name),
                                     {{-8, 5, 10 * side}, euler(0, 90 + 90 * side, 0)},
                                     {24, 3.6f},
                                     palette::trim});
    return ship;
}

Prop yardLamp() {
    const Shape mast = post({}, kUp * (kYardLampHead.y - 0.4f), 0.3f, 0.16f, palette::iron);
    // Body and solid both start as the mast. The arm is added to the body alone, so it is not
    // solid.
    Prop lamp{.body = mast, .solid = mast, .footprint = Vec2(1)};
    lamp.body.add(
        post(kUp * (kYardLampHead.y - 0.5f), kYardLampHead + 0.2f * kUp, 0.16f, 0.12f, palette::iron));
    lamp.glow = box({0.8f, 0.25f, 1.5f}).move(kYardLampHead).paint(Color::hex(0xfff2cf));
    return lamp;
}

Prop lighthouse() {
    constexpr int kBands = 5;
    constexpr float kGallery = 15;
    // Radius and height at the foot of a band. Band 1 starts 3 m up with a radius of 2.4 - 0.9 / 5
    // = 2.22 m.
    const auto wallAt = [](int band) {
        return Vec2(lerp(2.4f, 1.5f, float(band) / kBands), kGallery * float(band) / kBands);
    };
    Prop tower{.glow =
                   cylinder(1.1f, 2, {.sides = 8}).move(kUp * (kGallery + 1.4f)).paint(Color::hex(0xfff2cf))};
    for (int band = 0; band < kBands; ++band)
        tower.body.add(
            lathe({wallAt(band), wallAt(band + 1)}).paint(band % 2 ? palette::signalRed : palette::trim));
    // The parts stack without gaps: the gallery from 15 to 15.4 m, the lantern up to 17.4 and the
    // roof up to 19.
    tower.body.add(cylinder(2.2f, 0.4f).move(kUp * (kGallery + 0.2f)).paint(palette::iron))
        .add(cone(1.6f, 0, 1.6f).move(kUp * (kGallery + 3.2f)).paint(palette::signalRed));
    tower.distant = tower.body;
    return tower.block({4, kGallery, 4});
}

Prop oilTank() {
    constexpr Facets kRound{.sides = 16};
    Prop tank{.body = lathe({{9, 0}, {9, 9}}, kRound).paint(palette::trim), .footprint = Vec2(20)};
    tank.body.add(lathe({{9, 9}, {9, 10.5f}}, kRound).paint(palette::signalOrange))
        .add(lathe({{9, 10.5f}, {9, 12}, {0, 13.5f}}, kRound).paint(palette::trim));
    // The whole shell is solid here, in place of a block, so a rider meets the round wall and not
    // a square one.
    tank.distant = tank.solid = tank.body;
    return tank;
}

Prop bollard() {
    return {.body = lathe({{0.25f, 0}, {0.22f, 0.45f}, {0.4f, 0.6f}, {0, 0.75f}}, {.sides = 6})
                        .paint(palette::signalYellow)};
}

} // namespace kickstand
