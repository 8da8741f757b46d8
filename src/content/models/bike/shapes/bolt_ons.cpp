// The parts that a stock bike goes without.
#include "content/models/bike/shapes/assemblies.h"

namespace kickstand {
namespace {

/// Lies along z with its valve forward.
Shape nitroBottle(float size, Color color) {
    // A profile point is a radius and a fraction of the way from the rear end to the front. The
    // length is 0.24, so the valve's 1.06 reaches 0.0144 past the front end.
    const auto piece = [](const Outline& profile) {
        return barrel(kForward * -0.12f, kForward * 0.12f, profile, {10});
    };
    Shape bottle =
        piece({{0, 0}, {0.03f, 0.02f}, {0.04f, 0.1f}, {0.04f, 0.72f}, {0.03f, 0.84f}, {0.012f, 0.9f}})
            .paint(color);
    // A label one millimetre proud of the 0.04 body, so that the two surfaces do not coincide.
    bottle.add(piece({{0.041f, 0.3f}, {0.041f, 0.55f}}).paint(tones::ivory));
    bottle.add(
        piece({{0.011f, 0.88f}, {0.011f, 1}, {0.021f, 1}, {0.021f, 1.06f}, {0, 1.06f}}).paint(tones::gold));
    return bottle.scale(size);
}

Variants nitros(Vec3 place) {
    const auto strapped = [&](float size, Color color, float lift = 0) {
        // The sideways shift equals the bottle's scaled radius, so its inner flank stays at
        // `place` whatever the size.
        return nitroBottle(size, color).rotate(-25, 0, 0).move(place + Vec3(0.04f * size, lift, 0));
    };
    // Stage 1 is a single bottle and the next two are pairs. Stage 4 stacks two on each side: they
    // are 0.105 apart in height, about 0.095 square to their tilted axes, which clears a diameter
    // of 0.092.
    return {Shape(), strapped(0.8f, tones::blue), strapped(1, tones::red).mirror(),
            strapped(1.3f, tones::lime).mirror(),
            strapped(1.15f, tones::violet, 0.05f).add(strapped(1.15f, tones::gold, -0.055f)).mirror()};
}

/// A cone filter on a bend, for each stage above stock.
Variants intakes(Vec3 place) {
    // The blank first colour lets a stage index the list directly.
    const Color colors[] = {{}, tones::red, tones::blue, tones::lime, tones::gold};
    Variants filters;
    for (int stage = 1; stage < int(filters.size()); ++stage) {
        // Runs from 0.95 at stage 1 to 1.4 at stage 4. The neck does not grow with it, so each
        // filter fits the same bend.
        const float size = 0.8f + 0.15f * float(stage);
        const Vec3 neck = place + Vec3(0, 0, 0.04f), tip = neck + Vec3(0.02f, 0, 0.1f) * size;
        Shape& filter = filters[stage];
        // The bend begins at a fifth of the way out, where its open end is out of sight within the
        // bike.
        filter = pipe({place * Vec3(0.2f, 1, 1), place, neck}, 0.02f, 0.04f).paint(tones::alloy);
        filter.add(
            barrel(neck, tip, {{0, 0}, {0.042f * size, 0}, {0.03f * size, 0.9f}}, {.sides = 10, .crease = 0})
                .paint(colors[stage]));
        // The flip covers the whole filter. `turnPartsToTheLeft` flips it again, so it ends up on
        // the side that `place` names.
        filter
            .add(barrel(neck, tip, {{0.032f * size, 0.9f}, {0.026f * size, 1}, {0, 1}}, {10})
                     .paint(tones::chrome))
            .scale({-1, 1, 1});
    }
    return filters;
}

/// A snail shell with its mouth outward.
Shape turbo() {
    Path spiral;
    // Eleven points go 330 degrees round while the radius grows from 0.04 to 0.058, so the end
    // passes outside the start instead of running into it.
    for (int step = 0; step <= 10; ++step)
        spiral.push_back(inSpace(bearing(-330 + 33.0f * float(step)) * (0.04f + 0.0018f * float(step))));
    spiral.push_back(spiral.back() + Vec3(0, 0, 0.07f));
    Shape shell = taperedTube(spiral, {0.016f, 0.024f, 0.028f}, {7}).paint(tones::chrome);
    shell.add(
        spun({{0.035f, -0.12f}, {0.035f, 0.03f}, {0.044f, 0.055f}, {0.034f, 0.055f}}, 10).paint(tones::red));
    // A dark cone that sinks from the rim at 0.055 to 0.03 makes the mouth look open.
    shell.add(spun({{0.034f, 0.055f}, {0, 0.03f}}, 10).paint(tones::recess));
    return shell.add(
        pipe({spiral.back(), spiral.back() + Vec3(0, 0, 0.05f), spiral.back() + Vec3(-0.13f, 0.02f, 0.05f)},
             0.023f, 0.04f)
            .paint(tones::blue));
}

/// A hoop behind the tail that meets the ground before the bike loops over.
Variants wheelieBars(const BikeLayout& layout) {
    const Color colors[] = {{}, tones::steel, tones::red, tones::blue, tones::gold};
    const Vec3 axle = layout.rearAxle();
    const float top = layout.pillion.y - 0.12f, x = layout.swingarmSpread() + 0.03f;
    Variants bars;
    for (int stage = 1; stage < int(bars.size()); ++stage) {
        // Each stage reaches further back, from 0.065 behind the tyre at stage 1 to 0.14 at stage
        // 4.
        const Vec3 end(0.08f, top + 0.06f, axle.z - layout.radius - 0.04f - 0.025f * float(stage));
        // The last point has x = 0, so the mirrored half meets this one there and closes the hoop.
        Shape side = pipe({{x, top - 0.04f, axle.z + 0.15f}, end, end * Vec3(0, 1, 1)}, 0.013f, 0.04f);
        if (stage >= 2)
            side.add(rod({x, top - 0.16f, axle.z + 0.2f}, end, 0.01f, {6}));
        // Painted before the stage 3 and 4 extras are added, which keep colours of their own.
        side.paint(colors[stage]);
        if (stage == 3)
            side.add(boxBetween(end + Vec3(0.02f, 0.05f, -0.02f), {0, end.y - 0.05f, end.z - 0.012f})
                         .paint(tones::chrome));
        if (stage == 4)
            side.add(spun({{0, 0.08f}, {0.045f, 0.085f}, {0.045f, 0.115f}, {0, 0.12f}}, 10)
                         .move(end * Vec3(0, 1, 1))
                         .paint(tones::red));
        bars[stage] = side.mirror();
    }
    return bars;
}

} // namespace

void drawBoltOns(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    // These bikes carry the turbo and the intake further out, at 0.23 and 0.22 instead of 0.2 and
    // 0.16.
    const bool wide = bike.look.engine == EngineLayout::Four || bike.look.body == BodyStyle::Sport;
    // Scooters are tested first, since their place is fixed whatever engine they have.
    if (isScooter(bike.look.body))
        bike.turboPlace = {0.25f, 0.36f, -0.36f};
    else if (bike.look.engine == EngineLayout::Flat)
        bike.turboPlace = inSpace(layout.crank + Vec2(0.17f, 0.11f), 0.14f);
    else
        bike.turboPlace =
            inSpace(layout.crank + Vec2(wide ? -0.08f : 0.18f, wide ? 0.19f : 0.08f), wide ? 0.23f : 0.2f);
    bike.turbo = turbo();
    bike.intakes =
        intakes(isScooter(bike.look.body) ? Vec3(0.22f, 0.38f, -0.52f)
                                          : inSpace(layout.crank + Vec2(-0.16f, 0.2f), wide ? 0.22f : 0.16f));
    bike.nitros = nitros(layout.bottle);
    bike.wheelieBars = wheelieBars(layout);
}

} // namespace kickstand
