/*
 * Builds two small machines around a shared central spine: a step-through, as a commuter or a
 * stripped racer, and a picnic bike. The draw functions lay the spine first, then fill the
 * bodywork, and finish with lamps on the cockpit so that they belong to the steering group. Inlays
 * and badges follow the hull they decorate and come before parts they must not touch. Wheel guards
 * are shaped about the axles from the layout, the front one in the mudguard group.
 */
#include "content/models/bike/bodywork/bodywork.h"

namespace kickstand {
namespace {

/// The pressed spine from the steering head down to the engine and up under the seat.
void addSpine(BikeDraft& bike, Vec2 seatPost, Vec2 tail) {
    const BikeLayout& layout = bike.layout;
    // The spine starts on the fork axis 0.11 below its upper end and follows crank and pivot, so
    // it adapts to the layout. It lies on the centre line and is not mirrored.
    const Vec3 neck = layout.onFork(layout.forkLength() - 0.11f) - kForward * 0.02f;
    const Vec3 knee = inSpace(layout.crank + Vec2(-0.04f, 0.12f));
    bike.frame.add(sweep(
        ellipse({0.028f, 0.04f}, 8, 3),
        roundCorners({neck, knee, inSpace(layout.pivot + Vec2(-0.03f, 0.11f)), inSpace(seatPost)}, 0.1f), {},
        Vec3(0, 1, 1)));
    // shockTop.x is a sideways distance, unlike crank.x and pivot.x, which run forward. The rail
    // ends 0.015 inside the shock's mount.
    const float x = layout.shockTop.x - 0.015f;
    Shape side =
        pipe({inSpace(layout.pivot, 0.06f), inSpace(seatPost - Vec2(0, 0.04f), x * 0.8f), inSpace(tail, x)},
             0.013f);
    side.add(plate({layout.pivot + Vec2(-0.04f, -0.05f), layout.pivot + Vec2(-0.05f, 0.14f),
                    layout.pivot + Vec2(0.12f, 0.12f), layout.pivot + Vec2(0.04f, -0.05f)},
                   0.03f, 0.035f, 0.008f));
    bike.frame.add(side.mirror());
}

// A stay runs from the axle to a point on a circle around it, with angle 0 straight up and
// positive angles forward. The upper end comes in to 0.7 of x, and mirror adds the opposite stay.
void addMudguardStays(Assembly& to, Vec3 axle, float radius, float angle, float x) {
    to.chrome.add(
        rod(axle + kRight * x, inSpace(fromSide(axle) + bearing(angle) * radius, x * 0.7f), 0.004f, {4})
            .paint(tones::chrome)
            .mirror());
}

void addCommuterBody(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    // The leg shield takes the place of the tank, so the tank's inlay, badge and filler cap are
    // made in the other branch.
    if (bike.look.has(Extra::LegShield)) {
        body.accent.add(hull({tier(0.24f, 0.1f, 0.16f, 0.16f), tier(0.36f, 0.2f, 0.28f, 0.21f),
                              tier(0.58f, 0.25f, 0.33f, 0.22f), tier(0.78f, 0.27f, 0.35f, 0.18f),
                              tier(0.85f, 0.29f, 0.33f, 0.07f)},
                             RibShape::Dome));
        body.accent.add(hull(
            {rib(0.3f, 0.45f, 0.8f, 0.06f), rib(0.1f, 0.42f, 0.6f, 0.07f), rib(-0.12f, 0.42f, 0.53f, 0.06f)},
            RibShape::Dome));
    } else {
        // These ribs are written out as a lower and an upper point because they lean: the second
        // goes from 0.32 forward at the bottom to 0.25 at the top, which rib() with its single
        // station cannot express.
        body.body = hull({{{0.35f, 0.71f}, {0.33f, 0.79f}, 0.03f},
                          {{0.32f, 0.64f}, {0.25f, 0.81f}, 0.085f},
                          {{0.19f, 0.54f}, {0.1f, 0.71f}, 0.1f},
                          {{0.05f, 0.47f}, {-0.01f, 0.58f}, 0.075f},
                          {{-0.02f, 0.45f}, {-0.05f, 0.49f}, 0.03f}},
                         RibShape::Round);
        // Cut before the side covers and rear guard join body, so it marks the tank alone.
        inlayAccent(body, Stencil::fromSide(
                              roundOutline({{0.31f, 0.69f}, {0.26f, 0.765f}, {0.03f, 0.57f}, {0.07f, 0.52f}},
                                           0.03f, 2))
                              .across(0.04f));
        addBadge(bike, {0.17f, 0.64f}, 0.17f, bike.look.colors.body, 37);
        addFuelCap(body, {0.215f, 0.795f}, 25);
    }
    body.body.add(hull({rib(-0.12f, 0.44f, 0.56f, 0.04f), rib(-0.18f, 0.42f, 0.7f, 0.085f),
                        rib(-0.34f, 0.48f, 0.72f, 0.095f), rib(-0.52f, 0.6f, 0.71f, 0.07f)},
                       RibShape::Case, 2));
    inlayColor(body, stripe({-0.14f, 0.645f}, {-0.52f, 0.665f}, 0.02f), bike.look.colors.graphic);
    // With a tank the badge is already on it; with a leg shield it goes on the side cover, which
    // has just been added.
    if (bike.look.has(Extra::LegShield))
        addBadge(bike, {-0.29f, 0.575f}, 0.17f, bike.look.colors.accent);
    addSaddle(bike, {rib(-0.08f, 0.73f, 0.77f, 0.025f), rib(-0.15f, 0.71f, 0.8f, 0.07f),
                     rib(-0.3f, 0.71f, 0.8f, 0.125f), rib(-0.44f, 0.71f, 0.825f, 0.135f),
                     rib(-0.49f, 0.72f, 0.79f, 0.09f)});

    // One radius, 0.045 over the wheel's, serves both guards and the front stays.
    const float guard = layout.radius + 0.045f;
    body.body.add(fender(layout.rearAxle(),
                         {.radius = guard, .from = -88, .to = 75, .halfWidth = 0.062f, .skirt = 0.06f}));
    // This cover is deliberately on one side, so there is no mirror call.
    body.accent.add(
        plate(roundOutline({{-0.14f, 0.42f}, {-0.72f, 0.43f}, {-0.72f, 0.365f}, {-0.14f, 0.36f}}, 0.04f, 2),
              0.048f, 0.022f));
    addTailLamp(bike, {-0.93f, 0.57f});
    addNumberPlate(body, {-0.94f, 0.5f}, {-1.0f, 0.44f});
    addIndicators(body, {0.11f, 0.57f, -0.89f});
    bike.mudguard.accent = fender(
        layout.frontAxle(), {.radius = guard, .from = -100, .to = 48, .halfWidth = 0.052f, .skirt = 0.05f});
    // Both angles lie within the front guard's span of -100 to 48, and guard - 0.03 ends the stays
    // inside its skirt, 0.015 clear of the wheel.
    for (const float angle : {-85.0f, 35.0f})
        addMudguardStays(bike.mudguard, layout.frontAxle(), guard - 0.03f, angle, layout.forkSpread());
}

/// Stripped for racing, with a long tank across the step.
void addRacerBody(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    // Assigns the tank hull, and the seat hump is added to it before any cutting, so the two-tone
    // split and the stripe run through both.
    body.body =
        hull({rib(0.33f, 0.76f, 0.83f, 0.03f), rib(0.26f, 0.69f, 0.87f, 0.085f), rib(0, 0.68f, 0.86f, 0.095f),
              rib(-0.13f, 0.69f, 0.82f, 0.08f), rib(-0.17f, 0.7f, 0.76f, 0.05f)},
             RibShape::Case, 2);
    body.body.add(hull({rib(-0.14f, 0.67f, 0.74f, 0.07f), rib(-0.42f, 0.68f, 0.76f, 0.1f),
                        rib(-0.5f, 0.69f, 0.87f, 0.1f), rib(-0.66f, 0.72f, 0.85f, 0.08f),
                        rib(-0.76f, 0.76f, 0.8f, 0.03f)},
                       RibShape::Dome, 2));
    inlayLamp(body, Stencil().behind(-0.72f), tones::tailLamp);
    inlayAccent(body, Stencil().below(0.73f));
    // The stripe covers heights 0.730 to 0.742, so its lower edge meets the accent's top at 0.73.
    // It stops at -0.7, just short of the tail lamp at -0.72.
    inlayColor(body, stripe({0.4f, 0.736f}, {-0.7f, 0.736f}, 0.012f), bike.look.colors.graphic);
    addBadge(bike, {0.08f, 0.79f}, 0.24f, bike.look.colors.graphic);
    addFuelCap(body, {0.18f, 0.872f});
    // The pad's last rib is at -0.46, where the hump behind it starts rising to 0.87 at -0.5.
    addSaddle(bike, {rib(-0.14f, 0.74f, 0.79f, 0.06f), rib(-0.3f, 0.74f, 0.795f, 0.095f),
                     rib(-0.46f, 0.75f, 0.82f, 0.09f)});
    bike.frame.add(rod({0, 0.72f, 0.38f}, {0, 0.67f, -0.28f}, 0.018f, {6}));
    // Shorter and 0.015 closer to the wheel than the commuter's guard.
    bike.mudguard.accent =
        fender(layout.frontAxle(),
               {.radius = layout.radius + 0.03f, .from = -55, .to = 15, .halfWidth = 0.048f, .skirt = 0.03f});
    bike.cockpit.body.add(hull({tier(0.72f, 0.5f, 0.54f, 0.05f), tier(0.78f, 0.44f, 0.56f, 0.11f),
                                tier(0.9f, 0.44f, 0.53f, 0.11f), tier(0.98f, 0.47f, 0.49f, 0.06f)},
                               RibShape::Dome, 2));
}

} // namespace

void drawStepThrough(BikeDraft& bike) {
    // The cowl extra selects the whole racer body, not just a fairing.
    const bool racer = bike.look.has(Extra::Cowl);
    addSpine(bike, {-0.28f, 0.7f}, {-0.56f, 0.67f});
    if (racer)
        addRacerBody(bike);
    else
        addCommuterBody(bike);
    // The shell is 1.5 radii deep, so the racer's lamp reaches back from 0.575 to 0.5. That buries
    // its rear in the cowl, whose front lies at 0.56 to 0.53 around this height.
    addRoundHeadlamp(bike.cockpit, {racer ? 0.575f : 0.535f, 0.83f}, racer ? 0.05f : 0.068f);
    addIndicators(bike.cockpit, {0.14f, 0.82f, 0.44f});
}

void drawPicnicBike(BikeDraft& bike) {
    const BikeLayout& layout = bike.layout;
    Assembly& body = bike.bodywork;
    addSpine(bike, {-0.24f, 0.58f}, {-0.56f, 0.58f});
    body.body = hull({rib(0.27f, 0.63f, 0.69f, 0.03f), rib(0.22f, 0.56f, 0.76f, 0.1f),
                      rib(0.08f, 0.53f, 0.78f, 0.135f), rib(-0.06f, 0.54f, 0.73f, 0.11f),
                      rib(-0.12f, 0.57f, 0.65f, 0.05f)},
                     RibShape::Round);
    // The outline reaches down to 0.4, well below the tank, so that everything under its sloping
    // top edge becomes accent.
    inlayAccent(body, {{0.3f, 0.68f}, {-0.15f, 0.64f}, {-0.15f, 0.4f}, {0.3f, 0.4f}});
    // The line is 0.008 wide and centred 0.003 above the seam, so it covers the join and takes a
    // little from both body and accent.
    inlayColor(body, stripe({0.3f, 0.683f}, {-0.15f, 0.643f}, 0.008f), bike.look.colors.graphic);
    addBadge(bike, {0.08f, 0.62f}, 0.17f, bike.look.colors.graphic, 5);
    addFuelCap(body, {0.13f, 0.78f});
    // Added after the inlay because the accent outline extends to -0.15 and would otherwise cut
    // into the front of these panels.
    body.body.add(
        panel(roundOutline({{-0.13f, 0.56f}, {-0.36f, 0.57f}, {-0.3f, 0.42f}, {-0.16f, 0.4f}}, 0.04f, 2),
              0.07f, 0.03f)
            .mirror());
    addSaddle(bike, {rib(-0.08f, 0.6f, 0.67f, 0.06f), rib(-0.14f, 0.585f, 0.715f, 0.115f),
                     rib(-0.32f, 0.585f, 0.72f, 0.14f), rib(-0.5f, 0.585f, 0.73f, 0.135f),
                     rib(-0.56f, 0.6f, 0.68f, 0.08f)});
    // Both guards on this bike use fixed radii instead of layout.radius, so a change of wheel size
    // has to be carried over by hand.
    body.chrome.add(fender(layout.rearAxle(),
                           {.radius = 0.32f, .from = -62, .to = 45, .halfWidth = 0.085f, .skirt = 0.04f})
                        .paint(tones::chrome));
    addTailLamp(bike, {-0.8f, 0.53f});
    addIndicators(body, {0.13f, 0.53f, -0.76f});
    bike.mudguard.accent = fender(
        layout.frontAxle(), {.radius = 0.3f, .from = -70, .to = 45, .halfWidth = 0.075f, .skirt = 0.04f});
    addRoundHeadlamp(bike.cockpit, {0.48f, 0.7f}, 0.07f);
    addIndicators(bike.cockpit, {0.16f, 0.72f, 0.38f});
}

} // namespace kickstand
