/*
 * Builds the bodywork of two kinds of unfaired motorcycle by filling the parts of a BikeDraft with
 * hulls, plates and rods. Side outlines are pairs of length and height, with larger lengths nearer
 * the front, while points in space put the sideways offset first. Both draw functions lay down a
 * frame, then the tank and tail, then the smaller fittings. The tank is assigned to bodywork.body
 * and later hulls are added to it, so the tank has to come first. Inlays recolour regions of a
 * skin that already exists, and so follow the hull they cut.
 */
#include "content/models/bike/bodywork/bodywork.h"

namespace kickstand {
namespace {

void addTrellisFrame(BikeDraft& bike) {
    const Path upper{
        {0.03f, 0.86f, 0.42f}, {0.15f, 0.75f, 0.14f}, {0.14f, 0.68f, -0.08f}, {0.12f, 0.62f, -0.24f}};
    const Path lower{{0.03f, 0.75f, 0.46f}, {0.16f, 0.6f, 0.24f}, {0.16f, 0.54f, 0}, {0.13f, 0.42f, -0.2f}};
    Shape side = pipe(upper, 0.016f, 0.03f).add(pipe(lower, 0.016f, 0.03f));
    // Consecutive pairs share an index, so the rods zigzag between the two tubes: upper 0 to lower
    // 1, then upper 1, then lower 2. Both paths need four points for index 3. Naming std::pair
    // once lets the type of the list be deduced.
    for (const auto& [top, bottom] : {std::pair{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}})
        side.add(rod(upper[top], lower[bottom], 0.012f, {.sides = 6, .caps = false}));
    side.add(rod({0.13f, 0.47f, -0.21f}, {0.08f, 0.8f, -0.62f}, 0.012f, {6}));
    side.add(plate(roundOutline({{-0.14f, 0.5f}, {-0.26f, 0.52f}, {-0.27f, 0.3f}, {-0.17f, 0.28f}}, 0.03f, 2),
                   0.125f, 0.035f, 0.008f));
    bike.frame.add(side.mirror());
}

// Works in an assembly of its own so that the inlays cut only the mask and not what the cockpit
// already holds. They fill gloss and lamp, which is why those two are merged along with the body;
// an accent inlay here would need its own merge.
void addMaskedHeadlamp(BikeDraft& bike) {
    Assembly mask{.body = hull({rib(0.47f, 0.74f, 0.94f, 0.1f), rib(0.56f, 0.72f, 0.965f, 0.115f),
                                rib(0.64f, 0.72f, 0.86f, 0.085f), rib(0.68f, 0.73f, 0.77f, 0.03f)},
                               RibShape::Blade, 2)};
    // The lamp is cut first because the recess outline below encloses it. The recess then takes
    // only what remains around the lamp.
    inlayLamp(
        mask,
        Stencil::fromSide({{0.69f, 0.765f}, {0.61f, 0.79f}, {0.58f, 0.86f}, {0.67f, 0.83f}}).across(0.014f),
        tones::headlamp);
    inlayColor(mask, {{0.72f, 0.7f}, {0.44f, 0.7f}, {0.44f, 0.86f}, {0.58f, 0.88f}, {0.72f, 0.83f}},
               tones::recess);
    bike.cockpit.body.add(mask.body);
    bike.cockpit.gloss.add(mask.gloss);
    bike.cockpit.lamp.add(mask.lamp);
    addIndicators(bike.cockpit, {0.17f, 0.84f, 0.52f});
}

void addCafeBody(BikeDraft& bike) {
    Assembly& body = bike.bodywork;
    body.body = hull({rib(0.35f, 0.82f, 0.89f, 0.04f), rib(0.3f, 0.76f, 0.945f, 0.11f),
                      rib(0.14f, 0.74f, 0.97f, 0.155f), rib(-0.06f, 0.74f, 0.95f, 0.13f),
                      rib(-0.17f, 0.745f, 0.9f, 0.1f), rib(-0.2f, 0.75f, 0.82f, 0.06f)},
                     RibShape::Dome);
    body.matt.add(
        Stencil::fromSide(
            roundOutline({{0.04f, 0.87f}, {-0.15f, 0.85f}, {-0.15f, 0.77f}, {0.08f, 0.77f}}, 0.035f, 2))
            .across(0.06f)
            .carve(body.body)
            .paint(tones::rubber));
    body.body.add(hull({rib(-0.5f, 0.74f, 0.88f, 0.11f), rib(-0.58f, 0.735f, 0.915f, 0.125f),
                        rib(-0.74f, 0.735f, 0.87f, 0.105f), rib(-0.84f, 0.74f, 0.78f, 0.04f)},
                       RibShape::Dome));
    // Both hulls are in place by now, so a stencil with no limit on length stripes tank and tail
    // alike. The thin line next to it starts at 0.048, leaving 0.008 of body colour.
    inlayAccent(body, Stencil().across(0, 0.04f));
    inlayColor(body, Stencil().across(0.048f, 0.056f).above(0.8f), bike.look.colors.graphic);
    addBadge(bike, {0.18f, 0.85f}, 0.17f, bike.look.colors.graphic);
    // The saddle bridges the open stretch between the tank's last rib at -0.2 and the tail's first
    // at -0.5. Its own ribs run from -0.17 to -0.52, overlapping them by 0.03 and 0.02.
    addSaddle(bike, {rib(-0.17f, 0.74f, 0.81f, 0.08f), rib(-0.3f, 0.735f, 0.815f, 0.125f),
                     rib(-0.46f, 0.735f, 0.82f, 0.125f), rib(-0.52f, 0.735f, 0.87f, 0.11f)});
    body.accent.add(panel(ellipse({0.115f, 0.08f}, 14), 0.105f, 0.02f).move({0, 0.62f, -0.33f}).mirror());
    addTailLamp(bike, {-0.85f, 0.72f});

    // Each pair is a radius and a share of the way along the axis. The bowl narrows to 0.085 at
    // its front end, z 0.66, where the headlamp of radius 0.082 fits just ahead at 0.668.
    bike.cockpit.body.add(barrel({0, 0.85f, 0.48f}, {0, 0.83f, 0.66f},
                                 {{0, 0.1f}, {0.15f, 0}, {0.145f, 0.4f}, {0.12f, 0.78f}, {0.085f, 1}}, {14}));
    inlayAccent(bike.cockpit, Stencil().across(0, 0.04f));
    addWindscreen(bike.cockpit, {0.6f, 0.95f}, {0.5f, 1.08f}, 0.12f, 0.06f);
    addRoundHeadlamp(bike.cockpit, {0.668f, 0.83f}, 0.082f);
}

void addMuscleBody(BikeDraft& bike) {
    Assembly& body = bike.bodywork;
    body.body = hull({rib(0.35f, 0.8f, 0.91f, 0.06f), rib(0.27f, 0.75f, 0.97f, 0.15f),
                      rib(0.08f, 0.74f, 0.975f, 0.17f), rib(-0.1f, 0.74f, 0.9f, 0.13f),
                      rib(-0.17f, 0.74f, 0.83f, 0.09f)},
                     RibShape::Case, 2);
    body.body.add(hull({rib(-0.12f, 0.56f, 0.75f, 0.115f), rib(-0.36f, 0.6f, 0.76f, 0.125f),
                        rib(-0.52f, 0.7f, 0.78f, 0.13f), rib(-0.76f, 0.73f, 0.88f, 0.125f),
                        rib(-0.95f, 0.8f, 0.9f, 0.1f)},
                       RibShape::Case, 2));
    inlayLamp(body, Stencil().behind(-0.935f).below(0.875f), tones::tailLamp);
    inlayAccent(body, {{0.4f, 0.83f}, {-0.2f, 0.78f}, {-0.6f, 0.7f}, {-0.6f, 0.5f}, {0.4f, 0.5f}});
    // The stripe runs 0.012 above the edge of the accent field. Half its width is 0.011, so it
    // sits along that edge without cutting into it; shift both together.
    inlayColor(body, stripe({0.4f, 0.842f}, {-0.2f, 0.792f}, 0.022f), bike.look.colors.graphic);
    inlayColor(body, stripe({-0.5f, 0.735f}, {-0.92f, 0.83f}, 0.022f), bike.look.colors.graphic);
    addBadge(bike, {0.12f, 0.885f}, 0.22f, bike.look.colors.accent, 4);
    addSaddle(bike, {rib(-0.12f, 0.77f, 0.85f, 0.07f), rib(-0.27f, 0.75f, 0.82f, 0.135f),
                     rib(-0.45f, 0.76f, 0.835f, 0.135f), rib(-0.68f, 0.79f, 0.885f, 0.115f),
                     rib(-0.74f, 0.82f, 0.88f, 0.08f)});
    addIndicators(body, {0.16f, 0.76f, -0.88f});

    Assembly cowl{.body = hull({rib(0.44f, 0.76f, 0.93f, 0.16f), rib(0.56f, 0.73f, 0.97f, 0.15f),
                                rib(0.67f, 0.75f, 0.89f, 0.11f)},
                               RibShape::Case, 2)};
    // The lamp takes what lies ahead of 0.665 within its window, then the recess takes the rest
    // ahead of 0.655 as a rim. Swapping them would leave the lamp nothing to cut.
    inlayLamp(cowl, Stencil().ahead(0.665f).across(0, 0.085f).above(0.77f).below(0.87f), tones::headlamp);
    inlayColor(cowl, Stencil().ahead(0.655f), tones::recess);
    inlayColor(cowl, Stencil().behind(0.52f).across(0, 0.13f), tones::plastic);
    inlayColor(cowl, stripe({0.44f, 0.84f}, {0.66f, 0.81f}, 0.022f), bike.look.colors.graphic);
    bike.cockpit.body.add(cowl.body);
    bike.cockpit.gloss.add(cowl.gloss);
    bike.cockpit.lamp.add(cowl.lamp);
    addWindscreen(bike.cockpit, {0.6f, 0.94f}, {0.51f, 1.09f}, 0.13f, 0.05f);
}

} // namespace

void drawStreetfighter(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    addTrellisFrame(bike);
    body.body = hull({rib(0.38f, 0.83f, 0.92f, 0.06f), rib(0.25f, 0.76f, 1.0f, 0.165f),
                      rib(0.07f, 0.73f, 1.02f, 0.18f), rib(-0.08f, 0.71f, 0.93f, 0.125f),
                      rib(-0.18f, 0.7f, 0.82f, 0.1f)},
                     RibShape::Blade, 2);
    body.body.add(hull({rib(-0.15f, 0.68f, 0.78f, 0.1f), rib(-0.42f, 0.71f, 0.82f, 0.14f),
                        rib(-0.62f, 0.79f, 0.91f, 0.125f), rib(-0.82f, 0.9f, 0.975f, 0.065f),
                        rib(-0.9f, 0.96f, 0.985f, 0.02f)},
                       RibShape::Blade, 2));
    inlayLamp(body, Stencil().behind(-0.79f).below(0.955f), tones::tailLamp);
    inlayColor(body, {{0.05f, 0.7f}, {-0.06f, 0.84f}, {-0.45f, 0.77f}, {-0.5f, 0.6f}}, tones::plastic);
    if (bike.look.livery == 0)
        inlayAccent(body, stripe({-0.44f, 0.79f}, {-0.8f, 0.93f}, 0.03f));
    else
        inlayAccent(body, Stencil().across(0.015f, 0.05f).above(0.87f));
    body.accent.add(panel({{0.53f, 0.76f}, {0.34f, 0.89f}, {0.08f, 0.86f}, {0.22f, 0.74f}, {0.43f, 0.63f}},
                          0.175f, 0.025f, 0.1f)
                        .mirror());
    addBadge(bike, {0.31f, 0.8f}, 0.2f, tones::recess, -14);
    addFuelCap(body, {0.16f, 1.018f});
    body.matt.add(box({0.3f, 0.26f, 0.04f}).rotate(12, 0, 0).move({0, 0.63f, 0.37f}).paint(tones::recess));
    // Fills the space between the frame sides so the bike does not look hollow. Its top at 0.76
    // ends inside the tank, whose underside is at about 0.73.
    body.matt.add(boxBetween({-0.09f, 0.55f, -0.15f}, {0.09f, 0.76f, 0.2f}).paint(tones::recess));
    addSaddle(bike, {rib(-0.11f, 0.8f, 0.87f, 0.06f), rib(-0.24f, 0.76f, 0.825f, 0.125f),
                     rib(-0.42f, 0.79f, 0.85f, 0.13f), rib(-0.5f, 0.83f, 0.91f, 0.09f),
                     rib(-0.68f, 0.89f, 0.955f, 0.075f), rib(-0.74f, 0.93f, 0.955f, 0.04f)});
    addNumberPlate(body, {-0.74f, 0.86f}, {-0.98f, 0.72f});
    addIndicators(body, {0.11f, 0.79f, -0.9f});
    if (bike.look.has(Extra::BellyPan))
        body.body.add(hull({rib(0.35f, 0.18f, 0.2f, 0.05f), rib(0.29f, 0.15f, 0.3f, 0.14f),
                            rib(0.1f, 0.14f, 0.25f, 0.17f), rib(-0.2f, 0.16f, 0.2f, 0.12f)},
                           RibShape::Blade, 2));
    if (bike.look.has(Extra::Winglets))
        body.gloss.add(plate({{0.5f, 0.7f}, {0.36f, 0.745f}, {0.36f, 0.73f}}, 0.18f, 0.11f)
                           .paint(tones::recess)
                           .mirror());

    addMaskedHeadlamp(bike);
    bike.mudguard.body = fender(layout.frontAxle(), {.radius = 0.345f,
                                                     .from = -65,
                                                     .to = 38,
                                                     .halfWidth = 0.072f,
                                                     .skirt = 0.05f,
                                                     .shape = RibShape::Blade});
}

// Every body style except Cafe gets the muscle body. The fittings after the branch are shared, so
// their positions must suit both tanks and both tails.
void drawRoadster(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    addCradleFrame(bike, {-0.18f, 0.72f}, {-0.8f, 0.73f});
    if (bike.look.body == BodyStyle::Cafe)
        addCafeBody(bike);
    else
        addMuscleBody(bike);
    Assembly& body = bike.bodywork;
    // Height 0.972 serves both tanks: between their ribs, the tops at 0.17 come to about 0.965 and
    // 0.973. Reshaping either tank means checking this point.
    addFuelCap(body, {0.17f, 0.972f});
    body.matt.add(boxBetween({-0.085f, 0.5f, -0.36f}, {0.085f, 0.73f, -0.1f}).paint(tones::recess));
    bike.engine.add(rod({0.07f, 0.6f, 0}, {0.07f, 0.6f, -0.12f}, 0.032f, {8}).paint(tones::alloy).mirror());
    addNumberPlate(body, {-0.84f, 0.75f}, {-0.97f, 0.62f});
    bike.mudguard.body = fender(
        layout.frontAxle(), {.radius = 0.355f, .from = -70, .to = 30, .halfWidth = 0.064f, .skirt = 0.04f});
}

} // namespace kickstand
