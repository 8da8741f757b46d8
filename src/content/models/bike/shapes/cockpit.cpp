/*
 * Draws what the rider steers with and looks at: the fork, the bars with their controls and
 * mirrors, and the speedometer. Most shapes go into the cockpit assembly, sorted by material,
 * while the steering stem joins the frame and the dial's face and needle are kept apart. Fork
 * parts are built in the fork's own space, with y running up from the axle, and then placed. The
 * controls are built for the right side alone and mirrored at the end.
 */
#include "content/models/bike/shapes/assemblies.h"

namespace kickstand {
namespace {

constexpr float kDialRadius = 0.064f;
// The layout's grip point is the middle, so a grip is 0.12 long.
constexpr float kGripHalfLength = 0.06f;

void drawFork(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    const float top = layout.forkLength(), spread = layout.forkSpread(), r = layout.forkRadius;
    const Pose onAxle{layout.frontAxle(), layout.forkRotation()};
    // With a front track there are no fork legs: one column from 0.2 up the fork to the head does
    // the steering.
    if (layout.frontTrack > 0) {
        bike.cockpit.matt.add(rod(layout.onFork(0.2f), layout.head(), r, {6}).paint(tones::plastic));
        return;
    }

    // A scooter's fork ends under its bodywork.
    const bool hidden = isScooter(bike.look.body), classic = isClassic(bike.look.body);
    // A hidden leg stops 0.02 above the tyre. A visible one goes 0.006 beyond the fork's length,
    // through the upper yoke.
    const float end = hidden ? layout.radius + 0.02f : top + 0.006f;
    Shape leg = rod({spread, 0.12f, 0}, {spread, end, 0}, r * 0.9f, {8}).paint(tones::chrome);
    // The gold sleeve is wider than the chrome leg, 1.12 against 0.9 of the radius, so it covers
    // the leg from 0.14 above the tyre to the top.
    if (!hidden && !classic)
        leg.add(rod({spread, layout.radius + 0.14f, 0}, {spread, top, 0}, r * 1.12f, {8})
                    .paint(tones::gold.shaded(0.9f)));
    bike.cockpit.chrome.add(leg.mirror().place(onAxle));
    if (hidden) {
        bike.cockpit.matt.add(
            rod(layout.onFork(end), layout.onFork(top - 0.3f), 0.018f, {6}).paint(tones::plastic));
        return;
    }

    // Goes 0.01 beyond the outside of each leg, so that the yokes enclose both.
    const float reach = spread + r + 0.01f;
    const Outline yoke = roundOutline(
        {{-reach, 0.032f}, {reach, 0.032f}, {reach, -0.032f}, {0, -0.06f}, {-reach, -0.032f}}, 0.025f, 2);
    Shape yokes;
    // The test on the height gives the bevel to the upper yoke alone. The outline is drawn
    // upright, and the turn by 90 degrees lays it flat across the legs.
    for (const float height : {top - 0.012f, top - 0.19f})
        yokes.add(
            extrude(yoke, 0.024f, height > top - 0.1f ? 0.005f : 0).rotate(90, 0, 0).move(kUp * height));
    bike.cockpit.gloss.add(yokes.paint(classic ? tones::steel : tones::plastic).place(onAxle));
    Shape nuts = cylinder(r * 0.8f, 0.012f, {6})
                     .move({spread, top + 0.012f, 0})
                     .paint(classic ? tones::alloy : tones::red)
                     .mirror();
    nuts.add(cylinder(0.015f, 0.014f, {6}).move({0, top + 0.004f, -0.02f}).paint(tones::alloy));
    bike.cockpit.gloss.add(nuts.place(onAxle));
    // Spans the gap between the two yokes. It belongs to the frame, and so is not part of what
    // moves with the cockpit.
    bike.frame.add(rod({0, top - 0.18f, -0.02f}, {0, top - 0.025f, -0.02f}, 0.03f, {8}).place(onAxle));
}

/// The right half of the handlebar, up to the grip's inner end.
Shape handlebar(const BikeLayout& layout, Vec3 gripStart, Vec3 along) {
    const Vec3 head = layout.head();
    // A grip less than 0.03 above the head gets a low bar, a straight rod from the fork leg.
    // Higher grips get a bent bar from a clamp above the head.
    if (layout.grip.y < head.y + 0.03f)
        return rod(layout.onFork(layout.forkLength() - 0.02f) + kRight * layout.forkSpread(), gripStart,
                   0.013f, {6});

    const Vec3 clamp = head + Vec3(0, 0.045f, -0.02f), shoulder = gripStart - along * 0.06f;
    // Keeps the lower bend inside the shoulder on narrow bars: a shoulder at 0.12 puts it at 0.08,
    // and from 0.14 outwards it stays at 0.1.
    const float foot = glm::min(0.1f, shoulder.x - 0.04f);
    Shape bar = pipe({clamp, clamp + kRight * foot, shoulder, gripStart}, 0.012f, 0.04f, 7);
    return bar.add(bevelledBox({0.026f, 0.07f, 0.04f}, 0.008f).move(clamp + Vec3(0.04f, -0.014f, 0)));
}

void drawMirror(BikeDraft& bike, Vec3 foot, Assembly& side) {
    const bool classic = isClassic(bike.look.body);
    const Vec3 centre = foot + Vec3(0.13f, 0.15f, 0.05f);
    const Outline outline =
        classic ? ellipse(Vec2(0.047f), 16)
                : roundOutline({{-0.06f, -0.02f}, {0.045f, -0.034f}, {0.068f, 0.034f}, {-0.04f, 0.028f}},
                               0.018f, 2);
    // The outline as a path at depth z. The housing keeps its full size for the first 0.008 and
    // narrows to half at 0.028, away from the rider.
    const auto scaled = [&](float size, float z) {
        Path points;
        for (const Vec2& point : outline)
            points.emplace_back(point * size, z);
        return points;
    };
    const Pose pose{centre, euler(8, 12, 0)};
    Shape housing = loft({scaled(1, 0), scaled(1, 0.008f), scaled(0.5f, 0.028f)}).place(pose);
    housing.add(pipe({foot, foot + Vec3(0.015f, 0.085f, 0.035f), centre + Vec3(-0.02f, -0.015f, 0.018f)},
                     0.0055f, 0.03f, 5));
    (classic ? side.chrome : side.matt).add(housing.paint(classic ? tones::chrome : tones::plastic));
    // Shares the housing's pose, so the glass lies on its front face. It goes with the lamps
    // because they are unlit.
    side.lamp.add(mirrorGlass(outline).place(pose));
}

void drawControls(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    // Crossing with up gives a level direction square to the grip: (1, 0, 0) would yield (0, 0,
    // 1), which is forwards. It comes out about a thousandth short of unit length, too little to
    // matter for these offsets.
    const Vec3 along = normalized({1, -0.05f, -0.2f}), ahead = cross(along, kUp);
    const Vec3 start = layout.grip - along * kGripHalfLength, end = layout.grip + along * kGripHalfLength;
    // The inner end of the controls, 0.022 inside the grip. The lever, the cable and the mirror
    // all start from here.
    const Vec3 perch = start - along * 0.022f;
    const bool classic = isClassic(bike.look.body);

    Assembly side;
    if (!isScooter(bike.look.body))
        side.chrome.add(handlebar(layout, start, along).paint(classic ? tones::chrome : tones::steel));
    else
        side.matt.add(rod(start - along * 0.1f, start, 0.014f, {6}).paint(tones::plastic));
    side.matt.add(
        barrel(start, end, {{0, 0}, {0.025f, 0}, {0.025f, 0.05f}, {0.017f, 0.08f}, {0.018f, 1}}, {8})
            .paint(tones::rubber));
    side.chrome.add(
        barrel(end, end + along * 0.02f, {{0.019f, 0}, {0.016f, 1}, {0, 1}}, {8}).paint(tones::alloy));
    side.matt.add(bevelledBox({0.036f, 0.044f, 0.05f}, 0.012f)
                      .place({perch, lookRotation(ahead)})
                      .paint(tones::plastic));
    side.gloss.add(box({0.014f, 0.01f, 0.016f}).move(perch + Vec3(0, 0.021f, -0.008f)).paint(tones::red));
    // The lever runs 0.062 to 0.078 ahead of the grip, widening towards its tip to leave room for
    // fingers.
    side.chrome.add(taperedTube(spline({perch + ahead * 0.02f, start + ahead * 0.062f,
                                        layout.grip + ahead * 0.066f, end + ahead * 0.078f},
                                       2),
                                {0.009f, 0.0055f, 0.005f, 0.007f}, {5})
                        .paint(tones::alloy));
    // A cable from the perch to the fork, 0.14 below its top. At a radius of 0.0032, three sides
    // are enough.
    if (!isScooter(bike.look.body))
        side.matt.add(tube(spline({perch + ahead * 0.03f, perch + ahead * 0.07f - along * 0.07f - kUp * 0.03f,
                                   layout.onFork(layout.forkLength() - 0.14f) + Vec3(0.03f, 0, 0.04f)},
                                  5),
                           0.0032f, {.sides = 3, .caps = false})
                          .paint(tones::recess));
    if (bike.look.has(Extra::Handguards))
        side.accent.add(sweep(ellipse({0.006f, 0.036f}, 6),
                              spline({perch + ahead * 0.05f - along * 0.03f, start + ahead * 0.1f,
                                      end + ahead * 0.095f, end + along * 0.03f + ahead * 0.02f},
                                     2)));
    // These bodies get no mirrors on the bar, even when the look lists them.
    const bool fairingHasMirrors = bike.look.body == BodyStyle::Sport || bike.look.body == BodyStyle::Tourer;
    if (bike.look.has(Extra::Mirrors) && !fairingHasMirrors)
        drawMirror(bike, perch + kUp * 0.015f, side);

    // A material has to be in this list to reach the bike. A part added to `side` under another
    // one, such as glass, would be lost.
    for (const auto material :
         {&Assembly::accent, &Assembly::gloss, &Assembly::matt, &Assembly::chrome, &Assembly::lamp})
        (bike.cockpit.*material).add((side.*material).mirror());
}

void drawDial(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    const Pose pose = layout.dialPose();
    const float r = kDialRadius;
    bike.cockpit.matt.add(
        barrel(kForward * 0.06f, Vec3(0), {{0, 0}, {r * 0.7f, 0.1f}, {r * 1.12f, 0.6f}, {r * 1.12f, 1}}, {16})
            .place(pose)
            .paint(tones::plastic));
    // The ring's inner edge is at 0.98 of the radius, so it overlaps the rim of the face and hides
    // the joint.
    bike.cockpit.chrome.add(barrel(Vec3(0), -kForward * 0.008f,
                                   {{r * 1.13f, 0}, {r * 1.07f, 1}, {r * 0.98f, 0}},
                                   {.sides = 16, .crease = 90})
                                .place(pose)
                                .paint(tones::chrome));
    bike.cockpit.matt.add(
        rod(layout.head() - kUp * 0.02f, pose.position + pose.rotation * Vec3(0, 0, 0.04f), 0.014f, {5})
            .paint(tones::plastic));

    // Face and needle are not given the dial's pose, unlike the housing: both stay about the
    // dial's middle.
    bike.dialFace = polygon(ellipse(Vec2(r), 16));
    // Maps -r to 0, the middle to 0.5 and r to 1, so that the square texture from `paintDial` just
    // spans the disc.
    for (Vertex& vertex : bike.dialFace.vertices)
        vertex.uv = Vec2(vertex.position) / (2 * r) + 0.5f;
    // Modelled pointing straight up, which is the middle of the sweep and not its rest. At 0.85 of
    // the radius the tip reaches pixel 54 of 64 on the face, among the ticks.
    bike.needle = polygon({{-0.003f, -0.012f}, {-0.001f, r * 0.85f}, {0.001f, r * 0.85f}, {0.003f, -0.012f}})
                      .paint(Color::hex(0xff5a26));
    // The hub is nearest the rider at -0.004, then the needle at -0.003, then the face at 0, so
    // that none of them coincide.
    bike.needle.add(polygon(ellipse(Vec2(0.007f), 8)).move({0, 0, -0.001f}).paint(tones::steel))
        .move({0, 0, -0.003f});
}

} // namespace

Shape mirrorGlass(const Outline& rim) {
    // Sky, trees and road are all that a mirror this small needs to show.
    Shape road = polygon(rim).scale(0.88f).move({0, 0, -0.002f});
    // From the top come sky above 0.002, trees down to -0.006 and road below. The shape was shrunk
    // to 0.88 first, which leaves a rim of housing around the picture.
    Shape sky =
        Stencil().above(0.002f).carve(road).paint(Color::hex(0xdfeaf0), Color::hex(0x7fb2e6), 0, 0.035f);
    const Shape trees = Stencil().above(-0.006f).carve(road).paint(Color::hex(0x5f8577));
    return sky.add(trees).add(road.paint(Color::hex(0x50545c), Color::hex(0x8a8f96), -0.035f, 0));
}

// None of the three reads what another has drawn, so their order is free.
void drawCockpit(BikeDraft& bike) {
    drawFork(bike);
    drawControls(bike);
    drawDial(bike);
}

} // namespace kickstand
