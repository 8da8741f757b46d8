/*
 * Builds three scooters, each from an upright apron in front, a hull under the saddle and a flat
 * floor between them. Ribs give cross-sections along the length of the bike, while tiers give them
 * at rising heights, which suits the aprons. The draw functions share the floor, the headset and,
 * in two cases, the grab rail. Their order matters because a carve or inlay works on what
 * bodywork.body holds at that moment: a region is coloured after its own hull is added and before
 * the next hull that its stencil should spare.
 */
#include "content/models/bike/bodywork/bodywork.h"

namespace kickstand {
namespace {

/// The floor between the apron and the seat, on the frame's two rails.
void addFloor(BikeDraft& bike, float halfWidth) {
    bike.bodywork.body.add(
        hull({rib(0.33f, 0.24f, 0.32f, halfWidth * 0.8f), rib(0.22f, 0.2f, 0.285f, halfWidth),
              rib(-0.1f, 0.2f, 0.285f, halfWidth), rib(-0.3f, 0.24f, 0.3f, halfWidth * 0.8f)},
             RibShape::Case, 2));
    // The strips lie at quarters of the half width, so 0.19 gives offsets of about 0.048, 0.095
    // and 0.143, and mirroring makes six.
    for (const float share : {0.25f, 0.5f, 0.75f})
        bike.bodywork.matt.add(box({0.03f, 0.014f, 0.36f})
                                   .move({halfWidth * share, 0.286f, 0.07f})
                                   .paint(tones::rubber)
                                   .mirror());
    // The rails scale with halfWidth so that they stay under the floor: for 0.25 they run 0.2 to
    // 0.225 out, just inside its edge. Their height of 0.195 keeps them against its underside at
    // 0.2.
    bike.frame.add(pipe({{0.02f, 0.5f, 0.38f},
                         {halfWidth * 0.8f, 0.195f, 0.27f},
                         {halfWidth * 0.9f, 0.195f, -0.18f},
                         {0.1f, 0.42f, -0.36f}},
                        0.016f)
                       .mirror());
}

/// The cowl over the handlebar.
Shape headset(const BikeLayout& layout, RibShape shape) {
    // The ribs are written as offsets from the steering head, so the cowl is shaped round the
    // origin and then moved there. It is returned unpainted, and the caller chooses its part and
    // colour.
    const Vec2 at = fromSide(layout.head());
    Shape cowl =
        hull({rib(-0.11f, 0.04f, 0.08f, 0.16f), rib(-0.07f, 0.01f, 0.105f, 0.2f),
              rib(0, -0.01f, 0.115f, 0.14f), rib(0.08f, 0, 0.11f, 0.075f), rib(0.11f, 0.02f, 0.085f, 0.05f)},
             shape, 2);
    return cowl.move(inSpace(at))
        .add(rod(layout.onFork(layout.forkLength() - 0.12f), layout.head() + kUp * 0.02f, 0.045f, {8}));
}

void addGrabRail(BikeDraft& bike, Vec2 end) {
    // The last two points go from 0.1 out to the centre line, where the rail meets its mirror
    // image. For an end at length -0.93 and height 0.93, it starts at -0.63 and 0.83.
    bike.frame.add(pipe({inSpace(end + Vec2(0.3f, -0.1f), 0.15f), inSpace(end + Vec2(0.2f, -0.01f), 0.17f),
                         inSpace(end, 0.1f), inSpace(end)},
                        0.012f)
                       .mirror());
}

/// Paints the side of the apron that faces the rider's knees.
void lineApron(Assembly& body, const Outline& inside) {
    // Carving moves the faces out of body.body, so the lining replaces the paint instead of
    // covering it. Anything else inside the outline is taken too, so call this while only the
    // apron is there.
    body.matt.add(carve(body.body, inside).paint(tones::plastic));
}

} // namespace

void drawClassicScooter(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    body.body = hull({rib(-0.05f, 0.28f, 0.6f, 0.06f), rib(-0.11f, 0.26f, 0.7f, 0.13f),
                      rib(-0.3f, 0.28f, 0.72f, 0.16f), rib(-0.62f, 0.42f, 0.72f, 0.15f),
                      rib(-0.88f, 0.42f, 0.63f, 0.11f), rib(-0.98f, 0.4f, 0.48f, 0.05f)},
                     RibShape::Round);
    Shape cheek = hull({rib(-0.24f, 0.4f, 0.46f, 0.02f), rib(-0.33f, 0.33f, 0.58f, 0.085f),
                        rib(-0.55f, 0.33f, 0.64f, 0.115f), rib(-0.8f, 0.36f, 0.57f, 0.08f),
                        rib(-0.94f, 0.41f, 0.45f, 0.015f)},
                       RibShape::Round);
    // The cheek is shaped on the centre line and moved out by 0.13. Its widest rib is 0.115, so it
    // stays 0.015 clear of the centre and reaches 0.245 outwards.
    body.body.add(cheek.move(kRight * 0.13f).mirror());
    inlayAccent(body, Stencil().below(0.43f).behind(-0.22f).across(0.1f));
    // The trim is 0.012 wide and centred on 0.436, so its lower edge meets the accent field
    // exactly at 0.43. Move both heights together.
    inlayColor(body, Stencil::fromSide(stripe({-0.2f, 0.436f}, {-1, 0.436f}, 0.012f)).across(0.1f),
               tones::alloy);
    addBadge(bike, {-0.56f, 0.515f}, 0.22f, bike.look.colors.graphic);

    // The tiers are kept in a list because the chrome edge is derived from them as well as the
    // hull, so a change of shape carries the trim with it.
    const std::vector<Rib> apron{tier(0.24f, 0.2f, 0.32f, 0.18f),   tier(0.36f, 0.3f, 0.38f, 0.22f),
                                 tier(0.58f, 0.34f, 0.43f, 0.235f), tier(0.8f, 0.31f, 0.4f, 0.21f),
                                 tier(0.9f, 0.3f, 0.37f, 0.14f),    tier(0.93f, 0.31f, 0.35f, 0.06f)};
    body.body.add(hull(apron, RibShape::Dome));
    Path edge;
    // Takes a point a fifth of the way from the low to the high side, at the full half width: the
    // tier at height 0.58 runs from 0.34 to 0.43 and gives 0.358.
    for (const Rib& each : apron)
        edge.push_back(inSpace(glm::mix(each.low, each.high, 0.2f), each.halfWidth));
    body.chrome.add(tube(spline(edge, 3), 0.008f, {4}).paint(tones::chrome).mirror());
    body.accent.add(hull({tier(0.52f, 0.4f, 0.565f, 0.062f), tier(0.7f, 0.38f, 0.49f, 0.057f),
                          tier(0.92f, 0.33f, 0.4f, 0.04f)},
                         RibShape::Dome, 2));
    // The formula follows the slope of the nose piece. At height 0.6 it gives 0.526, just behind a
    // surface at about 0.532, so a bar 0.02 deep still stands out from it.
    for (const float y : {0.6f, 0.63f, 0.66f})
        body.chrome.add(box({0.055f, 0.01f, 0.02f}).move({0, y, 0.775f - y * 0.415f}).paint(tones::chrome));
    body.accent.add(hull({tier(0.42f, 0.29f, 0.34f, 0.12f), tier(0.5f, 0.25f, 0.35f, 0.16f),
                          tier(0.72f, 0.24f, 0.34f, 0.16f), tier(0.77f, 0.27f, 0.33f, 0.12f)},
                         RibShape::Case, 1));
    addIndicators(body, {0.15f, 0.72f, 0.405f});
    // Added after the accent inlay, whose stencil takes what is below 0.43 and behind -0.22; the
    // floor's rear corners reach that region and would change colour.
    addFloor(bike, 0.19f);
    addSaddle(bike, {rib(-0.07f, 0.7f, 0.74f, 0.04f), rib(-0.13f, 0.69f, 0.79f, 0.11f),
                     rib(-0.3f, 0.7f, 0.8f, 0.15f), rib(-0.5f, 0.7f, 0.815f, 0.14f),
                     rib(-0.72f, 0.68f, 0.81f, 0.12f), rib(-0.78f, 0.68f, 0.74f, 0.07f)});
    addTailLamp(bike, {-0.95f, 0.585f});
    addNumberPlate(body, {-0.95f, 0.46f}, {-1.0f, 0.39f});

    bike.cockpit.body.add(headset(layout, RibShape::Round));
    addRoundHeadlamp(bike.cockpit, fromSide(layout.head()) + Vec2(0.135f, 0.05f), 0.066f);
    bike.mudguard.body = fender(layout.frontAxle(), {.radius = 0.335f,
                                                     .from = -75,
                                                     .to = 58,
                                                     .halfWidth = 0.128f,
                                                     .skirt = 0.12f,
                                                     .shape = RibShape::Round});
    bike.mudguard.chrome.add(
        hull({rib(0.68f, 0.57f, 0.6f, 0.008f), rib(0.8f, 0.53f, 0.575f, 0.008f)}, RibShape::Case, 1)
            .paint(tones::chrome));
}

void drawSportScooter(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    body.body = hull({tier(0.24f, 0.22f, 0.36f, 0.17f), tier(0.46f, 0.29f, 0.44f, 0.2f),
                      tier(0.57f, 0.29f, 0.8f, 0.2f), tier(0.7f, 0.27f, 0.7f, 0.21f),
                      tier(0.86f, 0.25f, 0.52f, 0.17f), tier(0.95f, 0.27f, 0.41f, 0.08f)},
                     RibShape::Blade, 2);
    lineApron(body, {{0.1f, 0.2f}, {0.28f, 0.2f}, {0.38f, 0.6f}, {0.31f, 1}, {0.1f, 1}});
    inlayLamp(
        body,
        Stencil::fromSide({{0.79f, 0.6f}, {0.62f, 0.645f}, {0.55f, 0.73f}, {0.75f, 0.665f}}).across(0.03f),
        tones::headlamp);
    // Placed before the rear hull is added, because this stencil has no limit on length and would
    // stripe the rear as well, which also rises above 0.6.
    inlayAccent(body, Stencil().across(0, 0.045f).above(0.6f));
    body.body.add(hull({rib(-0.03f, 0.28f, 0.6f, 0.06f), rib(-0.13f, 0.27f, 0.71f, 0.15f),
                        rib(-0.38f, 0.38f, 0.72f, 0.18f), rib(-0.65f, 0.58f, 0.78f, 0.16f),
                        rib(-0.9f, 0.76f, 0.86f, 0.085f), rib(-1.0f, 0.86f, 0.89f, 0.02f)},
                       RibShape::Blade, 2));
    inlayLamp(body, Stencil().behind(-0.86f).below(0.85f), tones::tailLamp);
    inlayAccent(body, {{0, 0.2f}, {0, 0.56f}, {-0.3f, 0.5f}, {-0.6f, 0.3f}});
    inlayColor(body, stripe({-0.2f, 0.53f}, {-0.84f, 0.76f}, 0.022f), bike.look.colors.accent);
    inlayAccent(body, {{0.3f, 0.2f}, {0.36f, 0.5f}, {0.62f, 0.56f}, {0.62f, 0.2f}});
    addBadge(bike, {-0.4f, 0.655f}, 0.22f, bike.look.colors.accent, -16);
    // Comes after the accent fields, as the outlines of two of them reach into the floor.
    addFloor(bike, 0.18f);
    addSaddle(bike, {rib(-0.05f, 0.66f, 0.71f, 0.04f), rib(-0.14f, 0.68f, 0.785f, 0.11f),
                     rib(-0.35f, 0.69f, 0.8f, 0.15f), rib(-0.52f, 0.72f, 0.85f, 0.13f),
                     rib(-0.76f, 0.79f, 0.875f, 0.085f), rib(-0.82f, 0.82f, 0.85f, 0.04f)});
    addGrabRail(bike, {-0.93f, 0.93f});
    addNumberPlate(body, {-0.8f, 0.72f}, {-0.97f, 0.55f});
    body.matt.add(fender(layout.rearAxle(),
                         {.radius = 0.3f, .from = -40, .to = 50, .halfWidth = 0.075f, .skirt = 0.03f})
                      .paint(tones::plastic));

    bike.cockpit.body.add(headset(layout, RibShape::Blade));
    bike.mudguard.accent = fender(layout.frontAxle(), {.radius = 0.285f,
                                                       .from = -60,
                                                       .to = 55,
                                                       .halfWidth = 0.075f,
                                                       .skirt = 0.05f,
                                                       .shape = RibShape::Blade});
}

void drawMaxiScooter(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    body.body = hull({tier(0.2f, 0.2f, 0.4f, 0.2f), tier(0.46f, 0.28f, 0.5f, 0.25f),
                      tier(0.6f, 0.3f, 0.88f, 0.25f), tier(0.72f, 0.3f, 0.83f, 0.26f),
                      tier(0.84f, 0.33f, 0.68f, 0.23f), tier(0.9f, 0.42f, 0.6f, 0.16f)},
                     RibShape::Round);
    // Has to precede the next hull: its ribs at 0.36 and 0.12 lie partly within this outline and
    // would be turned to plastic along with the apron.
    lineApron(body, {{0.1f, 0.1f}, {0.27f, 0.1f}, {0.4f, 0.6f}, {0.5f, 1}, {0.1f, 1}});
    inlayLamp(body,
              Stencil::fromSide({{0.9f, 0.63f}, {0.7f, 0.67f}, {0.6f, 0.76f}, {0.86f, 0.7f}}).across(0.05f),
              tones::headlamp);
    body.body.add(hull({rib(0.36f, 0.25f, 0.7f, 0.08f), rib(0.12f, 0.25f, 0.55f, 0.09f),
                        rib(-0.1f, 0.25f, 0.64f, 0.16f), rib(-0.4f, 0.36f, 0.68f, 0.23f),
                        rib(-0.72f, 0.54f, 0.76f, 0.21f), rib(-0.98f, 0.68f, 0.81f, 0.12f),
                        rib(-1.06f, 0.76f, 0.8f, 0.04f)},
                       RibShape::Shield, 2));
    inlayLamp(body, Stencil().behind(-0.92f).above(0.72f).below(0.77f), tones::tailLamp);
    inlayAccent(body, stripe({0.62f, 0.6f}, {0.3f, 0.3f}, 0.07f));
    inlayAccent(body, stripe({0.1f, 0.36f}, {-0.9f, 0.66f}, 0.055f));
    addBadge(bike, {-0.5f, 0.63f}, 0.22f, bike.look.colors.graphic, -14);
    addFloor(bike, 0.25f);
    addSaddle(bike, {rib(0.04f, 0.55f, 0.62f, 0.05f), rib(-0.08f, 0.61f, 0.73f, 0.12f),
                     rib(-0.32f, 0.64f, 0.75f, 0.19f), rib(-0.45f, 0.67f, 0.83f, 0.18f),
                     rib(-0.74f, 0.73f, 0.85f, 0.15f), rib(-0.82f, 0.76f, 0.81f, 0.09f)});
    addGrabRail(bike, {-0.9f, 0.85f});
    addNumberPlate(body, {-0.92f, 0.68f}, {-1.05f, 0.52f});
    addWindscreen(body, {0.68f, 0.84f}, {0.48f, 1.2f}, 0.21f, 0.08f);

    bike.cockpit.matt.add(headset(layout, RibShape::Blade).paint(tones::plastic));
    bike.mudguard.accent = fender(
        layout.frontAxle(), {.radius = 0.3f, .from = -60, .to = 50, .halfWidth = 0.08f, .skirt = 0.06f});
}

} // namespace kickstand
