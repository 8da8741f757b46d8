/*
 * Builds the mechanical middle of the bike: cases, cylinders, carburettor, foot pegs and side
 * stand, all but the scooter pegs placed from the layout's points. drawEngine() is the entry; it
 * sets bike.pegs and adds to bike.engine, so the draft's look and layout must be filled in
 * beforehand. The cylinders' poses and sizes come from engineCylinders() alone, which the exhaust
 * code calls too, so pipes and cylinders move together. Cylinders and cases are shaped about their
 * own origin and moved into the bike's space last.
 */
#include "content/models/bike/shapes/assemblies.h"

namespace kickstand {
namespace {

/// A stack of cooling fins with a cover on top.
Shape finnedCylinder(const EngineCylinder& cylinder, Color fins, Color cover) {
    // Cuts an eight-sided section at height `y`. A `size` of 1 gives the full footprint and 0
    // pulls it in by 0.02 on all sides, so a 0.18 wide cylinder has a half width of 0.09 or 0.07.
    // The outline is drawn flat, then turned 90 degrees to lie across the cylinder.
    const auto ring = [&](float y, float size) {
        const Vec2 half = cylinder.size / 2.0f - Vec2(0.02f * (1 - size));
        const Vec2 cut = half - Vec2(0.025f);
        return placed({{half.x, cut.y},
                       {cut.x, half.y},
                       {-cut.x, half.y},
                       {-half.x, cut.y},
                       {-half.x, -cut.y},
                       {-cut.x, -half.y},
                       {cut.x, -half.y},
                       {half.x, -cut.y}},
                      {{0, y, 0}, euler(90, 0, 0)});
    };
    constexpr float kPitch = 0.03f;
    const float top = cylinder.height - 0.045f;
    Shape stack = loft({ring(0, 0), ring(top, 0)}, {.caps = false}).paint(tones::recess);
    // Works down from the cover. A height of 0.3 puts `top` at 0.255 and gives six fins, from
    // 0.225 to 0.075; their size falls from about 1.03 to 0.68, so the stack narrows towards the
    // cases.
    for (float y = top - kPitch; y > 0.07f; y -= kPitch) {
        const float size = lerp(0.5f, 1.1f, y / top);
        // A fin starts and ends on the core's own section, size 0, so it needs no caps. It takes
        // 0.019 of the 0.03 pitch, and the rest shows the core between the fins.
        stack.add(loft({ring(y - 0.007f, 0), ring(y, size), ring(y + 0.009f, size), ring(y + 0.012f, 0)},
                       {.crease = 30, .caps = false})
                      .paintBy([&](const Vertex& vertex) {
                          return std::abs(vertex.normal.y) > 0.5f ? fins.shaded(0.45f) : fins;
                      }));
    }
    // Closes the upper end of the core, which was lofted without caps.
    stack.add(bevelledBox({cylinder.size.x * 0.94f, 0.06f, cylinder.size.y * 0.9f}, 0.02f)
                  .move({0, top + 0.02f, 0})
                  .paint(cover));
    return stack.place(cylinder.base);
}

float caseHalfWidth(EngineLayout layout) {
    return layout == EngineLayout::Four                                    ? 0.16f
           : layout == EngineLayout::Twin || layout == EngineLayout::VTwin ? 0.115f
                                                                           : 0.085f;
}

Shape cases(const BikeDraft& bike, Color metal, Color covers) {
    const float half = caseHalfWidth(bike.look.engine), size = bike.look.engine == EngineLayout::Flat ? 0.8f
                                                               : half > 0.1f                          ? 1.2f
                                                                                                      : 1.08f;
    const Outline outline = roundOutline(
        {{0.14f, 0.08f}, {0.13f, -0.11f}, {-0.19f, -0.11f}, {-0.2f, 0.1f}, {0, 0.12f}}, 0.06f, 2);
    Shape block = plate(outline, -half, 2 * half, 0.02f).paint(metal);
    Shape lids = boss({-0.06f, 0}, 0.085f, half, half + 0.035f, 14)
                     .add(boss({0.07f, -0.02f}, 0.05f, half, half + 0.025f, 10))
                     .paint(covers);
    lids.add(boss({-0.06f, 0}, 0.04f, half + 0.03f, half + 0.04f, 8).paint(metal));
    // Six bolt heads on a circle of 0.062, between the small cap's 0.04 and the lid's edge at
    // 0.085. They sit 0.001 proud of the lid's face so that the two surfaces don't coincide.
    for (float angle = 0; angle < 360; angle += 60)
        lids.add(polygon(ellipse(Vec2(0.006f), 4))
                     .rotate(0, -90, 0)
                     .move(inSpace(Vec2(-0.06f, 0) + bearing(angle) * 0.062f, half + 0.036f))
                     .paint(tones::recess));
    // Scaling comes before the move, so the cases grow about the crank. Width stays out of it
    // because `half` has already set it.
    return block.add(lids.mirror()).scale({1, size, size}).move(inSpace(bike.layout.crank));
}

/// The carburettor behind an upright cylinder, and the hose to the air box.
Shape carburettor(const EngineCylinder& cylinder) {
    const Vec3 inlet = cylinder.point({0, cylinder.height - 0.1f, -cylinder.size.y / 2}),
               body = inlet - kForward * 0.055f;
    Shape parts =
        taperedTube({inlet + kForward * 0.02f, body - kForward * 0.04f, body + Vec3(0, 0.06f, -0.14f)},
                    {0.026f, 0.034f, 0.06f}, {.sides = 7, .caps = false})
            .paint(tones::rubber);
    return parts.add(bevelledBox({0.085f, 0.12f, 0.055f}, 0.014f).move(body).paint(tones::alloy));
}

/// Folded up, on the left.
Shape sideStand(const BikeLayout& layout) {
    const Vec3 hinge = inSpace(layout.crank - Vec2(0.1f, 0.14f), -0.13f),
               foot = hinge + Vec3(-0.025f, 0.02f, -0.24f);
    return pipe({hinge, foot, foot - kRight * 0.04f}, 0.008f, 0.015f, 4).paint(tones::steel);
}

Shape pegs(const BikeDraft& bike) {
    // The rubber has a radius of 0.016, so lowering its axis by 0.014 brings its upper side to
    // within 0.002 of the layout's peg point, where the foot rests.
    const Vec3 peg = bike.layout.peg - kUp * 0.014f;
    if (isScooter(bike.look.body))
        return rod({0.15f, 0.33f, -0.25f}, {0.25f, 0.33f, -0.27f}, 0.014f, {6}).paint(tones::alloy).mirror();
    const Vec3 inner = peg - kRight * 0.06f;
    Shape side = rod(inner, peg + kRight * 0.055f, 0.016f, {6}).paint(tones::rubber);
    // The bracket starts below the crank, but its z is zeroed and replaced by 0.8 of the peg's.
    // With a peg at z -0.25 it starts at -0.2 and runs mostly outwards.
    side.add(
        pipe({inSpace(bike.layout.crank - Vec2(0, 0.03f), 0.05f) * Vec3(1, 1, 0) + kForward * (peg.z * 0.8f),
              inner},
             0.014f)
            .paint(tones::steel));
    side.add(pipe({inner, inner + Vec3(0.005f, -0.012f, 0.13f), inner + Vec3(0.06f, -0.012f, 0.135f)}, 0.007f,
                  0.015f, 4)
                 .paint(tones::alloy));
    // The stand is added after mirroring, which keeps it on one side only.
    return side.mirror().add(sideStand(bike.layout));
}

} // namespace

// Positive tilt leans a cylinder forwards. The list is empty for an enclosed engine, so callers
// must check before using front() or back().
std::vector<EngineCylinder> engineCylinders(const BikeDraft& bike) {
    const auto cylinder = [&](float tilt, Vec2 size, float height) {
        return EngineCylinder{
            {inSpace(bike.layout.crank + Vec2(0.03f, 0.02f)), euler(tilt, 0, 0)}, size, height};
    };
    switch (bike.look.engine) {
    case EngineLayout::Enclosed: return {};
    case EngineLayout::Flat: return {cylinder(76, {0.13f, 0.125f}, 0.26f)};
    case EngineLayout::Single: return {cylinder(10, {0.18f, 0.18f}, 0.3f)};
    case EngineLayout::Twin: return {cylinder(10, {0.27f, 0.18f}, 0.33f)};
    case EngineLayout::Four: return {cylinder(17, {0.38f, 0.17f}, 0.33f)};
    case EngineLayout::VTwin: break;
    }
    // The forward cylinder comes first; headerRuns() takes front() and back() in that order.
    return {cylinder(27, {0.19f, 0.17f}, 0.37f), cylinder(-27, {0.19f, 0.17f}, 0.37f)};
}

void drawEngine(BikeDraft& bike) {
    // Set before the early return, because enclosed engines need pegs as well.
    bike.pegs = pegs(bike);
    if (bike.look.engine == EngineLayout::Enclosed) {
        bike.engine.add(boss(bike.layout.crank, 0.085f, -0.1f, 0.15f).paint(tones::graphite));
        return;
    }
    const bool classic = isClassic(bike.look.body);
    const bool polished = classic && bike.look.engine == EngineLayout::Flat;
    bike.engine.add(cases(bike, polished ? tones::steel : tones::graphite.shaded(0.8f),
                          classic ? tones::chrome : Color::hex(0x7d6f58)));

    const bool faired = isFaired(bike.look);
    if (bike.look.engine == EngineLayout::Single && !faired)
        bike.engine.add(carburettor(engineCylinders(bike).front()));
    // Behind a fairing a plain box stands in for the fins. It is raised by half its height first,
    // so that its foot, not its middle, lands on the cylinder's base.
    for (const EngineCylinder& cylinder : engineCylinders(bike))
        bike.engine.add(faired ? box({cylinder.size.x * 0.8f, cylinder.height, cylinder.size.y})
                                     .move(kUp * cylinder.height / 2.0f)
                                     .place(cylinder.base)
                                     .paint(tones::plastic)
                               : finnedCylinder(cylinder, classic ? tones::alloy : tones::steel,
                                                classic ? tones::chrome : tones::graphite));
}

} // namespace kickstand
