/*
 * Draws the cruiser family: frame, tank, rear end, saddles and front end, varied by body style and
 * extras. Each step adds shapes to the draft's bodywork, cockpit or mudguard. The tank must come
 * before the other bodywork, since it assigns the main body where later parts add to it. Parts
 * with stripes or lamps of their own are built in a separate assembly and merged afterwards, so
 * that their stencils don't touch the rest of the bike.
 */
#include "content/models/bike/bodywork/bodywork.h"

namespace kickstand {
namespace {

// Replaces whatever the main body held, so it has to run before anything is added there.
void addTeardropTank(BikeDraft& bike) {
    Assembly& body = bike.bodywork;
    const Vec2 head = fromSide(bike.layout.head());
    const bool chopper = bike.look.body == BodyStyle::Chopper;
    const float width = chopper ? 0.125f : bike.look.body == BodyStyle::Bobber ? 0.15f : 0.19f, y = head.y;
    // The front three ribs follow the steering head, while the last two stand at fixed places. The
    // tail thus ends at z = -0.19, under the saddle that starts at -0.13, however the head moves.
    body.body = hull({rib(head.x - 0.05f, y - 0.09f, y - 0.02f, 0.03f),
                      rib(head.x - 0.11f, y - 0.17f, y + 0.03f, width * 0.75f),
                      rib(head.x - 0.26f, y - 0.21f, y + 0.035f, width),
                      rib(-0.05f, 0.69f, y - 0.08f, width * 0.72f), rib(-0.19f, 0.67f, 0.73f, 0.04f)},
                     RibShape::Round);
    // The reference point for the flames, the painted field and the badge, so the decoration moves
    // with the steering head as the front of the tank does.
    const Vec2 flank(head.x - 0.27f, y - 0.1f);
    if (chopper) {
        // Flames lick back from the nose.
        for (const auto& [lift, reach] : {std::pair{0.07f, 0.3f}, {0.0f, 0.44f}, {-0.07f, 0.32f}})
            inlayAccent(body,
                        {flank + Vec2(0.22f, lift + 0.13f), flank + Vec2(0.14f - reach, lift - reach * 0.25f),
                         flank + Vec2(0.22f, lift - 0.01f)});
        addBadge(bike, flank + Vec2(0.02f, 0), 0.17f, tones::ivory, 14);
    } else {
        const Outline field = roundOutline(
            {flank + Vec2(0.16f, 0.09f), flank + Vec2(-0.3f, -0.05f), flank + Vec2(0.13f, -0.07f)}, 0.07f, 3);
        inlayAccent(body, Stencil::fromSide(field).across(0.04f));
        // The badge lies on the accent field and needs to stand out from it. Only the accent's red
        // part is tested: above 0.5 the badge takes the body colour, otherwise the graphic colour.
        addBadge(bike, flank + Vec2(0.02f, -0.005f), 0.19f,
                 bike.look.colors.accent.r > 0.5f ? bike.look.colors.body : bike.look.colors.graphic, 8);
    }
    addFuelCap(body, {head.x - 0.2f, y + 0.04f});
}

/// The wide fairing that turns with the bars.
void addBatwing(BikeDraft& bike) {
    Assembly& cockpit = bike.cockpit;
    const float z = bike.layout.head().z;
    Assembly wing{.body =
                      hull({tier(0.76f, z + 0.14f, z + 0.22f, 0.09f), tier(0.86f, z + 0.1f, z + 0.28f, 0.2f),
                            tier(0.98f, z + 0.06f, z + 0.24f, 0.36f),
                            tier(1.07f, z + 0.08f, z + 0.18f, 0.33f), tier(1.1f, z + 0.1f, z + 0.15f, 0.2f)},
                           RibShape::Dome, 2)};
    cockpit.matt.add(carve(wing.body, {{z, 0.7f}, {z + 0.17f, 0.7f}, {z + 0.085f, 0.98f}, {z, 0.98f}})
                         .add(Stencil().behind(z + 0.105f).carve(wing.body))
                         .paint(tones::plastic));
    inlayAccent(wing, Stencil().above(1.0f).below(1.04f));
    // Two sizes of gauge are mirrored, which makes four.
    for (const auto& [x, radius] : {std::pair{0.125f, 0.03f}, {0.24f, 0.042f}}) {
        const Vec3 centre(x, 1.0f, z + 0.058f);
        cockpit.chrome.add(
            barrel(centre + kForward * 0.03f, centre, {{radius, 0}, {radius, 1}, {radius * 0.85f, 1}}, {12})
                .paint(tones::chrome)
                .mirror());
        // The face sits a millimetre ahead of the bezel's rear lip and is slightly wider than its
        // opening. For a radius of 0.03 the face has 0.027 and the opening 0.0255, so the lip
        // hides the edge of the face from the rider.
        cockpit.matt.add(polygon(ellipse(Vec2(radius * 0.9f), 12))
                             .move(centre + kForward * 0.001f)
                             .paint(x < 0.2f ? tones::ivory : tones::graphite)
                             .mirror());
    }
    cockpit.body.add(wing.body);
    cockpit.accent.add(wing.accent);
    // The foot is at 1.08, below the wing's top at 1.1, so no gap shows between them.
    addWindscreen(cockpit, {z + 0.16f, 1.08f}, {z + 0.08f, bike.look.has(Extra::Screen) ? 1.34f : 1.2f},
                  0.25f, 0.05f);
    addRoundHeadlamp(cockpit, {z + 0.31f, 0.89f}, 0.085f);
}

void addSaddlebags(BikeDraft& bike) {
    // One bag is drawn about the middle, moved 0.24 to the right and then mirrored into a pair.
    // The stripes are inlaid after that and so mark both bags.
    Assembly bag{.body = hull({rib(-0.52f, 0.34f, 0.6f, 0.05f), rib(-0.58f, 0.28f, 0.66f, 0.1f),
                               rib(-0.95f, 0.27f, 0.64f, 0.1f), rib(-1.16f, 0.26f, 0.46f, 0.075f),
                               rib(-1.2f, 0.27f, 0.33f, 0.05f)},
                              RibShape::Case, 2)
                             .move(kRight * 0.24f)
                             .mirror()};
    inlayAccent(bag, stripe({-0.5f, 0.5f}, {-1.2f, 0.4f}, 0.09f));
    inlayColor(bag, stripe({-0.5f, 0.585f}, {-1.2f, 0.54f}, 0.01f), tones::recess);
    // The inlays have moved parts of the bag out of its body, so the accent and gloss must be
    // merged too, or the bags would have gaps.
    bike.bodywork.body.add(bag.body);
    bike.bodywork.accent.add(bag.accent);
    bike.bodywork.gloss.add(bag.gloss);
}

/// A boot between the two rear wheels, and a wing over each.
void addTrikeBody(BikeDraft& bike) {
    Assembly& body = bike.bodywork;
    const BikeLayout& layout = bike.layout;
    Assembly boot{.body = hull({rib(-0.48f, 0.36f, 0.62f, 0.24f), rib(-0.6f, 0.3f, 0.72f, 0.36f),
                                rib(-1.1f, 0.3f, 0.74f, 0.36f), rib(-1.25f, 0.36f, 0.62f, 0.3f)},
                               RibShape::Case, 2)};
    // The boot ends at z = -1.25, so a stencil behind -1.245 takes just the last five millimetres
    // and the lamps stay on the rear face.
    inlayLamp(boot, Stencil().behind(-1.245f).across(0.14f, 0.27f).above(0.53f).below(0.59f),
              tones::tailLamp);
    inlayColor(boot, Stencil().above(0.42f).below(0.5f), bike.look.colors.graphic);
    body.body.add(boot.body);
    body.gloss.add(boot.gloss);
    body.lamp.add(boot.lamp);
    // The wing is drawn on the middle plane, moved out by half the track and mirrored: a track of
    // 0.8 puts the wings at 0.4 on each side.
    body.accent.add(
        fender(layout.rearAxle(), {.radius = 0.42f, .from = -88, .to = 80, .halfWidth = 0.15f, .skirt = 0.1f})
            .move(kRight * layout.rearTrack / 2.0f)
            .mirror());
    // This upper box starts at 0.72, just below the boot's top at 0.74, so the two overlap without
    // a gap. It must be added before the badge, which is lettered on the bodywork already there.
    body.body.add(hull({rib(-0.86f, 0.74f, 0.98f, 0.2f), rib(-0.92f, 0.72f, 1.02f, 0.25f),
                        rib(-1.14f, 0.72f, 1.0f, 0.25f), rib(-1.2f, 0.74f, 0.94f, 0.2f)},
                       RibShape::Case, 1));
    addBadge(bike, {-1.03f, 0.87f}, 0.27f, bike.look.colors.accent);
    addNumberPlate(body, {-1.22f, 0.56f}, {-1.275f, 0.54f});
}

void addRearEnd(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    const BodyStyle style = bike.look.body;
    // The trike has its lamps in the boot and skips the single fender and the separate tail lamp
    // below.
    if (style == BodyStyle::Trike)
        return addTrikeBody(bike);

    const bool full = style == BodyStyle::Bagger;
    const float end = full                         ? -100.0f
                      : style == BodyStyle::Bobber ? -38.0f
                                                   : -62.0f,
                radius = layout.radius + 0.06f;
    body.body.add(fender(layout.rearAxle(), {.radius = radius,
                                             .from = end,
                                             .to = 70,
                                             .halfWidth = layout.rear.width / 2 + 0.025f,
                                             .skirt = full ? 0.13f : 0.07f}));
    // The lamp sits 10 degrees in from the fender's rear end, but no further round than -58. A
    // Bobber's end of -38 gives -28 and the default -62 gives -52, while a Bagger's -100 would
    // give -90 and is held at -58.
    const Vec2 tail = fromSide(layout.rearAxle()) + bearing(glm::max(end + 10, -58.0f)) * (radius + 0.025f);
    addTailLamp(bike, tail - Vec2(0.03f, 0));
    addNumberPlate(body, tail, tail - Vec2(0.11f, 0.09f));
    if (full)
        addSaddlebags(bike);
    // The last point has x = 0, so the mirrored half meets it there and the two tubes form one
    // loop.
    if (style == BodyStyle::Chopper)
        body.chrome.add(
            pipe({{0.15f, 0.5f, -0.8f}, {0.11f, 0.85f, -0.98f}, {0.05f, 1.2f, -1.1f}, {0, 1.27f, -1.12f}},
                 0.009f)
                .paint(tones::chrome)
                .mirror());
}

} // namespace

// Extra::Cowl chooses between two front ends. Both set the front mudguard, and each brings its own
// headlamp, so a bike gets one or the other.
void drawCruiser(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    const BodyStyle style = bike.look.body;
    addCradleFrame(bike, {-0.26f, 0.62f}, {-0.72f, 0.56f});
    addTeardropTank(bike);
    addRearEnd(bike);
    body.chrome.add(boss(layout.crank + Vec2(0.03f, 0.24f), 0.075f, 0.06f, 0.16f, 14).paint(tones::chrome));
    body.accent.add(
        plate(roundOutline({{-0.2f, 0.6f}, {-0.42f, 0.58f}, {-0.4f, 0.42f}, {-0.22f, 0.42f}}, 0.05f, 2),
              -0.115f, 0.23f, 0.02f));

    addSaddle(bike, {rib(-0.13f, 0.69f, 0.74f, 0.03f), rib(-0.22f, 0.64f, 0.71f, 0.1f),
                     rib(-0.36f, 0.62f, 0.7f, 0.165f), rib(-0.5f, 0.66f, 0.77f, 0.16f),
                     rib(-0.55f, 0.72f, 0.78f, 0.1f)});
    // The second saddle starts at -0.54, just ahead of where the first ends at -0.55, so they
    // join. Its top follows the layout's pillion height, which also places the passenger, so the
    // two stay together if the layout changes.
    if (style != BodyStyle::Bobber)
        addSaddle(bike,
                  {rib(-0.54f, 0.66f, 0.74f, 0.08f), rib(-0.62f, 0.67f, layout.pillion.y, 0.12f),
                   rib(-0.82f, 0.7f, layout.pillion.y + 0.01f, 0.11f), rib(-0.88f, 0.71f, 0.75f, 0.06f)});

    if (bike.look.has(Extra::Cowl)) {
        addBatwing(bike);
        bike.mudguard.body =
            fender(layout.frontAxle(),
                   {.radius = 0.375f, .from = -105, .to = 55, .halfWidth = 0.09f, .skirt = 0.12f});
        body.chrome.add(
            pipe({{0.03f, 0.68f, 0.42f}, {0.3f, 0.62f, 0.4f}, {0.3f, 0.38f, 0.38f}, {0.07f, 0.22f, 0.3f}},
                 0.014f, 0.09f)
                .paint(tones::chrome)
                .mirror());
    } else {
        addRoundHeadlamp(bike.cockpit,
                         fromSide(layout.onFork(layout.forkLength() - 0.1f)) + Vec2(0.17f, 0.02f),
                         style == BodyStyle::Chopper ? 0.065f : 0.085f);
        // The half width follows the tyre with 12 millimetres to spare on each side: a tyre 0.1
        // wide gives 0.062.
        bike.mudguard.body = fender(layout.frontAxle(), {.radius = 0.36f,
                                                         .from = -60,
                                                         .to = 15,
                                                         .halfWidth = layout.front.width / 2 + 0.012f,
                                                         .skirt = 0.035f});
    }
    addIndicators(bike.cockpit, layout.onFork(layout.forkLength() - 0.2f) + Vec3(0.18f, 0, 0.03f));
}

} // namespace kickstand
