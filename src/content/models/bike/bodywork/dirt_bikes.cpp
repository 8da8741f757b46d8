/*
 * Builds the bodywork of a dirt bike, with a supermoto variant, and of a quad into the groups of a
 * BikeDraft. Each draw function fills bodywork.body before it inlays livery or lamps, since an
 * inlay can cut just the surfaces that are already there. Parts that must stay uncut are added
 * afterwards. Side-view points pair a forward distance with a height; ribs are stations along the
 * length and tiers are stations going up. Both machines share the bar pad, while the front board
 * belongs to the dirt bike.
 */
#include "content/models/bike/bodywork/bodywork.h"

namespace kickstand {
namespace {

// Needs the shrouds and tail in bodywork.body already. The graphic line can cross an accent area
// because inlayColor carves body and accent alike, whereas inlayAccent takes from body alone. A
// livery other than 0 or 1 gets the default pattern.
void addDirtLivery(BikeDraft& bike) {
    Assembly& body = bike.bodywork;
    const Color graphic = bike.look.colors.graphic;
    switch (bike.look.livery) {
    case 0:
        inlayAccent(
            body,
            Stencil::fromSide({{0.5f, 0.84f}, {-0.2f, 0.8f}, {-0.2f, 0.6f}, {0.5f, 0.6f}}).across(0.1f));
        inlayColor(body, Stencil::fromSide(stripe({0.5f, 0.85f}, {-0.2f, 0.81f}, 0.022f)).across(0.1f),
                   graphic);
        break;
    case 1:
        inlayAccent(body, stripe({0.36f, 1.05f}, {0.06f, 0.62f}, 0.12f));
        inlayColor(body, stripe({0.23f, 1.05f}, {-0.07f, 0.62f}, 0.035f), graphic);
        inlayAccent(body, Stencil().behind(-0.9f));
        break;
    default:
        inlayAccent(body, {{0.48f, 0.95f}, {-0.16f, 0.86f}, {0.3f, 0.76f}});
        inlayColor(body, stripe({0.36f, 0.76f}, {-0.1f, 0.83f}, 0.018f), graphic);
        inlayAccent(body, Stencil().behind(-0.74f).across(0, 0.03f));
    }
}

/// The number board, or a mask with a lamp in it.
void addFrontBoard(BikeDraft& bike) {
    const float z = bike.layout.head().z;
    // The board gets an Assembly of its own, so the stencils below cannot cut anything already in
    // the cockpit.
    Assembly board{
        .body = hull({tier(0.86f, z + 0.1f, z + 0.18f, 0.07f), tier(0.95f, z + 0.06f, z + 0.17f, 0.115f),
                      tier(1.05f, z + 0.06f, z + 0.135f, 0.115f), tier(1.12f, z + 0.095f, z + 0.115f, 0.07f)},
                     RibShape::Blade, 2)};
    if (bike.look.has(Extra::Headlamp)) {
        // The lamp is cut before its surround. The recess window is 0.02 larger above, below and
        // at the sides (0.905 to 1.015 against 0.925 to 0.995), so what is left for it is a dark
        // border around the lamp.
        inlayLamp(board, Stencil().above(0.925f).below(0.995f).across(0, 0.065f).ahead(z + 0.12f),
                  tones::headlamp);
        inlayColor(board, Stencil().above(0.905f).below(1.015f).across(0, 0.085f).ahead(z + 0.11f),
                   tones::recess);
    } else {
        inlayColor(board, Stencil().above(0.9f).below(1.08f).across(0, 0.08f).ahead(z + 0.1f), tones::ivory);
    }
    // The inlays carve from body, so the board is built there and handed to the cockpit's accent
    // group only once the cutting is done.
    bike.cockpit.accent.add(board.body);
    bike.cockpit.gloss.add(board.gloss);
    bike.cockpit.lamp.add(board.lamp);
}

void addBarPad(BikeDraft& bike) {
    const Vec3 middle = bike.layout.head() + Vec3(0, 0.06f, -0.03f);
    bike.cockpit.matt.add(
        bevelledBox({0.15f, 0.042f, 0.045f}, 0.014f).move(middle).paint(bike.look.colors.body));
}

} // namespace

void drawDirtBike(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    const bool supermoto = bike.look.body == BodyStyle::Supermoto;
    addCradleFrame(bike, {-0.12f, 0.8f}, {-0.66f, 0.88f});

    // This assigns rather than adds, so it replaces anything in bodywork.body and has to come
    // before the other body parts. The outline is one shroud, and mirror supplies the other.
    body.body = panel({{0.42f, 0.92f},
                       {0.3f, 0.995f},
                       {0.04f, 0.94f},
                       {-0.16f, 0.85f},
                       {0.02f, 0.76f},
                       {0.21f, 0.65f},
                       {0.32f, 0.74f}},
                      0.125f, 0.03f, 0.14f)
                    .mirror();
    // The tail straddles the centre line, so it is added after the shrouds were mirrored and is
    // not doubled.
    body.body.add(hull({rib(-0.3f, 0.8f, 0.89f, 0.1f), rib(-0.6f, 0.84f, 0.93f, 0.11f),
                        rib(-0.85f, 0.93f, 0.995f, 0.09f), rib(-1.02f, 1.0f, 1.03f, 0.06f),
                        rib(-1.08f, 1.03f, 1.04f, 0.025f)},
                       RibShape::Blade, 2));
    // The livery goes on before the side panels exist. On a supermoto they join the accent group,
    // which inlayColor also carves, so a later call could run the stripes across them.
    addDirtLivery(bike);
    const Outline board{{-0.12f, 0.85f}, {-0.45f, 0.885f}, {-0.76f, 0.925f},
                        {-0.64f, 0.81f}, {-0.42f, 0.71f},  {-0.2f, 0.69f}};
    const Shape sidePanels = panel(board, 0.12f, 0.04f, -0.05f).mirror();
    if (supermoto) {
        body.accent.add(sidePanels);
        // Livery 1 puts the badge on the side panel, and the others put it on the shroud. Either
        // way the surface must be in place first, because addBadge copies its patch from what the
        // bodywork holds at that moment.
        if (bike.look.livery == 1)
            addBadge(bike, {-0.38f, 0.805f}, 0.3f, bike.look.colors.graphic, -8);
        else
            addBadge(bike, {0.19f, 0.89f}, 0.25f, bike.look.colors.graphic, 12);
    } else {
        body.gloss.add(Shape(sidePanels).paint(tones::ivory));
        // Badge height is a third of its width, so a badge of size 1 or 2 gets 0.38 by about
        // 0.127, and a longer one 0.26 by about 0.087.
        addBadge(bike, {-0.36f, 0.8f}, bike.look.badge.size() > 2 ? 0.26f : 0.38f, tones::recess, -8);
    }

    body.matt.add(hull({rib(0.34f, 0.88f, 0.98f, 0.04f), rib(0.22f, 0.76f, 1.02f, 0.115f),
                        rib(0.03f, 0.74f, 0.95f, 0.11f), rib(-0.2f, 0.66f, 0.86f, 0.08f),
                        rib(-0.42f, 0.74f, 0.86f, 0.08f)},
                       RibShape::Dome, 2)
                      .paint(tones::plastic));
    body.matt.add(box({0.26f, 0.22f, 0.04f}).rotate(-8, 0, 0).move({0, 0.8f, 0.3f}).paint(tones::recess));
    addFuelCap(body, {0.25f, 1.025f});
    addSaddle(bike, {rib(0.19f, 0.99f, 1.025f, 0.03f), rib(0.06f, 0.92f, 0.99f, 0.075f),
                     rib(-0.2f, 0.85f, 0.935f, 0.1f), rib(-0.48f, 0.875f, 0.95f, 0.095f),
                     rib(-0.7f, 0.925f, 0.98f, 0.07f), rib(-0.75f, 0.95f, 0.975f, 0.04f)});
    // The plate's centre runs 0.02 below the floor rails of addCradleFrame, which lie at crank.y -
    // 0.145 with a radius of 0.016. Change the two offsets together, or the plate cuts into the
    // rails. BellyPan changes just its colour here.
    const float sump = layout.crank.y - 0.165f;
    bike.engine.add(
        sweep(ellipse({0.11f, 0.008f}, 8, 5),
              roundCorners({{0, sump, -0.12f}, {0, sump, 0.26f}, {0, sump + 0.15f, 0.32f}}, 0.07f, 2))
            .paint(bike.look.has(Extra::BellyPan) ? bike.look.colors.accent : tones::alloy));
    // The headlamp extra stands for the whole set of road fittings: it also brings the tail lamp,
    // number plate and indicators, and selects the lamp mask in addFrontBoard.
    if (bike.look.has(Extra::Headlamp)) {
        body.lamp.add(
            bevelledBox({0.08f, 0.028f, 0.05f}, 0.008f).move({0, 0.965f, -0.98f}).paint(tones::tailLamp));
        addNumberPlate(body, {-0.9f, 0.95f}, {-1.04f, 0.84f});
        addIndicators(body, {0.11f, 0.92f, -0.96f});
    }

    // The last two ribs follow the nose, so the supermoto guard is shorter but ends in the same
    // shape. The rib at nose - 0.16 falls at 0.74 or 0.84 and must stay ahead of the one at 0.58.
    const float nose = supermoto ? 0.9f : 1.0f;
    bike.cockpit.body.add(hull({rib(0.36f, 0.68f, 0.7f, 0.04f), rib(0.42f, 0.78f, 0.82f, 0.06f),
                                rib(0.58f, 0.82f, 0.885f, 0.08f), rib(nose - 0.16f, 0.83f, 0.88f, 0.075f),
                                rib(nose, 0.8f, 0.815f, 0.035f)},
                               RibShape::Blade));
    addFrontBoard(bike);
    addBarPad(bike);

    // The mudguard is up on the yoke, so all that follows the wheel is a guard for each leg.
    const Shape guard = hull({tier(0.1f, 0.02f, 0.04f, 0.018f), tier(0.17f, 0, 0.048f, 0.036f),
                              tier(0.4f, 0.005f, 0.045f, 0.034f)},
                             RibShape::Dome, 1);
    // The guard is modelled upright with the axle as origin. It moves out to one leg before
    // mirroring, as otherwise both copies would coincide, and is then placed on the axle at the
    // fork's angle.
    bike.mudguard.accent = Shape(guard)
                               .move(kRight * layout.forkSpread())
                               .mirror()
                               .place({layout.frontAxle(), layout.forkRotation()});
}

void drawQuad(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    // One half of the frame is collected in side and mirrored once at the end. Pipes that finish
    // at x = 0 meet their reflection there and close into a hoop.
    Shape side = pipe({{0.06f, 0.62f, 0.8f},
                       {0.07f, 0.24f, 0.82f},
                       {0.12f, 0.2f, 0.2f},
                       {0.12f, 0.2f, -0.2f},
                       {0.11f, 0.68f, -0.28f},
                       {0.11f, 0.7f, -0.88f}},
                      0.017f);
    side.add(pipe({{0.06f, 0.6f, 0.8f}, {0.08f, 0.68f, 0.3f}, {0.11f, 0.68f, -0.28f}}, 0.017f));
    side.add(pipe({{0.07f, 0.26f, 0.82f}, {0.19f, 0.36f, 0.98f}, {0.16f, 0.56f, 0.99f}, {0, 0.56f, 1.0f}},
                  0.016f));
    side.add(pipe({{0.12f, 0.24f, 0.26f}, {0.48f, 0.3f, 0.22f}, {0.5f, 0.3f, -0.28f}, {0.12f, 0.24f, -0.24f}},
                  0.017f, 0.1f));
    side.add(pipe({{0.11f, 0.7f, -0.86f}, {0.13f, 0.78f, -1.02f}, {0, 0.78f, -1.03f}}, 0.014f));
    bike.frame.add(side.mirror());
    // Four treads fill the side loop, ending at x = 0.48 just inside its outer tube at 0.48 to
    // 0.5.
    for (const float z : {-0.18f, -0.06f, 0.06f, 0.16f})
        body.matt.add(rod({0.12f, 0.24f, z}, {0.48f, 0.29f, z}, 0.012f, {4}).paint(tones::plastic).mirror());

    body.body =
        hull({rib(0.94f, 0.58f, 0.62f, 0.07f), rib(0.82f, 0.54f, 0.73f, 0.17f),
              rib(0.55f, 0.58f, 0.85f, 0.21f), rib(0.22f, 0.6f, 0.92f, 0.18f), rib(-0.05f, 0.6f, 0.8f, 0.13f),
              rib(-0.5f, 0.66f, 0.78f, 0.2f), rib(-0.92f, 0.74f, 0.8f, 0.16f)},
             RibShape::Blade, 2);
    // Lamps, accent and graphic are cut while body holds the central hull alone. In side view the
    // accent outline overlaps the front wings, at 0.46 forward for instance, so adding those
    // earlier would cut them too.
    inlayLamp(
        body,
        Stencil::fromSide({{0.93f, 0.61f}, {0.8f, 0.635f}, {0.76f, 0.7f}, {0.9f, 0.66f}}).across(0.045f),
        tones::headlamp);
    inlayLamp(body, Stencil().behind(-0.9f).across(0, 0.07f), tones::tailLamp);
    inlayAccent(body, {{0.6f, 0.74f}, {0.15f, 0.85f}, {-0.15f, 0.7f}, {0.3f, 0.64f}});
    inlayColor(body, Stencil().ahead(0.45f).across(0, 0.035f).above(0.62f), bike.look.colors.graphic);
    addBadge(bike, {0.24f, 0.745f}, 0.27f, bike.look.colors.body, 5);
    // The tilt turns about the origin, which pushes a rib at height 0.7 sideways by about 0.7 ×
    // sin 4° = 0.049. The 0.05 taken off x makes up for that, so x stays the wing's real centre.
    const auto wing = [](const std::vector<Rib>& ribs, float x) {
        return hull(ribs, RibShape::Blade, 2).rotate(0, 0, -4).move({x - 0.05f, 0, 0}).mirror();
    };
    body.body.add(wing({rib(0.92f, 0.64f, 0.66f, 0.1f), rib(0.72f, 0.68f, 0.74f, 0.19f),
                        rib(0.46f, 0.65f, 0.72f, 0.2f), rib(0.27f, 0.48f, 0.52f, 0.15f)},
                       0.34f));
    body.body.add(wing({rib(-0.22f, 0.46f, 0.5f, 0.16f), rib(-0.42f, 0.66f, 0.73f, 0.22f),
                        rib(-0.72f, 0.7f, 0.77f, 0.22f), rib(-0.98f, 0.72f, 0.745f, 0.15f)},
                       0.35f));
    // The central hull is at most 0.21 wide to a side, so a cut starting at 0.45 finds surface on
    // the wings alone and has to follow them.
    inlayAccent(body, Stencil().across(0.45f));
    addFuelCap(body, {0.2f, 0.92f});
    addSaddle(bike, {rib(0.12f, 0.85f, 0.9f, 0.04f), rib(-0.02f, 0.77f, 0.86f, 0.1f),
                     rib(-0.25f, 0.74f, 0.835f, 0.14f), rib(-0.62f, 0.76f, 0.85f, 0.15f),
                     rib(-0.74f, 0.77f, 0.82f, 0.1f)});
    addBarPad(bike);
    bike.cockpit.accent.add(hull(
        {tier(0.88f, 0.44f, 0.54f, 0.06f), tier(0.96f, 0.42f, 0.53f, 0.1f), tier(1.02f, 0.48f, 0.51f, 0.07f)},
        RibShape::Blade, 1));
    // The plate starts at x = -0.11 and is 0.22 thick, so it is centred on the axle and needs no
    // mirroring.
    bike.mudguard.accent =
        plate({{-0.12f, 0}, {-0.12f, -0.02f}, {0.14f, -0.02f}, {0.22f, 0.08f}}, -0.11f, 0.22f)
            .move(layout.frontAxle() - kUp * 0.06f);
}

} // namespace kickstand
