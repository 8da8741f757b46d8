/*
 * Holds the fittings and surface tools that the bike builders share: saddles, lamps, plates,
 * screens, caps, a tube frame, badges and inlays. The inlay functions move surface from one
 * material group of an Assembly to another, while addBadge lays a textured copy on top and leaves
 * the surface beneath alone. Both work on what the groups contain when called, so the order of
 * calls decides what gets marked. Most fittings are modelled around the origin or on one side,
 * then moved or mirrored into place.
 */
#include "content/models/bike/bodywork/bodywork.h"

namespace kickstand {

void addSaddle(BikeDraft& bike, const std::vector<Rib>& ribs) {
    const Color cover = bike.look.colors.seat;
    // Shading follows the surface normal: faces pointing up get the cover colour lifted 7% towards
    // white, and upright faces get it at 0.85.
    bike.bodywork.matt.add(hull(ribs, RibShape::Dome, 2).paintBy([&](const Vertex& vertex) {
        return lerp(cover.shaded(0.85f), lerp(cover, colors::white, 0.07f), vertex.normal.y);
    }));
}

void addRoundHeadlamp(Assembly& to, Vec2 centre, float radius) {
    const Vec3 front = inSpace(centre), back = front - kForward * radius * 1.5f;
    // Profile pairs give a radius and a share of the way from back to front, so values above 1 lie
    // ahead of the rim. With radius 0.07 the shell is 0.105 deep and the lens tip, at 1.18, stands
    // about 0.019 proud.
    to.chrome.add(barrel(back, front,
                         {{0, 0},
                          {radius * 0.6f, 0.15f},
                          {radius * 0.95f, 0.6f},
                          {radius * 1.04f, 1},
                          {radius * 0.88f, 1.04f}},
                         {14})
                      .paint(tones::chrome));
    to.lamp.add(
        barrel(back, front, {{radius * 0.9f, 1.02f}, {radius * 0.55f, 1.13f}, {0, 1.18f}}, {14})
            .paint(Color::hex(0xcfc9b0), tones::headlamp, front.z, front.z + radius * 0.2f, kForward));
}

void addIndicators(Assembly& to, Vec3 place) {
    // The stalk already spans both sides, so just the lamp is mirrored. place must be a point off
    // the centre line.
    to.matt.add(
        rod(place * Vec3(-1, 1, 1), place, 0.006f, {.sides = 4, .caps = false}).paint(tones::plastic));
    to.lamp.add(sphere(0.017f, {6})
                    .scale({1.4f, 1, 1})
                    .move(place)
                    .paint(tones::amber.shaded(0.7f), tones::amber, place.y - 0.02f, place.y + 0.01f)
                    .mirror());
}

void addTailLamp(BikeDraft& bike, Vec2 centre) {
    // The lamp itself is modelled about the origin in its own Assembly, and its position on the
    // bike is recorded separately.
    bike.tailLampPlace = inSpace(centre);
    bike.tailLamp.chrome.add(
        bevelledBox({0.095f, 0.055f, 0.07f}, 0.015f).move(inSpace({0.03f, 0})).paint(tones::chrome));
    bike.tailLamp.lamp.add(
        bevelledBox({0.085f, 0.045f, 0.03f}, 0.012f).move(inSpace({-0.008f, 0})).paint(tones::tailLamp));
}

void addNumberPlate(Assembly& to, Vec2 from, Vec2 centre) {
    to.matt.add(sweep(ellipse({0.035f, 0.008f}, 4), {inSpace(from), inSpace(centre + Vec2(0.022f, 0.04f))})
                    .paint(tones::plastic));
    const auto mark = [](Vec2 low, Vec2 high, Color color) {
        // The marks sit at z = -0.005, clear of the sign's face at -0.003, so the two do not
        // flicker through each other.
        return polygon({low, {low.x, high.y}, high, {high.x, low.y}}).move({0, 0, -0.005f}).paint(color);
    };
    Shape sign = box({0.135f, 0.1f, 0.006f}).paintBy([](const Vertex& vertex) {
        return vertex.normal.z < 0 ? tones::ivory : tones::plastic;
    });
    sign.add(mark({-0.064f, 0.004f}, {-0.044f, 0.046f}, tones::blue));
    for (const Vec2& corner : Outline{
             {-0.025f, 0.008f}, {0.01f, 0.008f}, {-0.046f, -0.038f}, {-0.011f, -0.038f}, {0.024f, -0.038f}})
        sign.add(mark(corner, corner + Vec2(0.022f, 0.03f), tones::plastic));
    // The finished sign is tilted while still at the origin; turning it after the move would swing
    // it away from centre.
    to.matt.add(sign.rotate(22, 0, 0).move(inSpace(centre)));
}

void addWindscreen(Assembly& to, Vec2 foot, Vec2 top, float halfWidth, float wrap) {
    constexpr int kRows = 4, kHalfColumns = 4;
    // foot and top must differ, because normalising a zero vector gives no valid direction. For an
    // upright screen, out points forward.
    const Vec2 rise = top - foot, out = glm::normalize(Vec2(rise.y, -rise.x));
    std::vector<Path> rows(kRows + 1);
    for (int row = 0; row <= kRows; ++row)
        for (int column = -kHalfColumns; column <= kHalfColumns; ++column) {
            // up runs from 0 to 1 and side from -1 to 1. The 4 * up * (1 - up) term peaks at 1
            // halfway up, bulging the screen by 0.054 of its length, while wrap pulls the edges
            // back and the fourth power lowers just the corners.
            const float up = float(row) / kRows, side = float(column) / kHalfColumns;
            const Vec2 point = foot + rise * up * (1 - 0.14f * side * side * side * side) +
                               out * (0.09f * length(rise) * 4 * up * (1 - up) * 0.6f - wrap * side * side);
            rows[row].push_back(inSpace(point, halfWidth * std::sin(side * 1.3f) * (1 - 0.15f * up * up)));
        }
    to.glass.add(sheet(rows).flip().paint(tones::smoke));
    to.matt.add(tube(rows.back(), 0.004f, {.sides = 3, .caps = false}).paint(tones::plastic));
}

void addFuelCap(Assembly& to, Vec2 centre, float slope) {
    // The rim starts 0.02 below centre, so it stays sunk in a curved tank. A positive slope suits
    // a surface that rises towards the front.
    Shape cap = lathe({{0.036f, -0.02f}, {0.036f, 0.006f}, {0.027f, 0.012f}}, {14}).paint(tones::alloy);
    cap.add(lathe({{0.027f, 0.012f}, {0, 0.015f}}, {14}).paint(tones::graphite));
    to.gloss.add(cap.rotate(-slope, 0, 0).move(inSpace(centre)));
}

void addCradleFrame(BikeDraft& bike, Vec2 seatPost, Vec2 tail) {
    const BikeLayout& layout = bike.layout;
    const Vec3 neckTop = layout.onFork(layout.forkLength() - 0.06f),
               neckFoot = layout.onFork(layout.forkLength() - 0.17f);
    const float floor = layout.crank.y - 0.145f, x = 0.1f, r = 0.016f;
    const Vec3 pivot = inSpace(layout.pivot + Vec2(-0.02f, 0), x + 0.01f),
               post = inSpace(seatPost, x - 0.015f);
    // Both pipes pass through post and the brace starts at pivot, so the tubes keep meeting when
    // the layout changes.
    Shape side = pipe({neckFoot + Vec3(0.012f, 0, -0.03f),
                       {x - 0.03f, floor, layout.crank.x + 0.25f},
                       {x, floor, pivot.z + 0.01f},
                       pivot,
                       post},
                      r, 0.09f);
    side.add(pipe({neckTop - kForward * 0.03f, post, inSpace(tail, x)}, r));
    side.add(rod(pivot, lerp(post, inSpace(tail, x), 0.7f), r * 0.85f, {6}));
    bike.frame.add(side.mirror());
}

void addBadge(BikeDraft& bike, Vec2 centre, float width, Color color, float slope) {
    const Vec2 along = bearing(90 - slope), up = bearing(-slope);
    const float height = width / 3;
    const Stencil stencil =
        Stencil::fromSide(stripe(centre - along * width / 2.0f, centre + along * width / 2.0f, height))
            .across(0.03f);
    Assembly& bodywork = bike.bodywork;
    // The loop works on copies, so carving leaves the real panels whole. Surfaces added after this
    // call get no badge.
    for (Shape surface : {bodywork.body, bodywork.accent, bodywork.gloss}) {
        Shape patch = stencil.carve(surface);
        for (Vertex& vertex : patch.vertices) {
            const Vec2 offset = fromSide(vertex.position) - centre;
            // On the left the front is to the reader's left.
            vertex.uv = Vec2(std::copysign(1.0f, vertex.position.x) * dot(offset, along) / width,
                             dot(offset, up) / height) +
                        0.5f;
            // The patch coincides with the panel it was copied from, so it is lifted slightly to
            // avoid flicker.
            vertex.position += vertex.normal * 0.0005f;
        }
        bodywork.badge.add(patch.paint(color));
    }
}

void inlayAccent(Assembly& assembly, const Stencil& stencil) {
    assembly.accent.add(stencil.carve(assembly.body));
}

void inlayAccent(Assembly& assembly, const Outline& outline) {
    inlayAccent(assembly, Stencil::fromSide(outline));
}

// Carves the accent as well as the body, so a stripe may cross the seam between them. Gloss is not
// carved, so where two colour inlays overlap the first one stays.
void inlayColor(Assembly& assembly, const Stencil& stencil, Color color) {
    assembly.gloss.add(stencil.carve(assembly.body).paint(color))
        .add(stencil.carve(assembly.accent).paint(color));
}

void inlayColor(Assembly& assembly, const Outline& outline, Color color) {
    inlayColor(assembly, Stencil::fromSide(outline), color);
}

void inlayLamp(Assembly& assembly, const Stencil& stencil, Color color) {
    assembly.lamp.add(stencil.carve(assembly.body).paint(color))
        .add(stencil.carve(assembly.accent).paint(color));
}

// Gives a rectangle with half the width on either side of the line. From (0, 0) to (1, 0) with
// width 0.12, the corners lie at heights -0.06 and 0.06. The two ends must differ.
Outline stripe(Vec2 from, Vec2 to, float width) {
    const Vec2 along = glm::normalize(to - from), side = Vec2(-along.y, along.x) * width / 2.0f;
    return {from - side, from + side, to + side, to - side};
}

} // namespace kickstand
