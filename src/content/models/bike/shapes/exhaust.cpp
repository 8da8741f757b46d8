/*
 * Draws the exhaust in three parts: header pipes from the engine, a silencer for each tuning
 * stage, and the tip that a stage adds at the outlet. drawExhausts() builds the headers once and
 * adds them to all the silencer variants, while the tips stay apart in bike.exhaustTips. The
 * layout's silencer and outlet points tie the parts together: headers end at the first, tips start
 * near the second. Shapes are made on the right and mirrored where the layout asks for a pair.
 */
#include "content/models/bike/shapes/assemblies.h"

namespace kickstand {
namespace {

constexpr Color kBronzed = Color::hex(0xc99a5a);
constexpr Color kBlued = Color::hex(0x3b62e0);

/// The corners of the pipes on the right, from the cylinders to the silencer.
std::vector<Path> headerRuns(const BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    // `leadIn` lies 0.08 ahead of the silencer on its own axis, so a pipe that passes through it
    // enters the silencer in line.
    const Vec3 end = layout.silencer, leadIn = end + normalized(end - layout.outlet) * 0.08f;
    const std::vector<EngineCylinder> cylinders = engineCylinders(bike);
    // Without cylinders there is no port to start from, so the pipe leaves the side of the cases
    // at the crank.
    if (cylinders.empty())
        return {{inSpace(layout.crank, 0.08f), {0.15f, 0.17f, layout.crank.x}, leadIn, end}};

    const EngineCylinder& first = cylinders.front();
    // A point on the cylinder's front face, 0.09 below its top. Negative `out` sinks the pipe's
    // open end into the cylinder; positive values stand clear of the face.
    const auto port = [&](float x, float out) {
        return first.point({x, first.height - 0.09f, first.size.y / 2 + out});
    };
    const float low = glm::min(layout.crank.y - 0.15f, end.y), front = port(0, 0.1f).z;
    if (layout.route == ExhaustRoute::High) {
        const Vec3 bend = port(0.03f, 0.08f);
        // A fifth of the way from the bend to the silencer, then shifted. A bend at 0.6 and a
        // silencer at 0.7 give 0.62, hence 0.70 for Flat and 0.56 for the others. The corner
        // before it stays 0.02 below the lower of bend and height.
        const float height =
            lerp(bend.y, end.y, 0.2f) + (bike.look.engine == EngineLayout::Flat ? 0.08f : -0.06f);
        return {{port(0.02f, -0.02f),
                 bend,
                 {0.16f, glm::min(bend.y, height) - 0.02f, bend.z + 0.02f},
                 {0.155f, height, layout.crank.x},
                 leadIn,
                 end}};
    }

    switch (bike.look.engine) {
    case EngineLayout::Flat:
        return {{port(0.01f, -0.02f), port(0.03f, 0.1f), {0.12f, low, layout.crank.x}, leadIn, end}};
    case EngineLayout::VTwin: {
        // The rear cylinder's pipe starts inside the cylinder and leaves sideways. It skips
        // `leadIn` and comes down on the silencer from above, apart from the front pipe until both
        // meet at `end`.
        const Vec3 rear = cylinders.back().point({0.05f, first.height - 0.09f, -0.04f});
        return {{port(0.05f, -0.02f), port(0.12f, 0.06f), {0.19f, end.y - 0.02f, front - 0.04f}, leadIn, end},
                {rear, rear + Vec3(0.13f, -0.03f, -0.06f), {end.x, end.y + 0.08f, rear.z - 0.07f}, end}};
    }
    default: break;
    }
    // Runs gather under the engine because only 0.3 of `x` is kept there: 0.05 and 0.135 become
    // 0.105 and 0.1305, so a gap of 0.085 shrinks to about 0.026 before both share `leadIn`.
    const auto run = [&](float x) {
        return Path{port(x, -0.02f),
                    port(x, 0.09f),
                    {x + 0.02f, low, front - 0.03f},
                    {0.09f + x * 0.3f, low, layout.crank.x - 0.15f},
                    leadIn,
                    end};
    };
    if (bike.look.engine == EngineLayout::Four)
        return {run(0.05f), run(0.135f)};
    return {run(bike.look.engine == EngineLayout::Twin ? 0.085f : 0.02f)};
}

/// A silencer's sections, as (radius, share of its length), in one colour.
struct CanPiece {
    Outline profile;
    Color color;
};

// Neighbouring pieces share a radius and a position, so the colour changes without a gap. Profiles
// start at radius 0.02 and finish at 0.022, which silencer() relies on for its inlet rod and its
// bore. Stages past 3 all get the last design.
std::vector<CanPiece> silencerPieces(int stage, bool classic) {
    const auto strap = [](float radius, float at, Color color) {
        return CanPiece{{{radius, at}, {radius, at + 0.07f}}, color};
    };
    switch (stage) {
    case 0:
        if (classic)
            return {
                {{{0.02f, 0}, {0.038f, 0.2f}, {0.042f, 0.6f}, {0.036f, 0.88f}, {0.022f, 1}}, tones::chrome}};
        return {{{{0.02f, 0}, {0.048f, 0.14f}, {0.052f, 0.86f}}, tones::steel},
                {{{0.052f, 0.86f}, {0.044f, 0.96f}, {0.022f, 1}}, tones::plastic}};
    case 1:
        return {
            {{{0.02f, 0.1f}, {0.054f, 0.18f}, {0.054f, 0.93f}, {0.022f, 0.95f}, {0.022f, 1}}, tones::chrome},
            strap(0.057f, 0.24f, tones::recess),
            strap(0.057f, 0.8f, tones::recess)};
    case 2:
        return {{{{0.02f, 0.2f}, {0.056f, 0.32f}, {0.064f, 0.9f}}, tones::recess},
                {{{0.064f, 0.9f}, {0.022f, 1}}, tones::red},
                strap(0.063f, 0.5f, tones::red)};
    case 3:
        return {{{{0.02f, 0}, {0.036f, 0.35f}, {0.07f, 0.9f}}, tones::gold},
                {{{0.07f, 0.9f}, {0.05f, 0.99f}, {0.022f, 1}}, tones::recess}};
    default:
        return {{{{0.02f, 0}, {0.066f, 0.28f}}, kBronzed},
                {{{0.066f, 0.28f}, {0.066f, 0.45f}}, tones::violet},
                {{{0.066f, 0.45f}, {0.03f, 0.7f}}, kBlued},
                {{{0.03f, 0.7f}, {0.042f, 0.72f}, {0.042f, 0.98f}, {0.022f, 1}}, tones::chrome}};
    }
}

/// The dark mouth of a pipe that ends at `end`, coming from `from`.
Shape bore(Vec3 from, Vec3 end, float radius) {
    // The axis is made one unit long, so the profile's shares are plain distances and the disc
    // sits 0.001 beyond the pipe's end. `from` and `end` must differ, or there is no direction to
    // normalize.
    return barrel(end, end + normalized(end - from), {{radius, 0.001f}, {0, 0.001f}}, {8})
        .paint(tones::recess);
}

Shape silencer(const BikeLayout& layout, int stage, bool classic) {
    // This rod fills the first quarter of the length, where the profiles of stages 1 and 2 leave a
    // gap by starting at 0.1 and 0.2.
    Shape can =
        rod(layout.silencer, lerp(layout.silencer, layout.outlet, 0.25f), 0.02f, {.sides = 8, .caps = false})
            .paint(tones::steel);
    for (const auto& [profile, color] : silencerPieces(stage, classic))
        can.add(barrel(layout.silencer, layout.outlet, profile, {stage == 2 ? 6 : 12}).paint(color));
    return can.add(bore(layout.silencer, layout.outlet, 0.023f));
}

/// What each exhaust level adds to the outlet.
Variants tips(const BikeLayout& layout) {
    // Tips begin 0.02 inside the silencer's end so that no seam shows. The list is in stage order,
    // and its first entry is empty because stage 0 adds nothing.
    const Vec3 along = normalized(layout.outlet - layout.silencer), start = layout.outlet - along * 0.02f;
    const auto trumpet = [&](Vec3 offset, float span, float mouth, Color near, Color far) {
        const Vec3 from = start + offset, to = from + along * span;
        // The colour runs from `near` to `far` along the pipe's axis; the dot products give the
        // positions of its two ends on that axis.
        return barrel(from, to, {{0.022f, 0}, {0.026f, 0.5f}, {mouth, 1}}, {10})
            .paint(near, far, dot(from, along), dot(to, along), along)
            .add(bore(from, to, mouth));
    };
    const Vec3 knee = start + along * 0.12f, top = knee + Vec3(0.06f, 0.55f, -0.22f);
    Shape stack =
        pipe({start, knee, top}, 0.027f, 0.08f, 8).paint(tones::chrome, kBlued, knee.y + 0.2f, top.y);
    return {Shape(), trumpet(Vec3(0), 0.11f, 0.036f, tones::chrome, tones::red),
            trumpet(kUp * 0.027f, 0.14f, 0.028f, tones::chrome, kBlued)
                .add(trumpet(kUp * -0.027f, 0.14f, 0.028f, tones::chrome, kBlued)),
            trumpet(Vec3(0), 0.2f, 0.075f, kBronzed, tones::gold), stack.add(bore(knee, top, 0.021f))};
}

} // namespace

void drawExhausts(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    const bool classic = isClassic(bike.look.body);

    const float radius = bike.look.engine == EngineLayout::VTwin  ? 0.024f
                         : bike.look.engine == EngineLayout::Flat ? 0.015f
                                                                  : 0.019f;
    Shape headers;
    if (isFaired(bike.look))
        headers = pipe({{0.06f, 0.22f, -0.1f}, {0.13f, 0.22f, -0.32f}, layout.silencer}, radius, 0.08f, 7);
    else
        for (const Path& run : headerRuns(bike))
            headers.add(pipe(run, radius, 0.085f, 7));
    // The blend follows the bike's length around the crank: alloy towards the rear, bronzed near
    // the ports. Classic bikes pass chrome twice and so stay one colour.
    headers.paint(classic ? tones::chrome : tones::alloy, classic ? tones::chrome : kBronzed,
                  layout.crank.x - 0.1f, layout.crank.x + 0.25f, kForward);

    // A V-twin's pipes both run on the right, whatever follows them.
    const bool twinHeaders = layout.twinSilencers && bike.look.engine != EngineLayout::VTwin;
    if (twinHeaders)
        headers.mirror();
    bike.exhaustTips = tips(layout);
    for (int stage = 0; stage < int(bike.exhausts.size()); ++stage) {
        Shape can = silencer(layout, stage, classic);
        // Mirroring must come before the headers are added. They have already been mirrored if
        // they should be, and a V-twin's would otherwise appear on the left too.
        if (layout.twinSilencers) {
            can.mirror();
            bike.exhaustTips[stage].mirror();
        }
        bike.exhausts[stage] = can.add(headers);
    }
}

} // namespace kickstand
