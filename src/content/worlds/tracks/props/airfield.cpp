/*
 * Models aircraft, buildings and markers for an airfield out of simple shapes, returning them as
 * props. The helpers at the top make single aircraft parts, which lightAircraft and airliner
 * combine. Both build the right-hand half first, mirror it, and then add what lies on the middle
 * line, so that order matters. Props with a distant shape mostly copy it from the body, which must
 * be complete by then. Solid parts are kept simpler than what is seen, or left out.
 */
#include "content/worlds/tracks/props/airfield.h"

#include "content/worlds/kit/props/building_parts.h"

namespace kickstand {
namespace {

/// A cross-section of a fuselage or an engine.
struct Former {
    // The position along the aircraft, the height of the section's centre, and half its width.
    float z, y, radius;
};

// Joins the sections in the order given, so the formers must run from one end to the other.
// Sections are a tenth taller than wide. flatten comes before paintBy, which reads the normals:
// faces that look downwards get the livery and the rest the trim.
Shape fuselage(std::initializer_list<Former> formers, Color livery) {
    std::vector<Path> sections;
    for (const Former& former : formers)
        sections.push_back(
            placed(ellipse({former.radius, former.radius * 1.1f}, 10), {{0, former.y, former.z}}));
    return loft(sections).flatten().paintBy(
        [&](const Vertex& vertex) { return vertex.normal.y < -0.2f ? livery : palette::trim; });
}

/// The right-hand half, from the middle of its root to the middle of its tip.
Shape wing(Vec3 root, float rootChord, Vec3 tip, float tipChord, Color tipColor) {
    const auto section = [&](float share) {
        // Half the chord by a fourteenth of it, so the wing is a seventh as thick as it is deep.
        // The turn of 90 degrees makes the section face along the span.
        const float chord = lerp(rootChord, tipChord, share);
        return placed(ellipse({chord / 2, chord / 14}, 6), {lerp(root, tip, share), euler(0, 90, 0)});
    };
    // Both lofts use section(0.8f), so the coloured tip meets the wing exactly. On a half-wing 5.5
    // m long the tip colour starts at 4.4 m.
    return loft({section(0), section(0.8f)})
        .paint(palette::trim)
        .add(loft({section(0.8f), section(1)}).paint(tipColor));
}

/// From a side view, as (z, y).
Shape fin(const Outline& side, float thickness, Color color) {
    // The turn lays the outline's first coordinate along z, leaving the thickness across the
    // aircraft.
    return extrude(side, thickness).rotate(0, -90, 0).paint(color);
}

Shape propeller(Vec3 hub, float radius) {
    Shape blades;
    // Three blades, 120 degrees apart. They are turned about the origin and moved to the hub
    // afterwards; the other way round they would swing away from it.
    for (float turn : {20.0f, 140.0f, 260.0f})
        blades.add(post({}, kUp * radius, radius * 0.14f, radius * 0.07f, palette::iron).rotate(0, 0, turn));
    return blades.move(hub);
}

Shape undercarriage(Vec3 top, Vec3 hub) {
    // The hub's height doubles as the wheel's radius, so the tyre just touches y = 0. A hub at
    // 0.28 gets a wheel 0.56 m across.
    return post(hub, top, hub.y / 3, hub.y / 3, palette::steel)
        .add(cylinder(hub.y, hub.y * 0.7f, {.sides = 8}).rotate(0, 0, 90).move(hub).paint(palette::rubber));
}

} // namespace

Prop lightAircraft(Color livery) {
    Prop plane{.footprint = {12, 9}};
    // Kept apart from the body because the shadow is taken from the wings alone.
    const Shape wings = wing({0, 2.2f, -0.9f}, 1.7f, {5.5f, 2.35f, -0.9f}, 1.3f, livery).mirror();
    plane.body = wing({0, 1.65f, 3.7f}, 1.1f, {1.8f, 1.65f, 3.85f}, 0.7f, livery);
    // Strut, main wheel and tailplane are doubled by mirror. The nose wheel, cabin, fin and
    // propeller follow it, as they sit on the middle line and need no copy.
    plane.body.add(post({0.5f, 1, -0.9f}, {2.8f, 2.25f, -0.9f}, 0.07f, 0.07f, palette::trim))
        .add(undercarriage({0.4f, 0.9f, -0.6f}, {1.15f, 0.28f, -0.5f}))
        .mirror()
        .add(undercarriage({0, 1, -2.6f}, {0, 0.25f, -2.7f}))
        .add(fuselage({{-3.6f, 1.3f, 0.08f},
                       {-3.2f, 1.3f, 0.42f},
                       {-1.8f, 1.3f, 0.6f},
                       {0.3f, 1.35f, 0.6f},
                       {4.2f, 1.6f, 0.12f}},
                      livery))
        .add(fin({{-2.2f, 1.6f}, {0.9f, 1.6f}, {-0.1f, 2.15f}, {-1.5f, 2.15f}}, 1.05f, palette::glass))
        .add(fin({{2.7f, 1.6f}, {4.2f, 1.6f}, {4.6f, 3.1f}, {3.9f, 3.1f}}, 0.1f, livery))
        .add(propeller({0, 1.3f, -3.45f}, 0.95f))
        .add(wings);
    plane.shadowCasters.push_back(cornersOf(wings));
    // As wide as the fuselage, twice 0.6 m, and 1.9 m high, so the block stays below the wings at
    // 2.2 m.
    return plane.block({1.2f, 1.9f, 7});
}

Prop airliner(Color livery) {
    Prop plane{.footprint = {30, 28}};
    const Shape wings = wing({0, 4.2f, -1}, 3.6f, {14, 4.7f, -0.6f}, 1.7f, livery).mirror();
    plane.body = wing({0, 9, 13}, 2.2f, {4.2f, 9, 13.4f}, 1.3f, livery);
    // The engine is shaped on the middle line and then moved out to x = 4.4, where the propeller's
    // hub already is.
    plane.body
        .add(fuselage({{-5, 3.8f, 0.1f}, {-4.2f, 3.8f, 0.62f}, {-1, 3.7f, 0.7f}, {1.6f, 4, 0.2f}}, livery)
                 .move({4.4f, 0, 0}))
        .add(propeller({4.4f, 3.8f, -4.6f}, 2))
        .add(undercarriage({1.1f, 1.8f, 0.5f}, {2, 0.55f, 0.5f}));
    // The windows are laid out along x at a depth of 1.5 m, the cabin's radius, then turned to
    // face sideways and shifted 1 m along z. mirror, further down, gives the other side its row.
    for (float z : baysOf(14, 1))
        plane.body.add(
            panel({z, 3.1f, -1.5f}, {0.4f, 0.5f}, palette::glass).rotate(0, -90, 0).move({0, 0, -1}));
    plane.body.mirror()
        .add(undercarriage({0, 1.8f, -9.5f}, {0, 0.45f, -9.5f}))
        .add(fuselage({{-13, 2.2f, 0.1f},
                       {-12.2f, 2.3f, 0.7f},
                       {-10.6f, 2.55f, 1.25f},
                       {-9, 2.7f, 1.5f},
                       {6, 2.7f, 1.5f},
                       {13.5f, 3.7f, 0.25f}},
                      livery))
        .add(fin({{-11.5f, 3.05f}, {-9.9f, 3.05f}, {-9.9f, 3.75f}, {-10.7f, 3.75f}}, 2, palette::glass))
        .add(fin({{7, 4}, {13, 3.8f}, {14, 9}, {11.8f, 9}}, 0.35f, livery))
        .add(wings);
    plane.distant = plane.body;
    plane.shadowCasters.push_back(cornersOf(wings));
    // Twice the cabin's radius in width. The wings and engines reach out beyond the block.
    return plane.block({3, 4, 22});
}

Prop hangar(Color color, std::string_view name) {
    constexpr int kStaves = 12;
    constexpr Vec2 kArch{12, 9.5f};
    constexpr float kHalf = 14;
    // Walks the arch from stave 0 at x = -12, over stave 6 at the top, 9.5 m up, to stave 12 at x
    // = 12. A scale below 1 gives a smaller arch inside it.
    const auto at = [&](int stave, float z, float scale = 1) {
        const float angle = kPi * float(stave) / kStaves;
        return Vec3(Vec2(-std::cos(angle), std::sin(angle)) * kArch * scale, z);
    };
    Prop prop{.footprint = {26, 30}};
    for (int stave = 0; stave < kStaves; ++stave) {
        const Shape skin =
            quad(at(stave, -kHalf), at(stave, kHalf), at(stave + 1, kHalf), at(stave + 1, -kHalf));
        // Staves 4 to 7, the part of the arch between 60 and 120 degrees, where the roof is
        // flattest.
        const bool isSnowy = stave >= 4 && stave < kStaves - 4;
        prop.solid.add(skin);
        // A quad shows from one side only, so a flipped copy in darker colours lines the inside.
        // skin is const and is copied before painting.
        prop.body.add(Shape(skin).paint(isSnowy ? kSnow : color.shaded(stave % 2 ? 1 : 0.9f)))
            .add(Shape(skin).flip().paint(palette::slate.shaded(stave % 2 ? 1.3f : 1.1f)));
        // A rim at both ends, from 0.9 of the arch to its full size. It goes into the body only,
        // so the solid arch remains open for riding through.
        for (float z : {-kHalf, kHalf})
            prop.body.add(quad(at(stave, z, 0.9f), at(stave, z), at(stave + 1, z), at(stave + 1, z, 0.9f))
                              .paint(palette::trim)
                              .twoSided());
    }
    // Made from the bare arch, without snow, lining or rims; twoSided stands in for the lining.
    prop.distant = Shape(prop.solid).paint(color).twoSided();
    prop.shadowCasters.push_back(cornersOf(prop.solid));
    Prop front;
    addNameBoard(front, name, {0, 7.4f}, {10, 2}, color);
    // Set 0.1 m in front of the arch's end, so that the board does not share a plane with the rim.
    return prop.add(front, {0, 0, -kHalf - 0.1f});
}

Prop controlTower() {
    constexpr Facets kOctagon{.sides = 8, .crease = 0};
    constexpr int kBands = 5;
    constexpr float kShaft = 15;
    Prop tower{.footprint = Vec2(8)};
    // Five bands of 3 m make up the 15 m shaft. With an odd number, both the lowest and the
    // highest are red.
    for (int band = 0; band < kBands; ++band)
        tower.body.add(
            lathe({{2.4f, kShaft * float(band) / kBands}, {2.4f, kShaft * float(band + 1) / kBands}},
                  kOctagon)
                .paint(band % 2 ? palette::trim : palette::signalRed));
    // The cab is drawn from height 0 and lifted onto the shaft. The glass is painted after its
    // move, so the gradient uses final heights: it runs to 20 m while the glass ends at 19.2,
    // three quarters of the way to skyInGlass.
    tower.body
        .add(lathe({{2.4f, 0}, {4.2f, 1}, {4.2f, 1.8f}}, kOctagon).move(kUp * kShaft).paint(palette::trim))
        .add(lathe({{4, 1.8f}, {4.8f, 4.2f}}, kOctagon)
                 .move(kUp * kShaft)
                 .paint(palette::glass, palette::skyInGlass, kShaft + 1.8f, kShaft + 5))
        .add(lathe({{4.8f, 4.2f}, {5.2f, 4.3f}, {5.2f, 4.8f}, {0, 5.6f}}, kOctagon)
                 .move(kUp * kShaft)
                 .paint(kSnow))
        .add(post(kUp * (kShaft + 5), kUp * (kShaft + 10), 0.25f, 0.08f, palette::signalRed));
    tower.distant = tower.body;
    return tower.block({4.4f, kShaft + 4, 4.4f});
}

Prop radarDome() {
    Prop radar{
        .body = cone(4.5f, 3.2f, 8, {.sides = 8, .crease = 0}).move(4.0f * kUp).paint(palette::signalOrange),
        .footprint = Vec2(10)};
    // The ball reaches from 6.5 to 17.5 m and the base up to 8 m, so it sinks 1.5 m into the base
    // and no gap shows.
    radar.body.add(sphere(5.5f, {.sides = 10, .crease = 0}).move(12.0f * kUp).paint(palette::trim));
    radar.distant = radar.body;
    return radar.block({7, 15, 7});
}

Prop windsock() {
    constexpr int kBands = 5;
    constexpr float kHeight = 6;
    // Radius and distance along the sock: 0.55 m at the mouth, 0.22 m at the tail, 3.5 m further
    // on.
    const auto at = [](int band) {
        return Vec2(lerp(0.55f, 0.22f, float(band) / kBands), 0.7f * float(band));
    };
    Prop prop{.body = post({}, kUp * (kHeight + 0.6f), 0.16f, 0.1f, palette::trim)};
    // Copied before the sock is added, so only the pole is solid.
    prop.solid = prop.body;
    // Tipping by 102 degrees leaves the sock 12 degrees below level. It turns about its mouth,
    // which is why the move to the top comes last.
    for (int band = 0; band < kBands; ++band)
        prop.body.add(lathe({at(band), at(band + 1)}, {.sides = 8})
                          .paint(band % 2 ? palette::trim : palette::signalOrange)
                          .rotate(0, 0, -102)
                          .move(kUp * kHeight));
    return prop;
}

Prop hotAirBalloon(Color color, Color stripes) {
    constexpr int kGores = 12;
    // Radius and height, from the mouth to the crown. The last radius is 0, which closes the top.
    const Outline profile{{1.1f, 3.2f},  {3.6f, 6.5f},  {6.2f, 10.5f}, {6.9f, 13.5f},
                          {5.8f, 16.6f}, {3.2f, 18.5f}, {0, 19}};
    Prop balloon{.body = box({1.5f, 1.1f, 1.5f}).move(0.55f * kUp).paint(palette::bark)};
    for (float z : {-0.7f, 0.7f})
        balloon.body.add(post({0.7f, 1, z}, {0.8f, 3.3f, z}, 0.06f, 0.06f, palette::iron).mirror());
    std::vector<Path> gore;
    // Two edges of one panel, 30 degrees apart. Turning the finished panel by multiples of the
    // same angle makes neighbours share an edge.
    for (Vec2 point : profile)
        gore.push_back({euler(0, 360.0f / kGores, 0) * Vec3(0, point.y, -point.x), {0, point.y, -point.x}});
    for (int index = 0; index < kGores; ++index)
        balloon.body.add(
            sheet(gore).rotate(0, 360.0f / kGores * float(index), 0).paint(index % 2 ? stripes : color));
    balloon.distant = balloon.body;
    return balloon;
}

// The light begins at 0.45 m, exactly where its stem ends.
Prop edgeLight(Color color) {
    return {.fine = post({}, 0.45f * kUp, 0.1f, 0.1f, palette::signalYellow),
            .glow = post(0.45f * kUp, 0.8f * kUp, 0.3f, 0.18f, color)};
}

} // namespace kickstand
