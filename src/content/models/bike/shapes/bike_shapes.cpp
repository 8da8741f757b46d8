/*
 * Turns a look into the full set of meshes for one model. `draftBike` starts a draft from the look
 * and its body's layout, then passes it through the drawing steps, each of which reads those two
 * and adds shapes. Two passes over the finished shapes close the work: one moves the changeable
 * parts to the other side, the other darkens what lies in shade. The small style tests below serve
 * the drawing steps.
 */
#include "content/models/bike/shapes/bike_shapes.h"

#include "content/models/bike/bodywork/bodywork.h"

#include <span>

namespace kickstand {
namespace {

// Related styles share a function, which can tell them apart by `look.body`.
void drawBodywork(BikeDraft& bike) {
    switch (bike.look.body) {
    case BodyStyle::ClassicScooter: return drawClassicScooter(bike);
    case BodyStyle::SportScooter: return drawSportScooter(bike);
    case BodyStyle::MaxiScooter: return drawMaxiScooter(bike);
    case BodyStyle::StepThrough: return drawStepThrough(bike);
    case BodyStyle::Picnic: return drawPicnicBike(bike);
    case BodyStyle::Supermoto:
    case BodyStyle::Motocross: return drawDirtBike(bike);
    case BodyStyle::Streetfighter: return drawStreetfighter(bike);
    case BodyStyle::Retro:
    case BodyStyle::Cafe: return drawRoadster(bike);
    case BodyStyle::Sport:
    case BodyStyle::Tourer: return drawSportBike(bike);
    case BodyStyle::Bobber:
    case BodyStyle::Chopper:
    case BodyStyle::Bagger:
    case BodyStyle::Trike: return drawCruiser(bike);
    case BodyStyle::Quad: return drawQuad(bike);
    }
}

/// The workshop shows a bike's left side, so that is where the parts that a player changes are fitted.
void turnPartsToTheLeft(BikeDraft& bike) {
    // Mirrors the shapes in place. Stages drawn as a matching pair look the same afterwards, so it
    // shows on the one-sided ones.
    const auto turn = [](std::span<Shape> shapes) {
        for (Shape& shape : shapes)
            shape.scale(opposite(Vec3(1)));
    };
    for (Variants* variants :
         {&bike.exhausts, &bike.exhaustTips, &bike.discs, &bike.rearBrakes, &bike.nitros, &bike.intakes})
        turn(*variants);
    turn(bike.swingarms);
    for (Shape* shape : {&bike.sprocket, &bike.turbo})
        turn({shape, 1});
    // The turbo's mesh is about its own middle, so its place has to be mirrored separately.
    bike.turboPlace = opposite(bike.turboPlace);
}

/// Darkens undersides and the machinery deep inside, which little light reaches.
void shadeCrannies(BikeDraft& bike) {
    for (Assembly* assembly : {&bike.bodywork, &bike.cockpit, &bike.mudguard})
        for (Shape* shape : {&assembly->body, &assembly->accent, &assembly->gloss})
            shape->paintBy([](const Vertex& vertex) {
                // A normal at -0.3 keeps its full colour, one at -0.65 has 0.8 of it and one
                // straight down 0.6.
                return vertex.color.unpacked().shaded(lerp(1, 0.6f, inverseLerp(-0.3f, -1, vertex.normal.y)));
            });
    // Here depth counts, not direction: 0.65 of the colour on the bike's middle plane, 0.825 at
    // 0.045 to the side and all of it at 0.09.
    bike.engine.paintBy([](const Vertex& vertex) {
        return vertex.color.unpacked().shaded(lerp(0.65f, 1, std::abs(vertex.position.x) / 0.09f));
    });
}

} // namespace

bool isClassic(BodyStyle style) {
    using enum BodyStyle;
    return style == ClassicScooter || style == StepThrough || style == Picnic || style == Retro ||
           style == Cafe || style == Bobber || style == Chopper || style == Bagger || style == Trike;
}

// Both conditions are needed: a sport body without its belly pan leaves the engine in view.
bool isFaired(const BikeLook& look) {
    return (look.body == BodyStyle::Sport || look.body == BodyStyle::Tourer) && look.has(Extra::BellyPan);
}

bool isScooter(BodyStyle style) {
    using enum BodyStyle;
    return style == ClassicScooter || style == SportScooter || style == MaxiScooter;
}

BikeDraft draftBike(const BikeLook& look) {
    BikeDraft bike{.look = look, .layout = layoutOf(look.body)};
    drawWheels(bike);
    drawBrakes(bike);
    drawSuspension(bike);
    drawEngine(bike);
    drawExhausts(bike);
    drawCockpit(bike);
    drawBodywork(bike);
    drawEquipment(bike);
    drawBoltOns(bike);
    // Has to follow `drawBoltOns`, which draws the turbo, nitros and intakes on the right. Running
    // it twice would undo it.
    turnPartsToTheLeft(bike);
    // Comes last and once, because it multiplies the colours already painted. Shapes added later
    // would miss it, and a second pass would darken them again.
    shadeCrannies(bike);
    return bike;
}

} // namespace kickstand
