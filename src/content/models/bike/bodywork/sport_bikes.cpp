/*
 * Builds sport bikes on a beam frame. drawSportBike adds the fairing, tank and tail to
 * bodywork.body, and only then lays the livery over them, since its stripes and fields cut across
 * several hulls at once. Panniers follow so that the livery leaves them alone. The look steers the
 * result: its engine picks the lamps and helps to pick the tail, its livery number picks the paint
 * pattern, and its extras switch single parts on. isFaired decides whether the lower fairing
 * stays.
 */
#include "content/models/bike/bodywork/bodywork.h"

namespace kickstand {
namespace {

void addBeamFrame(BikeDraft& bike) {
    const Path spar = roundCorners(
        {{0.03f, 0.8f, 0.46f}, {0.16f, 0.72f, 0.2f}, {0.15f, 0.6f, -0.19f}, {0.145f, 0.3f, -0.23f}}, 0.12f);
    // The last argument leans back from straight up to orient the section. The spar's final leg
    // drops 0.3 while going back only 0.04, so a vertical reference would run almost parallel to
    // it.
    Shape side = sweep(ellipse({0.022f, 0.055f}, 8, 4), spar, {}, Vec3(0, 1, -1));
    bike.frame.add(side.add(rod({0.13f, 0.52f, -0.23f}, {0.08f, 0.78f, -0.58f}, 0.014f, {6})).mirror());
}

/// The small two-strokes are of an older school, with round lamps and a plump tail.
bool isOldSchool(const BikeLook& look) {
    return look.engine == EngineLayout::Single;
}

// Needs the finished skin and its lining, because one branch cuts both. An old-school bike without
// the Headlamp extra matches neither branch and keeps a closed nose.
void addEyes(BikeDraft& bike) {
    Assembly& body = bike.bodywork;
    if (!isOldSchool(bike.look)) {
        inlayLamp(body,
                  Stencil::fromSide({{0.92f, 0.735f}, {0.8f, 0.745f}, {0.72f, 0.8f}, {0.87f, 0.775f}})
                      .across(0.045f),
                  tones::headlamp);
        inlayColor(body, {{0.97f, 0.72f}, {0.79f, 0.73f}, {0.68f, 0.815f}, {0.88f, 0.788f}}, tones::recess);
    } else if (bike.look.has(Extra::Headlamp)) {
        // The lamp is made on the centre line in a spare assembly, then moved out and mirrored.
        // Radius 0.046 at offset 0.052 leaves 0.012 between the pair.
        Assembly eye;
        // Cuts the tip off the skin and the lining alike and discards it. The dark plate that
        // follows starts at 0.87, 0.015 behind the cut, so no gap opens.
        Stencil().ahead(0.885f).carve(body.body);
        Stencil().ahead(0.885f).carve(body.matt);
        body.matt.add(
            hull({rib(0.87f, 0.655f, 0.81f, 0.115f), rib(0.89f, 0.665f, 0.8f, 0.108f)}, RibShape::Shield, 1)
                .paint(tones::recess));
        addRoundHeadlamp(eye, {0.9f, 0.745f}, 0.046f);
        body.chrome.add(eye.chrome.move(kRight * 0.052f).mirror());
        body.lamp.add(eye.lamp.move(kRight * 0.052f).mirror());
    }
}

void addTail(BikeDraft& bike) {
    Assembly& body = bike.bodywork;
    // A tourer shares the plump tail whatever its engine. The return below keeps the pointed tail
    // from being added on top of it.
    if (isOldSchool(bike.look) || bike.look.body == BodyStyle::Tourer) {
        body.body.add(hull({rib(-0.15f, 0.62f, 0.78f, 0.1f), rib(-0.42f, 0.66f, 0.81f, 0.15f),
                            rib(-0.53f, 0.69f, 0.93f, 0.16f), rib(-0.8f, 0.75f, 0.95f, 0.14f),
                            rib(-0.96f, 0.81f, 0.92f, 0.09f)},
                           RibShape::Dome, 2));
        inlayLamp(body, Stencil().behind(-0.945f).above(0.83f).below(0.89f), tones::tailLamp);
        return;
    }
    body.body.add(hull({rib(-0.15f, 0.64f, 0.78f, 0.1f), rib(-0.42f, 0.67f, 0.81f, 0.15f),
                        rib(-0.53f, 0.7f, 0.94f, 0.155f), rib(-0.76f, 0.81f, 0.99f, 0.115f),
                        rib(-0.96f, 0.94f, 1.01f, 0.05f)},
                       RibShape::Blade, 2));
    inlayLamp(body, Stencil().behind(-0.9f).below(0.99f), tones::tailLamp);
}

/// One skin from the nose to the belly, opened for the wheel, the rider and the engine.
void addFairing(BikeDraft& bike) {
    Assembly& body = bike.bodywork;
    Shape skin = hull({rib(0.96f, 0.715f, 0.74f, 0.02f), rib(0.9f, 0.66f, 0.8f, 0.105f),
                       rib(0.77f, 0.54f, 0.875f, 0.18f), rib(0.58f, 0.26f, 0.92f, 0.23f),
                       rib(0.34f, 0.14f, 0.88f, 0.245f), rib(0.02f, 0.135f, 0.76f, 0.225f),
                       rib(-0.33f, 0.15f, 0.4f, 0.14f)},
                      RibShape::Shield);
    // The outline runs past the skin, to 1.1 beyond a nose at 0.96 and to 0.1 below a belly at
    // 0.135, so the opening breaks through the edge and leaves no thin rim.
    carve(skin, {{1.1f, 0.7f}, {0.66f, 0.665f}, {0.5f, 0.58f}, {0.39f, 0.42f}, {0.35f, 0.1f}, {1.1f, 0.1f}});
    carve(skin,
          {{0.66f, 1.1f}, {0.64f, 0.87f}, {0.44f, 0.78f}, {0.2f, 0.73f}, {-0.5f, 0.73f}, {-0.5f, 1.1f}});
    carve(skin, {{0.24f, 0.8f}, {0.06f, 0.5f}, {-0.08f, 0.31f}, {-0.5f, 0.22f}, {-0.5f, 0.8f}});
    // Removes the lower fairing beneath a line that climbs to the rear; at length 0.1 it passes
    // height 0.59.
    if (!isFaired(bike.look))
        carve(skin, {{0.7f, 0.46f}, {-0.5f, 0.72f}, {-0.5f, 0}, {0.7f, 0}});
    // The lining is a copy turned inside out, made after the large openings are cut so that its
    // edges match the skin. Flipping a copy leaves skin itself as it was for the next line.
    body.matt.add(Shape(skin).flip().paint(tones::recess));
    body.body.add(skin);

    addEyes(bike);
    if (isFaired(bike.look))
        inlayColor(body, {{0.44f, 0.6f}, {0.2f, 0.64f}, {0.3f, 0.56f}}, tones::recess);
    body.matt.add(box({0.34f, 0.3f, 0.03f}).rotate(14, 0, 0).move({0, 0.56f, 0.35f}).paint(tones::recess));
    body.matt.add(hull({rib(0.74f, 0.74f, 0.86f, 0.12f), rib(0.56f, 0.72f, 0.875f, 0.16f)}, RibShape::Dome, 1)
                      .paint(tones::plastic));
    if (bike.look.has(Extra::Screen))
        addWindscreen(body, {0.76f, 0.87f}, {0.55f, 1.26f}, 0.2f, 0.1f);
    else
        addWindscreen(body, {0.79f, 0.865f}, {0.55f, 1.05f}, 0.16f, 0.085f);

    if (bike.look.has(Extra::Mirrors)) {
        // Arm, shell and glass are all placed from this point. The shell is modelled round the
        // origin with its widest rib at the back, where the slightly smaller glass sits.
        const Vec3 centre(0.28f, 0.95f, 0.64f);
        body.matt.add(rod({0.15f, 0.84f, 0.69f}, centre + Vec3(-0.03f, 0, 0.02f), 0.009f, {5})
                          .paint(tones::plastic)
                          .mirror());
        body.accent.add(hull({rib(0, -0.03f, 0.03f, 0.06f), rib(0.03f, -0.028f, 0.028f, 0.052f),
                              rib(0.07f, -0.012f, 0.004f, 0.015f)},
                             RibShape::Case, 1)
                            .move(centre)
                            .mirror());
        body.lamp.add(mirrorGlass(ellipse({0.058f, 0.027f}, 8, 4)).move(centre).mirror());
    }
    if (bike.look.has(Extra::Winglets)) {
        Shape wing =
            plate({{0.72f, 0.66f}, {0.54f, 0.715f}, {0.54f, 0.7f}}, 0.17f, 0.17f)
                .add(plate({{0.72f, 0.66f}, {0.53f, 0.73f}, {0.52f, 0.63f}, {0.66f, 0.62f}}, 0.335f, 0.008f));
        body.accent.add(wing.mirror());
    }
}

void addSportLivery(BikeDraft& bike) {
    Assembly& body = bike.bodywork;
    const Color graphic = bike.look.colors.graphic;
    const Outline belly{{0.5f, 0.36f}, {-0.4f, 0.27f}, {-0.4f, 0}, {0.5f, 0}};
    switch (bike.look.livery) {
    case 0: // three bands sweeping up to the tail
        // The two bands lean alike, the second set 0.17 further back. With widths of 0.16 and 0.06
        // measured across the slant, about 0.03 of body colour shows between them.
        inlayAccent(body, stripe({0.5f, 0.3f}, {-0.1f, 1.05f}, 0.16f));
        inlayColor(body, stripe({0.33f, 0.3f}, {-0.27f, 1.05f}, 0.06f), graphic);
        inlayAccent(body, Stencil().behind(-0.66f));
        inlayAccent(body, Stencil().ahead(0.72f).across(0, 0.06f));
        addBadge(bike, {0.52f, 0.715f}, 0.24f, graphic, 8);
        break;
    case 1: // a pale flash from the nose
        inlayAccent(body, {{0.8f, 0.7f}, {0.1f, 0.74f}, {0.1f, 0.6f}, {0.5f, 0.57f}});
        inlayColor(body, stripe({0.7f, 0.555f}, {0.1f, 0.595f}, 0.02f), graphic);
        inlayAccent(body, stripe({-0.4f, 0.76f}, {-0.95f, 0.97f}, 0.05f));
        addBadge(bike, {0.42f, 0.655f}, 0.26f, bike.look.colors.body);
        break;
    case 2: // a racer's pale belly and number fields
        inlayAccent(body, belly);
        // Centred 0.01 above the belly's top edge with a width of 0.02, so it borders that field
        // without covering it.
        inlayColor(body, stripe({0.5f, 0.37f}, {-0.4f, 0.28f}, 0.02f), graphic);
        inlayAccent(body, Stencil().ahead(0.7f).above(0.78f).across(0, 0.085f));
        inlayAccent(body, {{-0.56f, 0.8f}, {-0.62f, 0.92f}, {-0.86f, 0.98f}, {-0.8f, 0.86f}});
        addBadge(bike, {0.24f, 0.47f}, 0.3f, bike.look.colors.accent, 10);
        break;
    case 3: // police blocks
        for (int block = 0; block < 4; ++block) {
            // The step equals the width of a square, so the four touch: they start at 0.62, 0.48,
            // 0.34 and 0.2, and the last ends at 0.06. Even blocks take the graphic colour, odd
            // ones the accent.
            const float z = 0.62f - 0.14f * float(block);
            const Outline square{{z, 0.53f}, {z - 0.14f, 0.53f}, {z - 0.14f, 0.38f}, {z, 0.38f}};
            if (block % 2)
                inlayAccent(body, square);
            else
                inlayColor(body, square, graphic);
        }
        inlayAccent(body, Stencil().ahead(0.7f).above(0.78f).across(0, 0.085f));
        addBadge(bike, {0.46f, 0.7f}, 0.32f, bike.look.colors.accent, 6);
        break;
    // Any number the cases above do not name ends here, so a look with an unknown livery is still
    // painted.
    default: // a bolt of lightning
        inlayAccent(body, {{0.76f, 0.72f}, {0.24f, 0.72f}, {0.14f, 0.65f}});
        inlayAccent(body, {{0.42f, 0.53f}, {-0.3f, 0.2f}, {0.36f, 0.42f}});
        inlayAccent(body, stripe({-0.42f, 0.78f}, {-0.95f, 0.99f}, 0.025f));
        inlayAccent(body, Stencil().above(0.8f).across(0, 0.014f));
        addBadge(bike, {0.17f, 0.235f}, 0.28f, graphic, 3);
    }
}

// The bands have no limit on length or side, so they are cut in a separate assembly; on the
// bodywork they would ring the whole bike. The boxes are mirrored first, so that one pass marks
// both.
void addPanniers(BikeDraft& bike) {
    Assembly box{.body = hull({rib(-0.42f, 0.52f, 0.74f, 0.06f), rib(-0.5f, 0.44f, 0.8f, 0.1f),
                               rib(-0.84f, 0.47f, 0.82f, 0.1f), rib(-0.94f, 0.56f, 0.78f, 0.065f)},
                              RibShape::Case, 2)
                             .move(kRight * 0.24f)
                             .mirror()};
    inlayAccent(box, Stencil().above(0.58f).below(0.71f));
    inlayColor(box, Stencil().above(0.53f).below(0.58f), bike.look.colors.graphic);
    bike.bodywork.body.add(box.body);
    bike.bodywork.accent.add(box.accent);
    bike.bodywork.gloss.add(box.gloss);
    addBadge(bike, {-0.68f, 0.645f}, 0.3f, tones::ivory);
}

} // namespace

void drawSportBike(BikeDraft& bike) {
    Assembly& body = bike.bodywork;
    addBeamFrame(bike);
    addFairing(bike);
    // Added, not assigned, because addFairing has already put the skin in this part.
    body.body.add(hull({rib(0.38f, 0.78f, 0.88f, 0.07f), rib(0.26f, 0.73f, 0.96f, 0.16f),
                        rib(0.05f, 0.7f, 0.99f, 0.18f), rib(-0.09f, 0.68f, 0.94f, 0.13f),
                        rib(-0.18f, 0.67f, 0.8f, 0.1f)},
                       RibShape::Shield, 2));
    addTail(bike);
    inlayColor(body, {{0.02f, 0.66f}, {-0.08f, 0.82f}, {-0.42f, 0.75f}, {-0.42f, 0.6f}}, tones::plastic);
    addSportLivery(bike);
    addFuelCap(body, {0.14f, 0.985f}, -6);
    addSaddle(bike, {rib(-0.13f, 0.79f, 0.86f, 0.06f), rib(-0.24f, 0.76f, 0.82f, 0.125f),
                     rib(-0.42f, 0.78f, 0.84f, 0.135f), rib(-0.5f, 0.82f, 0.92f, 0.085f)});
    body.matt.add(boxBetween({-0.12f, 0.5f, -0.17f}, {0.12f, 0.72f, 0.3f}).paint(tones::recess));
    if (bike.look.has(Extra::Headlamp)) {
        addNumberPlate(body, {-0.78f, 0.87f}, {-1.0f, 0.73f});
        addIndicators(body, {0.11f, 0.8f, -0.92f});
    }
    // Follows the livery, one of whose fields covers everything behind -0.66 and would take in the
    // boxes.
    if (bike.look.has(Extra::Panniers))
        addPanniers(bike);
    bike.mudguard.body = fender(bike.layout.frontAxle(), {.radius = 0.34f,
                                                          .from = -60,
                                                          .to = 42,
                                                          .halfWidth = 0.074f,
                                                          .skirt = 0.06f,
                                                          .shape = RibShape::Blade});
}

} // namespace kickstand
