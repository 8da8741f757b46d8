/*
 * Adds the optional load and signal equipment that a bike's look asks for. drawEquipment walks a
 * table that pairs an extra with the function that builds it, and those functions write to the
 * bodywork and beacon groups. The rack, crate and top case take their position from one shared
 * point, so they line up on any body style.
 */
#include "content/models/bike/bodywork/bodywork.h"

namespace kickstand {
namespace {

/// The front end of the rack's platform.
Vec2 rackPlace(const BikeDraft& bike) {
    const Vec2 pillion = bike.layout.pillion;
    switch (bike.look.body) {
    case BodyStyle::StepThrough: return {-0.5f, 0.73f};
    case BodyStyle::Picnic: return {-0.55f, 0.66f};
    case BodyStyle::Motocross: return {-0.76f, 1.03f};
    default: return pillion + Vec2(-0.19f, -0.05f);
    }
}

void addRack(BikeDraft& bike) {
    // One half is built at x = 0.085 and mirrored. The rear corner and the slats run in to x = 0,
    // where they join their reflections.
    const Vec3 front = inSpace(rackPlace(bike), 0.085f);
    const float span = bike.look.body == BodyStyle::StepThrough ? 0.36f : 0.22f;
    const Vec3 back = front - kForward * span;
    Shape side = pipe({front + Vec3(0, -0.08f, 0.03f), front, back, back * Vec3(0, 1, 1)}, 0.008f, 0.035f, 5);
    side.add(rod(lerp(front, back, 0.7f), front + Vec3(0, -0.14f, -0.04f), 0.007f, {5}));
    for (const float share : {0.3f, 0.62f})
        side.add(rod(lerp(front, back, share), lerp(front, back, share) * Vec3(0, 1, 1), 0.006f,
                     {.sides = 4, .caps = false}));
    bike.bodywork.chrome.add(
        side.mirror().paint(isClassic(bike.look.body) ? tones::chrome : tones::graphite));
}

void addCrate(BikeDraft& bike) {
    const Color wood = Color::hex(0xc99a5e);
    // The dark box shows through the gaps between the slats, which are 0.052 high at a spacing of
    // 0.07. Its top at 0.15 is the crate's visible floor, below the rim at 0.196.
    Shape crate = box({0.29f, 0.15f, 0.27f}).move(kUp * 0.075f).paint(wood.shaded(0.4f));
    // A slat is moved out to z = 0.15 before turning about the vertical axis, so the four turns
    // make four walls. The shade varies a little by row and wall: y = 0.1 at 270 degrees gives 1 -
    // 0.04 + 0.081 = 1.041.
    for (const float y : {0.03f, 0.1f, 0.17f})
        for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f})
            crate.add(box({0.31f, 0.052f, 0.012f})
                          .move({0, y, 0.15f})
                          .rotate(0, turn, 0)
                          .paint(wood.shaded(1 - y * 0.4f + turn * 0.0003f)));
    // The second coordinate serves as depth here, not height.
    for (const Vec2& place :
         Outline{{-0.08f, -0.07f}, {0.07f, -0.08f}, {0, 0}, {-0.07f, 0.08f}, {0.08f, 0.06f}})
        crate.add(sphere(0.055f, {6})
                      .move({place.x, 0.175f, place.y})
                      .paint(place.x < 0 ? Color::hex(0x9cc43a) : Color::hex(0xd93a26)));
    bike.bodywork.matt.add(crate.move(inSpace(rackPlace(bike) + Vec2(-0.2f, 0.01f))));
}

void addTopCase(BikeDraft& bike) {
    const Vec2 at = rackPlace(bike) + Vec2(-0.02f, 0.07f);
    Assembly box{.body = hull({rib(0, 0.03f, 0.2f, 0.14f), rib(-0.05f, 0, 0.25f, 0.19f),
                               rib(-0.26f, 0, 0.24f, 0.19f), rib(-0.34f, 0.05f, 0.17f, 0.13f)},
                              RibShape::Case, 2)};
    // The lamp strip is cut first; the plastic then takes the rest below 0.125, and the lid above
    // keeps the body colour.
    inlayLamp(box, Stencil().behind(-0.29f).above(0.1f).below(0.125f), tones::tailLamp);
    inlayColor(box, Stencil().below(0.125f), tones::plastic);
    bike.bodywork.body.add(box.body.move(inSpace(at)));
    bike.bodywork.gloss.add(box.gloss.move(inSpace(at)));
    bike.bodywork.lamp.add(box.lamp.move(inSpace(at)));
    // The bracket reaches from the case's floor at 0.07 above the rack point to 0.01 below it.
    bike.bodywork.matt.add(
        boxBetween(inSpace(at + Vec2(0.02f, 0), 0.09f), inSpace(at - Vec2(0.2f, 0.08f), -0.09f))
            .paint(tones::plastic));
}

/// Dark lenses that are always there, and for each side the glow that blinks over them.
void addBeacons(BikeDraft& bike) {
    const Color lens = Color::hex(0x16307a), glow = Color::hex(0x4fb0ff);
    const Vec3 mastTop(0.16f, 1.22f, bike.layout.rearAxle().z - 0.25f);
    const Vec3 front =
        bike.look.body == BodyStyle::Trike ? Vec3(0.27f, 0.66f, 0.4f) : Vec3(0.25f, 0.72f, 0.66f);
    // Lowering the dome by 0.04 before scaling puts the origin inside it, so the 1.1 glow encloses
    // the lens on every side, its base included: -0.044 against -0.04.
    const auto dome = [](Vec3 place, float size) {
        return lathe({{0, 0}, {0.045f, 0}, {0.042f, 0.06f}, {0.026f, 0.085f}, {0, 0.09f}}, {8})
            .move(kUp * -0.04f)
            .scale(size)
            .move(place);
    };
    const auto lamps = [&](float size) { return dome(mastTop, size).add(dome(front, size * 0.9f)); };
    bike.bodywork.gloss.add(lamps(1).paint(lens).mirror());
    Shape mounts = rod(mastTop * Vec3(0.6f, 0.55f, 1), mastTop, 0.01f, {5})
                       .add(rod(front * Vec3(0.3f, 1, 1) - kUp * 0.04f, front - kUp * 0.04f, 0.012f, {5}));
    bike.bodywork.chrome.add(mounts.paint(tones::chrome).mirror());
    // The two sides are kept as separate shapes, not one mirrored shape, so that they can blink
    // independently.
    bike.beacons[0] = lamps(1.1f).paint(glow);
    bike.beacons[1] = Shape(bike.beacons[0]).scale({-1, 1, 1});
}

} // namespace

void drawEquipment(BikeDraft& bike) {
    // A row works without the others: a crate with no rack still finds its place through
    // rackPlace.
    constexpr std::pair<Extra, void (*)(BikeDraft&)> kEquipment[] = {{Extra::Rack, addRack},
                                                                     {Extra::Crate, addCrate},
                                                                     {Extra::TopCase, addTopCase},
                                                                     {Extra::Beacons, addBeacons}};
    for (const auto& [extra, add] : kEquipment)
        if (bike.look.has(extra))
            add(bike);
}

} // namespace kickstand
