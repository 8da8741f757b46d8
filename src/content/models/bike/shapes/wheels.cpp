/*
 * Draws the wheels, the sprocket and the brakes, with the upgrade levels of each. WheelDrawing
 * holds the measures of one wheel and derives every piece from them, so that tyre, markings, hoop
 * and trims fit each other; drawWheel gathers the pieces and doubles them for an axle with two
 * wheels. Shapes are built about the x axis with the axle at the origin. Wheels, sprocket and
 * discs are left there, while the rear brakes and the calipers are moved to their axles.
 */
#include "content/models/bike/shapes/assemblies.h"

namespace kickstand {
namespace {

constexpr int kTyreSides = 36;
// Wraps the style number in drawWheel, so it must equal the number of styles that spokes() draws.
// A bike with style 4 gets 4, 5, 0, 1 and so on, from stage 0 up.
constexpr int kWheelStyles = 6;
constexpr float kSmallRing = 0.16f; ///< Up to this radius, half as many sides will do.

/// Copies of a shape spread evenly about the axle.
Shape around(const Shape& shape, int count) {
    // Every turn starts from a fresh copy, since rotate changes the shape it is called on.
    Shape all;
    for (int i = 0; i < count; ++i)
        all.add(Shape(shape).rotate(360.0f * float(i) / float(count), 0, 0));
    return all;
}

/// Part of a flat ring that faces +x; its edges are (radius, x), and it runs `degrees` round the axle.
Shape band(Vec2 inner, Vec2 outer, float degrees = 360) {
    // Keeps the facets about as wide as the tyre's, rounding up: on a large ring, 38 degrees give
    // 3.8 and so 4 pieces, and a full circle gives 36.
    const int pieces = int(std::ceil(degrees / 360 * (outer.x > kSmallRing ? kTyreSides : kTyreSides / 2)));
    std::vector<Path> rows(2);
    for (int i = 0; i <= pieces; ++i) {
        const Vec2 out = bearing(degrees * float(i) / float(pieces));
        rows[0].push_back(inSpace(out * inner.x, inner.y));
        rows[1].push_back(inSpace(out * outer.x, outer.y));
    }
    return sheet(rows);
}

/// A wheel's measures, and the pieces that follow from them.
struct WheelDrawing {
    float radius, rim, width;
    float hubOffset; ///< The spokes of a wheel that hangs on one side stand this far out.

    float shoulderDrop() const {
        // Half the height of the sidewall, within a limit that depends on the kind of wheel.
        // Radius 0.3, rim 0.2 and width 0.1 give the smaller of 0.05 and 0.033.
        return glm::min(0.5f * (radius - rim), hubOffset > 0 ? 0.04f : 0.33f * width);
    }

    /// (radius, x) of the sidewall, from the rim (0) to the shoulder (1), and a hair above it.
    Vec2 sidewall(float share) const {
        // Follows the straight line between the rim and shoulder points of carcass(), so a change
        // there has to be made here too. The added 0.0015 keeps markings from sinking into the
        // rubber.
        return {lerp(rim, radius - shoulderDrop(), share), width * lerp(0.4f, 0.5f, share) + 0.0015f};
    }

    // `outer` sets only the tread. The shoulders depend on `radius`, so the sidewall and its
    // markings stay the same when knobblyTyre asks for a lower tread.
    Shape carcass(float outer) const {
        const float drop = shoulderDrop();
        return spun({{rim, -0.4f * width},
                     {radius - drop, -0.5f * width},
                     {outer - 0.3f * drop, -0.32f * width},
                     {outer, 0},
                     {outer - 0.3f * drop, 0.32f * width},
                     {radius - drop, 0.5f * width},
                     {rim, 0.4f * width}},
                    kTyreSides)
            .paint(tones::rubber);
    }

    Shape roadTyre() const {
        const float drop = shoulderDrop();
        // The tread falls by 0.3 of the drop over 0.32 of the width, so at 0.06 it has fallen by
        // about 0.056. Both ends follow that slope, 0.001 above it, so that the groove shows.
        const Vec3 inner(0.06f * width, radius - 0.055f * drop + 0.001f, 0);
        const Vec3 outer(0.32f * width, radius - 0.3f * drop + 0.001f, 0);
        const auto turned = [](Vec3 point, float degrees) { return euler(degrees, 0, 0) * point; };
        // The outer end lies 4 to 6 degrees back from the start, which slants the groove.
        // Mirroring makes a V of it, and 14 of those go round the tyre.
        Shape groove = quad(inner, turned(inner, 2), turned(outer, -4), turned(outer, -6));
        return carcass(radius).add(around(groove.paint(tones::recess).mirror(), 14));
    }

    Shape knobblyTyre() const {
        constexpr float kDepth = 0.014f;
        const auto knob = [&](float across, float tilt, float turn) {
            const float half = width * 0.15f;
            const auto ring = [](float x, float y, float z) {
                return Path{{x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}};
            };
            const Path top = ring(half * 0.85f, kDepth + 0.002f, 0.015f);
            // The block starts 0.005 below its base, so its open underside is buried in the
            // carcass.
            Shape block = loft({ring(half * 1.1f, -0.005f, 0.02f), top}, {.caps = false})
                              .add(quad(top[0], top[1], top[2], top[3]));
            // Knobs away from the middle sit lower, as the tread curves down: at 0.36 of the width
            // this is about 0.4 of the shoulder drop.
            const float sunk = std::abs(across) * shoulderDrop() * 1.1f;
            // The tilt comes first, about the knob's own base, and the turn last, about the axle.
            return block.rotate(0, 0, tilt)
                .move({across * width, radius - kDepth - sunk, 0})
                .rotate(turn, 0, 0);
        };
        // The side knob is mirrored before the middle one joins, so the middle one is not doubled.
        // With 18 rows 20 degrees apart, its turn of 10 puts it halfway between the side knobs.
        Shape row = knob(0.36f, -32, 0).mirror().add(knob(0, 0, 10));
        return carcass(radius - kDepth).add(around(row.paint(tones::rubber.shaded(1.25f)), 18));
    }

    Shape markings(Color color, int arcs, float degrees, float from = 0.4f, float to = 0.8f) const {
        return around(band(sidewall(from), sidewall(to), degrees), arcs).mirror().paint(color);
    }

    Shape hoop() const {
        // The profile runs from +x to -x, the opposite way to the tyre's, so its faces look in
        // towards the axle. Its edges end 0.005 beyond the rim radius, under the tyre.
        const float edge = 0.42f * width;
        return spun({{rim + 0.005f, edge},
                     {rim - 0.011f, edge},
                     {rim - 0.026f, 0},
                     {rim - 0.011f, -edge},
                     {rim + 0.005f, -edge}},
                    kTyreSides);
    }

    Shape hub(float size) const {
        const float half = glm::min(width * 0.45f, 0.05f);
        return spun({{0, -half - 0.008f}, {size, -half}, {size * 0.8f, 0}, {size, half}, {0, half + 0.008f}},
                    10);
    }

    /// A cast spoke from the hub to the rim, where it arrives `sweep` degrees on.
    Shape spoke(float rootWidth, float tipWidth, float sweep) const {
        // A four-sided section that stands across the spoke, `along` metres from the axle and
        // turned round it by `turn` degrees.
        const auto section = [](float along, float breadth, float thickness, float turn) {
            const Quat rotation = euler(turn, 0, 0);
            return placed(ellipse({thickness, breadth / 2}, 4),
                          {rotation * Vec3(0, along, 0), rotation * euler(90, 0, 0)});
        };
        // The middle section is slimmer than the mean of the two ends: widths of 0.05 and 0.028
        // give 0.033, not 0.039. It has 0.7 of the sweep at about half the way, which bends the
        // spoke. The ends need no caps because they finish inside the hub and the hoop.
        return loft({section(0.025f, rootWidth, 0.022f, 0),
                     section(rim * 0.55f, (rootWidth + tipWidth) * 0.42f, 0.015f, sweep * 0.7f),
                     section(rim - 0.015f, tipWidth, 0.012f, sweep)},
                    {.crease = 70, .caps = false});
    }

    Shape wire(float side, float turn) const {
        // The rim end is swung 50 degrees forward or back according to the side, so the wires of
        // the two sides cross.
        return rod({side * 0.03f, 0.04f, 0}, euler(side * 50, 0, 0) * Vec3(0, rim - 0.02f, 0), 0.0028f,
                   {.sides = 3, .caps = false})
            .rotate(turn, 0, 0);
    }

    Shape spokes(WheelStyle style) const {
        switch (style) {
        case WheelStyle::Wire: return hub(0.052f).add(around(wire(1, 0).add(wire(-1, 0)), 14));
        case WheelStyle::ThreeSpoke: return hub(0.045f).add(around(spoke(0.085f, 0.06f, 10), 3));
        case WheelStyle::FiveSpoke: return hub(0.04f).add(around(spoke(0.05f, 0.028f, 0), 5));
        case WheelStyle::SplitSpoke:
            return hub(0.04f).add(around(spoke(0.026f, 0.016f, 11).add(spoke(0.026f, 0.016f, -11)), 6));
        case WheelStyle::Turbine: return hub(0.045f).add(around(spoke(0.028f, 0.022f, 38), 11));
        // Dish has no separate spokes and is drawn below the switch.
        case WheelStyle::Dish: break;
        }
        Shape dish =
            spun({{rim - 0.015f, 0.01f}, {rim * 0.55f, 0.016f}, {rim * 0.35f, 0.036f}, {0, 0.045f}}, 15);
        // Not a real opening but a dark patch at x = 0.017, just above the dish, which is at most
        // 0.016 thick at that radius.
        const Shape hole = polygon(ellipse(Vec2(rim * 0.11f), 6))
                               .rotate(0, -90, 0)
                               .move({0.017f, rim * 0.68f, 0})
                               .paint(tones::recess);
        return dish.add(around(hole, 5)).mirror();
    }

    /// What each rim level adds.
    Variants trims() const {
        // Just outside the edge of hoop(), which lies at 0.42 of the width; without the extra
        // 0.002 the tape would share its surface.
        const float edge = 0.42f * width + 0.002f;
        const auto tape = [&](Color color, int arcs, float degrees, float depth) {
            return around(band({rim - depth, edge}, {rim + 0.006f, edge}, degrees), arcs)
                .paint(color)
                .mirror();
        };
        const Shape spike = spun({{0.02f, edge - 0.02f}, {0, edge + 0.03f}}, 5).move({0, rim - 0.012f, 0});
        Shape cover = spun({{rim - 0.008f, edge * 0.6f}, {0.05f, 0.03f}}, kTyreSides).paint(tones::recess);
        cover.add(
            around(band({rim * 0.72f, edge * 0.6f + 0.004f}, {rim * 0.88f, edge * 0.6f + 0.004f}, 40), 3)
                .paint(tones::gold));
        // The position in the list is the rim level, and level 0 adds nothing. The mirrored tape
        // is complete before spikes or cover join it, so those are mirrored on their own.
        return {Shape(), tape(tones::red, 1, 360, 0.012f), tape(tones::lime, 4, 55, 0.028f),
                tape(tones::blue, 1, 360, 0.02f).add(around(spike, 8).paint(tones::chrome).mirror()),
                tape(tones::gold, 1, 360, 0.016f).add(cover.mirror())};
    }
};

WheelShapes drawWheel(const BikeDraft& bike, TyreSize size, float track) {
    // Both wheels take the same outer radius from the layout; only rim and width differ. A wheel
    // of a pair has its spokes 0.22 of its width further out.
    const WheelDrawing wheel{bike.layout.radius, size.rim, size.width, track > 0 ? size.width * 0.22f : 0};
    WheelShapes shapes{.trims = wheel.trims(), .hoop = wheel.hoop()};

    // All levels start from the same tyre, so this has to come before the markings are added.
    // Level 4 is then replaced by a plain carcass, without grooves or knobs.
    shapes.tyres.fill(bike.look.has(Extra::Knobblies) ? wheel.knobblyTyre() : wheel.roadTyre());
    shapes.tyres[0].add(bike.look.has(Extra::Whitewalls) ? wheel.markings(tones::ivory, 1, 360, 0.1f, 0.8f)
                                                         : wheel.markings(tones::graphite, 2, 38));
    shapes.tyres[1].add(wheel.markings(tones::ivory, 2, 50));
    shapes.tyres[2].add(wheel.markings(tones::gold, 4, 38));
    shapes.tyres[3].add(wheel.markings(tones::red, 1, 360, 0.5f, 0.8f));
    shapes.tyres[4] = wheel.carcass(wheel.radius).add(wheel.markings(tones::blue, 3, 100, 0.25f, 0.9f));

    // The stages are the styles that the model does not come with, in order.
    for (int stage = 0; stage < int(shapes.spokes.size()); ++stage)
        shapes.spokes[stage] = wheel.spokes(WheelStyle((int(bike.look.wheels) + stage) % kWheelStyles))
                                   .move({wheel.hubOffset, 0, 0});

    if (track > 0) {
        // Runs after everything is drawn about the middle: each piece moves out by half the track,
        // and its reflection makes the other wheel, with the spoke offset reversed to match.
        const auto pair = [track](Shape& shape) { shape.move({track / 2, 0, 0}).mirror(); };
        pair(shapes.hoop);
        for (Variants* variants : {&shapes.tyres, &shapes.spokes, &shapes.trims})
            for (Shape& variant : *variants)
                pair(variant);
    }
    return shapes;
}

/// A brake disc or a sprocket on x = 0. Its edge has `teeth` notches of depth `notch`.
Shape rotor(float radius, int teeth, float notch, Color face, Color carrier) {
    const int corners = teeth * 2;
    const float inner = radius * 0.72f;
    std::vector<Path> rows(2);
    // Even corners lie on the full radius and odd ones `notch` below it; 14 teeth make 28 steps.
    // The last corner repeats the first to close the ring. A notch of 0 gives a plain edge.
    for (int i = 0; i <= corners; ++i) {
        const Vec2 out = bearing(360.0f * float(i) / float(corners));
        rows[0].push_back(inSpace(out * inner));
        rows[1].push_back(inSpace(out * (radius - float(i % 2) * notch)));
    }
    Shape arm =
        quad({0, 0.02f, -0.016f}, {0, inner + 0.004f, 0.002f}, {0, inner, 0.026f}, {0, 0.02f, 0.016f});
    // Halfway across the face between its inner edge and the bottom of the notches: radius 0.1
    // without notches gives 0.086.
    const float drilled = (inner + radius - notch) / 2;
    Shape hole = quad({0, -1, 0}, {0, 0, -1}, {0, 1, 0}, {0, 0, 1}).scale(0.006f).move({0.001f, drilled, 0});
    // The face is one-sided, so it is moved out by 0.002 and mirrored to show on both sides. The
    // holes lie 0.001 above it.
    return sheet(rows)
        .paint(face)
        .add(around(arm.paint(carrier), 6))
        .add(around(hole.paint(tones::recess), 10))
        .move({0.002f, 0, 0})
        .mirror();
}

Shape caliper(Vec3 axle, float radius, float angle, float x, float size, Color color) {
    // Placed above the axle at the edge of the disc, then turned about the origin, and only then
    // moved to the axle. As with bearing, a negative angle goes backward.
    return bevelledBox(Vec3(0.034f, 0.04f, 0.075f) * size, 0.012f)
        .move({x, radius - 0.012f, 0})
        .rotate(angle, 0, 0)
        .move(axle)
        .paint(color);
}

} // namespace

void drawWheels(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    bike.front = drawWheel(bike, layout.front, layout.frontTrack);
    bike.rear = drawWheel(bike, layout.rear, layout.rearTrack);
    // The same radius and offset as the run in chain(), which has to lie on these teeth.
    const float sprocket = layout.rear.rim * 0.46f;
    bike.sprocket = rotor(sprocket, 14, 0.008f, tones::steel, tones::graphite)
                        .move({0.028f - layout.swingarmSpread(), 0, 0});
}

void drawBrakes(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    const struct {
        float size; ///< A share of the rim's radius.
        float notch;
        Color color;
    } grades[] = {{0.55f, 0, tones::graphite},
                  {0.64f, 0, tones::red},
                  {0.7f, 0.012f, tones::blue},
                  {0.76f, 0.014f, tones::gold},
                  {0.82f, 0.02f, tones::violet}};

    const bool twinDiscs = bike.look.engine == EngineLayout::Four || layout.frontTrack > 0;
    // With two front wheels the disc sits 0.015 inside the wheel's inner face, otherwise 0.012
    // inside the fork leg: a spread of 0.1 and a leg radius of 0.02 give 0.068.
    const float frontX = layout.frontTrack > 0 ? (layout.frontTrack - layout.front.width) / 2 - 0.015f
                                               : layout.forkSpread() - layout.forkRadius - 0.012f;
    const float rearX = layout.swingarmSpread() - 0.028f;
    for (int grade = 0; grade < int(std::size(grades)); ++grade) {
        const auto& [size, notch, color] = grades[grade];
        // `disc` refers to the stored shape, so the mirroring below changes the draft itself. The
        // two highest grades get a second disc on bikes that otherwise have one.
        Shape& disc = bike.discs[grade] =
            rotor(layout.front.rim * size, 10, notch, tones::alloy, color).move({frontX, 0, 0});
        if (twinDiscs || grade >= 3)
            disc.mirror();

        // The rear disc does not turn with the wheel, so it has no pattern that would give that away.
        const float radius = layout.rear.rim * size * 0.85f;
        // Three rings that meet at 0.7 and 0.5 of the radius, facing +x only. They are moved to
        // the axle before the caliper is added, because caliper() has already moved its own box
        // there.
        bike.rearBrakes[grade] = band({radius * 0.7f, rearX}, {radius, rearX})
                                     .paint(tones::alloy)
                                     .add(band({radius * 0.5f, rearX}, {radius * 0.7f, rearX}).paint(color))
                                     .add(band({0.02f, rearX}, {radius * 0.5f, rearX}).paint(tones::plastic))
                                     .move(layout.rearAxle())
                                     .add(caliper(layout.rearAxle(), radius, -15, rearX + 0.005f,
                                                  1 + 0.15f * float(grade), color));
    }

    // On the left, where the disc ends up.
    Shape front = caliper(layout.frontAxle(), layout.front.rim * 0.58f, -70, -frontX - 0.006f, 1.1f,
                          twinDiscs ? tones::gold : tones::graphite);
    // One caliper serves all disc grades, at a fixed 0.58 of the rim. It is added to what `matt`
    // already holds, so a later assignment to it would drop the caliper.
    bike.mudguard.matt.add(twinDiscs ? front.mirror() : front);
}

} // namespace kickstand
