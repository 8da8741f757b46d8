/*
 * Draws the lower forks, shocks and swingarms of a bike, one shape for each upgrade level, and
 * stores them in the draft. drawSuspension reads the layout and the look, which must be filled in
 * beforehand, and picks between a fork and wishbones by the front track. Most parts are built on
 * the right around a simple origin, mirrored, and only then turned or moved into place, so the
 * order of those calls matters.
 */
#include "content/models/bike/shapes/assemblies.h"

namespace kickstand {
namespace {

// Indexed by fork level, for wishbones as well as legs, so it needs an entry for each one in
// lowerForks.
constexpr Color kForkColors[] = {tones::alloy, tones::recess, tones::red, tones::gold, tones::blue};

/// The right leg, upright on the axle.
Shape forkLeg(const BikeLayout& layout, int stage) {
    const float r = layout.forkRadius * (1.2f + 0.06f * float(stage)), top = layout.radius * 1.05f;
    Shape leg = lathe(
        {{0, -0.03f}, {r, -0.022f}, {r, top - 0.04f}, {r * 1.18f, top - 0.03f}, {r * 1.18f, top}, {0, top}},
        {8});
    // Paint covers everything that the shape holds so far, so each extra is painted before it is
    // added.
    leg.paint(kForkColors[stage]).add(boss({0, 0}, 0.014f, 0, r + 0.008f, 6).paint(tones::chrome));
    if (stage == 1) {
        Outline gaiter;
        // Odd folds stand out to 1.45 times the radius and even ones return to it: nine points
        // that rise 0.104 above the leg.
        for (int fold = 0; fold <= 8; ++fold)
            gaiter.push_back({r * (fold % 2 ? 1.45f : 1), top + 0.013f * float(fold)});
        leg.add(lathe(gaiter, {8}).paint(tones::red));
    }
    if (stage >= 3)
        leg.add(rod({0.005f, 0.02f, r + 0.016f}, {0.005f, 0.13f, r + 0.016f}, 0.018f, {8})
                    .paint(stage == 3 ? tones::recess : tones::gold));
    // A coil is made along z, and the quarter turn stands it up around the leg.
    if (stage == 4)
        leg.add(coil(r * 1.45f, 0.006f, 0.15f, top, 5).rotate(-90, 0, 0).paint(tones::ivory));
    return leg.move({layout.forkSpread(), 0, 0});
}

/// From the upper eye along z.
Shape shockAbsorber(float span, int level, float girth) {
    const Color springs[] = {tones::alloy, tones::red, tones::gold, tones::blue, tones::lime};
    // The second number of each pair is a share of `span`. The ends at -0.05 and 1.05 reach
    // slightly past the two mounting points.
    Shape shock = barrel(Vec3(0), kForward * span,
                         {{0, -0.05f},
                          {0.03f, 0},
                          {0.03f, 0.14f},
                          {0.017f, 0.16f},
                          {0.013f, 0.84f},
                          {0.03f, 0.86f},
                          {0.014f, 1.05f}},
                         {6, 70});
    shock.paint(level >= 3 ? tones::gold : tones::graphite);
    // Fills the gap between the two wide collars at 0.14 and 0.86 of the span; the barrel already
    // runs along z, so the coil needs no turn.
    shock.add(
        coil(0.027f, 0.0065f + 0.0006f * float(level), span * 0.14f, span * 0.86f, 5).paint(springs[level]));
    if (level >= 2)
        shock.add(rod({0.012f, -0.05f, 0.02f}, {0.012f, -0.05f, 0.07f + 0.02f * float(level)}, 0.021f, {8})
                      .paint(springs[level]));
    // Only x and y are scaled, which leaves the length equal to `span`.
    return shock.scale({girth, girth, 1});
}

/// Wishbones and a shock for the right one of two front wheels.
Shape wishbones(const BikeLayout& layout, int stage) {
    // The origin is the middle of the front axle, where drawSuspension moves the result. The hub
    // lies at the wheel's inner face: a track of 0.8 and a width of 0.1 give 0.35.
    const Vec3 hub(layout.frontTrack / 2 - layout.front.width / 2, 0, 0), top(0.1f, 0.33f, 0),
        foot = hub * 0.8f;
    Shape arms;
    for (const float y : {-0.04f, 0.06f})
        arms.add(pipe({{0.06f, y + 0.04f, 0.13f}, hub + kUp * y, {0.06f, y + 0.04f, -0.13f}}, 0.013f, 0.03f));
    arms.paint(kForkColors[stage]);
    return arms.add(shockAbsorber(distance(top, foot), stage, 1).place({top, lookRotation(foot - top)}));
}

Shape chain(const BikeLayout& layout) {
    const Vec2 rear = fromSide(layout.rearAxle()), front = layout.pivot + Vec2(0.08f, 0);
    // These two values match the radius and the offset of the sprocket in drawWheels; change them
    // together, or the chain leaves its teeth.
    const float radius = layout.rear.rim * 0.46f, x = 0.028f - layout.swingarmSpread();
    Path run{inSpace(front + Vec2(0, 0.04f), x)};
    // Runs from the top of the sprocket round its back to the bottom in seven points, as bearing
    // -90 is backward.
    for (float angle = 0; angle >= -180; angle -= 30)
        run.push_back(inSpace(rear + bearing(angle) * radius, x));
    run.push_back(inSpace(front - Vec2(0, 0.04f), x));
    return tube(run, 0.008f, {.sides = 4, .caps = false}).paint(Color::hex(0x6b5f48));
}

Shape swingarm(const BikeDraft& bike, int stage) {
    const BikeLayout& layout = bike.layout;
    const Vec2 pivot = layout.pivot, axle = fromSide(layout.rearAxle()), middle = (pivot + axle) / 2.0f;
    const float x = layout.swingarmSpread(), depth = isClassic(bike.look.body) ? 0.02f : 0.042f;
    const auto up = [](float height) { return Vec2(0, height); };
    const Vec2 tip = axle - Vec2(0.05f, 0);

    Shape arm;
    // Stages 0 and 1 share a straight arm, and stage 1 gets a pipe that dips below it. From stage
    // 2 the arm is arched, with its own heights instead of `depth`.
    if (stage < 2)
        arm = plate({pivot + up(depth), tip + up(0.02f), tip - up(0.02f), pivot - up(depth)}, x - 0.014f,
                    0.03f, 0.007f);
    else
        arm = plate({pivot + up(0.05f), middle + Vec2(0.06f, 0.12f), tip + up(0.025f), tip - up(0.025f),
                     middle + up(0.015f), pivot - up(0.05f)},
                    x - 0.014f, 0.036f, 0.01f);
    if (stage == 1)
        arm.add(
            pipe({inSpace(pivot, x), inSpace(middle + Vec2(0.08f, -0.12f), x), inSpace(axle, x)}, 0.013f));
    const Color colors[] = {isClassic(bike.look.body) ? tones::plastic : tones::steel, tones::chrome,
                            tones::gold};
    // Colours the arm, the pipe and this boss together, so it has to come before the parts with
    // colours of their own.
    arm.add(boss(pivot - Vec2(0.04f, 0), depth + 0.008f, 0, x, 8)).paint(colors[stage]);
    // Mirrors all that the arm holds by now. What is added below appears once: the fender spans
    // the middle, and the chain or belt case belongs to one side.
    arm.add(boss(axle, layout.rearTrack > 0 ? 0.025f : 0.016f, 0, glm::max(x + 0.032f, layout.rearTrack / 2),
                 6)
                .paint(tones::alloy))
        .mirror();

    if (bike.look.body == BodyStyle::Sport || bike.look.body == BodyStyle::Streetfighter)
        arm.add(fender(layout.rearAxle(), {.radius = layout.radius + 0.03f,
                                           .from = 5,
                                           .to = 78,
                                           .halfWidth = x - 0.02f,
                                           .skirt = 0.06f,
                                           .shape = RibShape::Blade})
                    .paint(tones::recess));
    if (!isScooter(bike.look.body))
        return arm.add(chain(layout));
    // A scooter's drive belt runs in a case that swings with the wheel.
    const Outline drive = roundOutline({pivot + Vec2(0.1f, 0.1f), axle + Vec2(-0.09f, 0.08f),
                                        axle - Vec2(0.09f, 0.08f), pivot + Vec2(0.1f, -0.1f)},
                                       0.08f);
    // The panel is built on the right and flipped to the left by the negative scale.
    return arm.add(panel(drive, x + 0.025f, 0.05f)
                       .scale({-1, 1, 1})
                       .paint(stage == 0 ? tones::graphite : colors[stage]));
}

} // namespace

void drawSuspension(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    const float shockSpan = distance(layout.shockTop, layout.shockBottom());
    for (int grade = 0; grade < int(bike.lowerForks.size()); ++grade) {
        // The legs are mirrored and tilted while the axle is still at the origin, so that they
        // turn about it; the move comes last. Wishbones take no tilt.
        bike.lowerForks[grade] = layout.frontTrack > 0
                                     ? wishbones(layout, grade).mirror()
                                     : forkLeg(layout, grade).mirror().rotate(layout.forkRotation());
        bike.lowerForks[grade].move(layout.frontAxle());
        // A top mount off the centre line means a pair of slimmer shocks, otherwise there is a
        // single thick one. Either way they stay along z from their upper eye, not yet at the
        // mount's height.
        bike.shocks[grade] =
            layout.shockTop.x > 0
                ? shockAbsorber(shockSpan, grade, 0.9f).move({layout.shockTop.x, 0, 0}).mirror()
                : shockAbsorber(shockSpan, grade, 1.5f);
    }
    for (int stage = 0; stage < int(bike.swingarms.size()); ++stage)
        bike.swingarms[stage] = swingarm(bike, stage);
}

} // namespace kickstand
