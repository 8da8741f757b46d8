#include "content/worlds/kit/props/track_props.h"

namespace kickstand {
namespace {

// The foot lies 2 cm underground, so no edge stands up where wheels roll on.
constexpr float kBuried = -0.02f;

/// The ramp's (z, y) from its foot to its far end.
Outline rampProfile(const RampStyle& style) {
    constexpr int kPieces = 8;
    // Centres the whole length on z = 0: a run of 4, a deck of 2 and a landing of 6 start at -6
    // and end at 6.
    const float start = -(style.run + style.deck + style.landing) / 2;
    // `curve` blends a straight slope at 0 into a parabola at 1. Halfway up a 2 m ramp that is
    // 0.99 or 0.485.
    const auto rise = [&](float t) { return lerp(kBuried, style.height, lerp(t, t * t, style.curve)); };
    Outline profile;
    for (int piece = 0; piece <= kPieces; ++piece)
        profile.push_back({start + style.run * float(piece) / kPieces, rise(float(piece) / kPieces)});
    if (style.deck > 0)
        profile.push_back({start + style.run + style.deck, style.height});
    // The landing is the run's curve reversed. It starts one piece below the top, because the
    // point at full height is already in the profile, and ends at ground level at `-start`.
    if (style.landing > 0)
        for (int piece = kPieces - 1; piece >= 0; --piece)
            profile.push_back(
                {-start - style.landing * float(piece) / kPieces, rise(float(piece) / kPieces)});
    return profile;
}

Shape chequers(Vec3 centre, int columns, int rows, float side) {
    Shape squares;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Counts from the middle of the board: four columns sit at -1.5, -0.5, 0.5 and 1.5
            // times the side.
            const Vec2 offset = (Vec2(column, row) - Vec2(columns - 1, rows - 1) / 2.0f) * side;
            squares.add(panel(centre + Vec3(offset, 0), Vec2(side),
                              (row + column) % 2 ? palette::rubber : colors::white));
        }
    return squares;
}

} // namespace

Prop ramp(const RampStyle& style) {
    constexpr float kEdge = 0.3f;
    const Outline profile = rampProfile(style);
    const float half = style.width / 2;
    // The profile's first z is minus half the length, so the footprint's depth comes to the full
    // length.
    Prop prop{.tag = surface::ramp, .footprint = {style.width, -2 * profile[0].x}};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec3 a{0, profile[i - 1].y, profile[i - 1].x}, b{0, profile[i].y, profile[i].x};
        const auto strip = [&](float from, float to) {
            return quad(a + kRight * from, b + kRight * from, b + kRight * to, a + kRight * to);
        };
        // Sides reach 0.3 below ground, which hides gaps on uneven land.
        const Shape sides = quad({half, -0.3f, a.z}, {half, a.y, a.z}, {half, b.y, b.z}, {half, -0.3f, b.z})
                                .paint(style.sides)
                                .mirror();
        // The riding surface leaves 0.3 on both sides for the edge stripes, so the width has to be
        // more than 0.6.
        prop.body.add(strip(kEdge - half, half - kEdge).paint(style.surface.shaded(i % 2 ? 1.04f : 0.98f)))
            .add(sides);
        prop.body.add(strip(half - kEdge, half).paint(i % 2 ? style.sides : palette::trim).mirror());
        // The solid spans the full width in one strip, since stripes make no difference to a
        // wheel.
        prop.solid.add(strip(-half, half)).add(sides);
        // Arrows go on pieces 3, 5 and 7 of the run; the flat deck and the falling landing fail
        // the height test.
        if (i % 2 && i > 1 && b.y > a.y) {
            // Half an arrow with its tip at b, completed by the mirror and lifted 2 cm so that it
            // doesn't flicker against the surface.
            const Vec3 lift = kUp * 0.02f, wing = kRight * (half * 0.4f), middle = lerp(a, b, 0.45f);
            prop.body.add(
                quad(a - wing, middle - wing, b, lerp(a, b, 0.55f)).move(lift).paint(style.sides).mirror());
        }
    }
    // Without a landing the ramp ends in mid-air, so an upright wall closes it, in the solid as
    // well.
    if (style.landing <= 0) {
        const Shape back =
            panel({0, style.height / 2, profile.back().x}, {style.width, style.height}, style.sides).flip();
        prop.body.add(back);
        prop.solid.add(back);
    }
    prop.distant = Shape(prop.solid).paint(lerp(style.surface, style.sides, 0.4f));

    // The low ends would lie under their own painted shadow.
    Path& caster = prop.shadowCasters.emplace_back();
    // Points go in as pairs, on the ground and at the surface, for both edges. A ramp no higher
    // than 0.25 leaves the caster empty.
    for (Vec2 point : profile)
        if (point.y > 0.25f)
            for (float x : {-half, half})
                caster.insert(caster.end(), {{x, 0, point.x}, {x, point.y, point.x}});
    return prop;
}

Prop gate(const GateStyle& style) {
    constexpr float kBannerMiddle = 6.9f, kBannerHeight = 2.2f, kLeg = 0.8f;
    // Keeps the full width clear between the legs: at a width of 10 their middles are at 5.4 and
    // their inner faces at 5.
    const float legX = (style.width + kLeg) / 2;
    Prop prop{.body = box({style.width + 2 * kLeg, kBannerHeight + 0.3f, 0.6f})
                          .move(kUp * kBannerMiddle)
                          .paint(palette::iron)};
    prop.shadowCasters.push_back(cornersOf(prop.body));
    for (float x : {-legX, legX}) {
        // Four bands of 1.55 rise from -0.5 to 5.7, just into the beam, whose underside is at
        // 5.65.
        for (int band = 0; band < 4; ++band)
            prop.body.add(standingBox({kLeg, 1.55f, kLeg}, {x, 1.55f * float(band) - 0.5f, 0},
                                      band % 2 ? palette::trim : style.color));
        prop.block({kLeg, 5.7f, kLeg}, {x, 0, 0});
    }
    prop.distant = Shape(prop.body).paint(style.color);

    // Chequers take a square off both ends of the banner. At a width of 10 it shrinks from 10.8 to
    // 6.4 and the squares are centred at ±4.3, edge to edge with it. A chequered gate must be
    // wider than 3.6 to leave a banner at all.
    const float flagWidth = style.chequered ? kBannerHeight : 0;
    const Vec2 banner{style.width + kLeg - 2 * flagWidth, kBannerHeight};
    Prop face{.glow = panel({0, kBannerMiddle, -0.34f}, banner, style.color)};
    if (style.chequered)
        for (float side : {-0.5f, 0.5f})
            face.glow.add(
                chequers({side * (banner.x + flagWidth), kBannerMiddle, -0.34f}, 4, 4, flagWidth / 4));
    if (!style.text.empty())
        face.inscriptions.push_back(
            {std::string(style.text), {{0, kBannerMiddle, -0.38f}}, banner * 0.95f, colors::white});
    // The second copy is turned, not mirrored, so the text reads properly from both directions.
    return prop.add(face).add(face, {}, 180);
}

Prop arch(float width, Color color) {
    constexpr int kBands = 11;
    // The tube's middle runs 0.5 outside the half width. Neighbouring bands ask for the same
    // section at their joint, so they meet without a gap.
    const auto section = [&](int band) {
        const Quat turn = angleAxis(180 * float(band) / kBands, kForward);
        return placed(ellipse(Vec2(0.5f), 6), {turn * kRight * (width / 2 + 0.5f), turn * euler(90, 0, 0)});
    };
    Prop prop;
    // With eleven bands both feet get the gate colour, and white takes the odd ones.
    for (int band = 0; band < kBands; ++band)
        prop.glow.add(
            loft({section(band), section(band + 1)}, {.crease = 70, .caps = false})
                .paintBy([&](const Vertex& vertex) {
                    // Shades from 0.7 underneath to 1 on top, which gives the glowing tube a
                    // rounded look.
                    return (band % 2 ? colors::white : color).shaded(0.85f + 0.15f * vertex.normal.y);
                }));
    prop.distant = prop.glow;
    return prop;
}

Prop trafficCone() {
    Prop prop{.body = standingBox({0.42f, 0.05f, 0.42f}, {}, palette::signalOrange)};
    const auto band = [&](float from, float to, Color color) {
        // One straight slope for the three bands, so they join flush: the radius is 0.159 at the
        // base and about 0.01 at the tip.
        const auto at = [](float y) { return Vec2(0.17f - 0.22f * y, y); };
        prop.body.add(lathe({at(from), at(to)}, {.sides = 6, .crease = 70}).paint(color));
    };
    band(0.05f, 0.3f, palette::signalOrange);
    band(0.3f, 0.46f, colors::white);
    band(0.46f, 0.72f, palette::signalOrange);
    return prop;
}

Prop hayBale() {
    Prop bale{.body =
                  cylinder(0.7f, 1.2f, {.sides = 8}).rotate(0, 0, 90).move(kUp * 0.62f).paint(palette::trim),
              .footprint = Vec2(1.5f)};
    // A plain cube stands in for the round bale in collisions.
    return bale.block(Vec3(1.2f));
}

Prop roadBlock() {
    Prop prop{.footprint = {2.4f, 1}};
    // Six stripes of 0.4 centred from -1 to 1 make a board 2.4 wide, the same as the solid below.
    for (int stripe = 0; stripe < 6; ++stripe)
        prop.body.add(panel({0.4f * float(stripe) - 1, 0.9f, 0}, {0.4f, 0.32f},
                            stripe % 2 ? palette::signalRed : palette::signalYellow)
                          .twoSided());
    for (float z : {-0.4f, 0.4f})
        prop.body.add(post({1.1f, 0, z}, {1.1f, 1.1f, 0}, 0.07f, 0.07f, palette::trim).mirror());
    prop.solid = standingBox({2.4f, 1.1f, 0.4f}, {}, {});
    return prop;
}

} // namespace kickstand
