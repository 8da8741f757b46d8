/*
 * Builds lamps, signs, shelters, stalls, a parked car and waterside things as props, without
 * random draws, so equal arguments give equal props. Most tall things start from a shared pole
 * that brings body, solid and shadow caster, and the road signs stack flat layers on one. Fronts
 * of signs and lamps look towards -z, and thin layers are kept a few centimetres apart so that
 * they don't flicker. What should stop a bike has to reach a prop's `solid`, by way of a pole, a
 * block or a direct shape.
 */
#include "content/worlds/kit/props/street_furniture.h"

namespace kickstand {
namespace {

// Both the top of the pole and the middle of the plate; inscriptions use it too, so they follow
// when it changes.
constexpr float kSignHeight = 2.5f;

// Runs 0.4 m into the ground and tapers to 60 percent at the top. `x` shifts the whole pole, for
// things that stand on two.
Prop pole(float height, float width, Color color, float x = 0) {
    const Shape shape = post({x, -0.4f, 0}, {x, height, 0}, width, width * 0.6f, color);
    return {.body = shape, .solid = shape, .shadowCasters = {cornersOf(shape)}, .footprint = Vec2(0.5f)};
}

/// A plate on a pole, grey from behind, whose face is made of `layers` from the rim inwards.
Prop roadSign(const std::vector<Shape>& layers) {
    // Needs at least one layer, since the first is read unchecked. The pole's front is at most
    // 0.045 from its axis, so plates that start at 0.05 clear it.
    Prop sign = pole(kSignHeight, 0.09f, palette::steel);
    Vec3 at{0, kSignHeight, -0.05f};
    // A flipped copy of the widest plate makes the grey back; the layers themselves face the
    // front.
    sign.body.add(Shape(layers[0]).flip().move(at).paint(palette::steel));
    // Layers are taken by copy because the move changes them. They land at z = -0.05, -0.065,
    // -0.08 and so on.
    for (Shape layer : layers) {
        sign.body.add(layer.move(at));
        at.z -= 0.015f;
    }
    return sign;
}

} // namespace

Prop streetLamp() {
    Prop lamp = pole(7.4f, 0.19f, palette::steel);
    // The arm starts 0.05 below the pole's top and ends inside the head, which spans z = -1.625 to
    // -2.575, so no joint shows a gap.
    lamp.body.add(post({0, 7.35f, 0}, {0, 8, -1.7f}, 0.11f, 0.08f, palette::steel));
    lamp.body.add(box({0.36f, 0.14f, 0.95f}).move({0, 8, -2.1f}).paintBy([](const Vertex& vertex) {
        return vertex.normal.y < 0 ? colors::white : palette::steel.shaded(0.7f);
    }));
    return lamp;
}

Prop lantern() {
    Prop lamp = pole(3.4f, 0.15f, palette::iron);
    lamp.body.add(post({0, 3.9f, 0}, {0, 4.2f, 0}, 0.56f, 0, palette::iron));
    // The glass starts just below the pole's top at 3.4 and ends where the roof begins at 3.9.
    lamp.glow = post({0, 3.35f, 0}, {0, 3.9f, 0}, 0.2f, 0.42f, palette::lamplight);
    return lamp;
}

Prop floodlight() {
    Prop mast = pole(14, 0.4f, palette::steel);
    // The housing and its lights are built round the origin and placed by the same pose, so they
    // tilt as one. The lights sit 0.04 in front of the housing's face at -0.15.
    const Pose head{{0, 14, -0.2f}, euler(-25, 0, 0)};
    mast.body.add(box({3, 1, 0.3f}).place(head).paint(palette::iron));
    for (float x : {-1.0f, 0.0f, 1.0f})
        mast.glow.add(panel({x, 0, -0.19f}, {0.8f, 0.75f}, palette::lamplight).place(head));
    return mast;
}

Prop speedLimitSign(int limit) {
    Prop sign = roadSign(
        {roundPanel({}, 0.45f, 14, palette::signalRed), roundPanel({}, 0.35f, 14, palette::signalYellow)});
    // The second layer is at -0.065, so the number floats 0.015 before it. A third layer would lie
    // level with the text.
    sign.inscriptions.push_back(
        {std::to_string(limit), {{0, kSignHeight, -0.08f}}, Vec2(0.52f), palette::rubber});
    return sign;
}

// The walker's head and body form a single layer and share one depth. The squeeze to 0.7 applies
// to the body alone, before it joins the head.
Prop crossingSign() {
    return roadSign({panel({}, Vec2(0.7f), palette::signalBlue),
                     roundPanel({0, -0.07f, 0}, 0.34f, 3, palette::trim),
                     roundPanel({0, 0.06f, 0}, 0.045f, 4, palette::rubber)
                         .add(roundPanel({0, -0.13f, 0}, 0.12f, 3, palette::rubber).scale({0.7f, 1, 1}))});
}

// A round panel of three sides points up, so both are turned over about their own centre before
// roadSign() lifts them. The red rim is (0.55 - 0.37) / 2 = 0.09 wide along its sides.
Prop giveWaySign() {
    return roadSign({roundPanel({}, 0.55f, 3, palette::signalRed).rotate(0, 0, 180),
                     roundPanel({}, 0.37f, 3, palette::signalYellow).rotate(0, 0, 180)});
}

Prop bendSign(bool toTheRight) {
    // An empty text leaves the board without an inscription. Its middle is at 0.9 + 0.8 / 2 = 1.3,
    // the height used for the chevrons below; change them together.
    Prop sign = signboard("", palette::rubber, {2.2f, 0.8f}, 0.9f);
    // A chevron is the same upside down, so half a turn reverses its direction and still leaves it
    // facing the front.
    for (float x : {-0.65f, 0.0f, 0.65f})
        sign.body.add(
            polygon({{-0.28f, -0.32f}, {0, -0.32f}, {0.28f, 0}, {0, 0.32f}, {-0.28f, 0.32f}, {0, 0}})
                .rotate(0, 0, toTheRight ? 0 : 180)
                .move({x, 1.3f, -0.18f})
                .paint(palette::signalYellow));
    return sign;
}

Prop signboard(std::string_view text, Color color, Vec2 size, float clearance) {
    const Vec3 centre{0, clearance + size.y / 2, -0.1f};
    Prop sign{.body = box({size, 0.1f}).move(centre).paint(color), .footprint = {size.x, 1}};
    // Taken before the legs join the body, so this caster is the board alone.
    sign.shadowCasters.push_back(cornersOf(sign.body));
    // Legs end at the board's middle, hidden behind it, and thicken with its height: 0.12 for 0.8
    // m, 0.28 for 4 m.
    for (float side : {-0.38f, 0.38f})
        sign.add(pole(centre.y, 0.08f + size.y / 20, palette::steel, side * size.x));
    // The text is copied, so the caller's string need not outlive the sign. It floats 0.03 before
    // the board's face.
    if (!text.empty())
        sign.inscriptions.push_back(
            {std::string(text), {centre - kForward * 0.08f}, size * 0.88f, palette::trim});
    return sign;
}

Prop bench() {
    Prop seat{.fine = standingBox({0.08f, 0.42f, 0.45f}, {0.75f, 0, 0}, palette::iron), .footprint = {2, 1}};
    // The mirror applies to all of `fine` so far, leg and back post together, and gives the other
    // end of the bench.
    seat.fine.add(post({0.75f, 0.4f, 0.22f}, {0.75f, 0.9f, 0.34f}, 0.06f, 0.06f, palette::iron)).mirror();
    seat.body = standingBox({1.9f, 0.07f, 0.5f}, {0, 0.42f, 0}, palette::timber);
    seat.body.add(standingBox({1.9f, 0.32f, 0.05f}, {0, 0.62f, 0.26f}, palette::timber));
    return seat.block({1.9f, 0.6f, 0.5f});
}

// Has `fine` parts and no solid, so a bike meets no resistance.
Prop litterBin() {
    return {.fine = standingBox({0.42f, 0.85f, 0.42f}, {}, palette::spruce)
                        .add(standingBox({0.48f, 0.1f, 0.48f}, {0, 0.85f, 0}, palette::iron))};
}

// The box starts at 0.9 and the post ends at 1, so the two overlap.
Prop letterBox(Color color) {
    return {.fine = post({}, kUp, 0.08f, 0.08f, palette::timber)
                        .add(standingBox({0.36f, 0.42f, 0.24f}, kUp * 0.9f, color))};
}

Prop busStop() {
    Prop stop{.body = box({4.2f, 0.16f, 1.9f}).move({0, 2.5f, 0}).paint(palette::signalGreen),
              .footprint = {6, 2}};
    Shape end = post({1.95f, 0, -0.7f}, {1.95f, 2.5f, -0.7f}, 0.1f, 0.1f, palette::iron);
    // Post and wall are mirrored as one, which makes both ends of the shelter.
    end.add(standingBox({0.1f, 2.45f, 1}, {1.95f, 0, 0.3f}, palette::iron)).mirror();
    stop.body.add(end).add(panel({0, 1.35f, 0.8f}, {3.9f, 2}, palette::skyInGlass).twoSided());
    // The posters end up outside the end walls: for side 1 the quarter turn brings the panel to x
    // = -0.07 and the move to -2.02, just beyond the wall's face at -2.
    for (float side : {-1.0f, 1.0f})
        stop.glow.add(panel({0, 1.4f, -0.07f}, {0.8f, 1.5f}, palette::lamplight)
                          .paint(palette::signalOrange, palette::lamplight, 0.6f, 2.2f)
                          .rotate(0, 90 * side, 0)
                          .move({-1.95f * side, 0, 0.3f}));
    Prop sign = roadSign({panel({}, {0.7f, 0.5f}, palette::signalYellow)});
    // Added before the sign joins the stop, so the letters turn with the plate.
    sign.inscriptions.push_back({"BUS", {{0, kSignHeight, -0.08f}}, {0.6f, 0.4f}, palette::rubber});
    // The block covers z = -0.15 to 0.85, the bench and the back pane, and leaves the front of the
    // shelter open.
    return stop.add(bench(), {0, 0, 0.3f})
        .add(sign, {2.9f, 0, -0.7f}, -90)
        .block({4, 2.5f, 1}, {0, 0, 0.35f});
}

Prop flagpole() {
    Prop flag = pole(9, 0.14f, palette::trim);
    const Vec3 tip{3, 7.7f, 0.4f};
    // Three bands of 0.2 m at the pole run to one shared tip, which hangs below the lowest band's
    // edge at 8.3.
    for (int band = 0; band < 3; ++band) {
        const float top = 8.9f - 0.2f * float(band);
        flag.body.add(triangle({0, top - 0.2f, 0}, {0, top, 0}, tip)
                          .paint(band == 1 ? palette::signalBlue : palette::trim)
                          .twoSided());
    }
    return flag;
}

Prop bunting(float span) {
    constexpr Color kCloths[] = {palette::signalRed, palette::trim, palette::signalBlue,
                                 palette::signalYellow};
    // A sagging curve: 7 m high at the ends, and 7 - 4 * 0.25 = 6 in the middle.
    const auto cord = [&](float share) {
        return Vec3((share - 0.5f) * span, 7 - 4 * share * (1 - share), 0);
    };
    // Rounding down stretches the cloths to fill the span: 15 m gives 21 of about 0.71 m. A span
    // under 0.7 gives none, and the division below is not reached.
    const int count = int(span / 0.7f);
    Prop string;
    for (int i = 0; i < count; ++i) {
        const Vec3 left = cord(float(i) / float(count)), right = cord(float(i + 1) / float(count));
        string.body.add(triangle(left, right, lerp(left, right, 0.5f) - kUp * 0.65f)
                            .paint(kCloths[i % std::size(kCloths)])
                            .twoSided());
    }
    return string.add(pole(7.1f, 0.13f, palette::iron, -span / 2))
        .add(pole(7.1f, 0.13f, palette::iron, span / 2));
}

Prop planter(Color blooms) {
    Prop tub{.body = standingBox({1.6f, 0.5f, 1.6f}, {}, palette::concrete), .footprint = Vec2(2)};
    // The leaves start at a radius of 0.85, a little beyond the tub's half width of 0.8, and turn
    // to blooms towards the top.
    tub.body.add(lathe({{0.85f, 0.5f}, {0.65f, 0.9f}, {0, 1.05f}}, {.sides = 6, .crease = 0})
                     .paint(palette::hedge, blooms, 0.5f, 0.95f));
    return tub.block({1.6f, 0.6f, 1.6f});
}

Prop marketStall(Color color) {
    Prop stall{.body = standingBox({3, 0.9f, 1.2f}, {0, 0, -0.4f}, palette::timber), .footprint = {4, 3}};
    // Seven stripes of 0.5 m cover x = -1.75 to 1.75, and the odd number gives both edges the
    // stall's own colour.
    for (int stripe = 0; stripe < 7; ++stripe)
        for (float z : {-1.4f, 1.4f}) {
            const float x = -1.75f + 0.5f * float(stripe);
            stall.body.add(quad({x, 2.2f, z}, {x, 2.9f, 0}, {x + 0.5f, 2.9f, 0}, {x + 0.5f, 2.2f, z})
                               .paint(stripe % 2 ? palette::trim : color)
                               .twoSided());
        }
    // The canopy falls 0.7 over 1.4 m, so at z = 1.2 it is 2.9 - 0.6 = 2.3 high, just the height
    // of these posts.
    for (float z : {-1.2f, 1.2f})
        stall.body.add(post({1.6f, 0, z}, {1.6f, 2.3f, z}, 0.07f, 0.07f, palette::trim).mirror());
    float x = -1;
    // `x++` hands over the old value, so the crates stand at -1, 0 and 1.
    for (Color produce : {palette::signalRed, palette::birchLeaf, palette::signalOrange})
        stall.fine.add(standingBox({0.8f, 0.16f, 0.8f}, {x++, 0.9f, -0.4f}, produce));
    return stall.block({3.2f, 2.3f, 2.2f});
}

Prop fountain() {
    const Facets facets{.sides = 12, .crease = 20};
    // The solid is a plain closed drum as high as the rim; the water and the column are left out
    // of it.
    Prop basin{.solid = lathe({{4.5f, 0}, {4.5f, 0.7f}, {0, 0.7f}}, facets), .footprint = Vec2(9)};
    // The profile climbs the outside, crosses the rim and drops inside to the water at 0.5. One
    // set of facets for all these parts makes their edges meet.
    basin.body = lathe({{4.5f, 0}, {4.5f, 0.7f}, {4, 0.7f}, {4, 0.5f}}, facets).paint(palette::kerb);
    basin.body.add(lathe({{4, 0.5f}, {0, 0.5f}}, facets).paint(palette::shallows));
    basin.body.add(lathe({{0.8f, 0.5f},
                          {0.35f, 1.8f},
                          {1.9f, 2.4f},
                          {0.25f, 2.45f},
                          {0.2f, 3.4f},
                          {0.9f, 3.8f},
                          {0, 3.8f}},
                         facets)
                       .paint(palette::copper));
    basin.glow = lathe({{0.05f, 3.8f}, {0.22f, 5}, {0, 5.3f}}, {.sides = 5})
                     .paint(lerp(palette::skyInGlass, colors::white, 0.7f));
    return basin;
}

Prop parkedCar(CarKind kind, Color paint) {
    const Vec3 size = carSize(kind);
    Prop car{.body = carBody(kind, paint), .footprint = {size.x, size.z}};
    const Shape wheel = carWheel(8);
    for (Vec3 hub : carHubs(kind)) {
        car.fine.add(Shape(wheel).move(hub));

        // From afar, a dark stub under the wheel arch is wheel enough.
        car.body.add(post({hub.x, 0, hub.z}, hub, 0.2f, 0.2f, palette::rubber));
    }
    // Lower than the car's full height, to allow for a cabin narrower than the box.
    car.distant = standingBox(size * Vec3(1, 0.75f, 0.95f), {}, paint);
    return car.block(size * Vec3(1, 0.8f, 1));
}

Prop jetty(float length) {
    Prop pier{.solid = plane({3, length}).move({0, 0.1f, length / 2}), .tag = surface::street};
    // Planks are a metre long and are laid whole, so a length in whole metres ends them level with
    // the solid deck.
    for (float z = 0; z < length; z += 1)
        pier.body.add(
            plane({3, 1}).move({0, 0.1f, z + 0.5f}).paint(palette::plywood.shaded(int(z) % 2 ? 1 : 1.08f)));
    pier.body.add(standingBox({3, 0.3f, length}, {0, -0.22f, length / 2}, palette::timber));
    // Piles are set from the far end back towards the shore, with none in the first two metres: a
    // length of 10 puts them at 9.8 and 5.8. They rise to 0.6, half a metre above the deck.
    for (float z = length - 0.2f; z > 2; z -= 4)
        pier.body.add(standingBox({0.22f, 3.6f, 0.22f}, {1.5f, -3, z}, palette::bark).mirror());
    return pier;
}

Prop sailingBoat(Color hull) {
    // A cross-section: full width at the top edge, 60 percent of it at the floor, 0.2 under the
    // waterline. Scaling z by 0.85 there makes bow and stern slope inwards.
    const auto rib = [](float z, float half, float sheer) {
        return Path{{-half, sheer, z},
                    {half, sheer, z},
                    {half * 0.6f, -0.2f, z * 0.85f},
                    {-half * 0.6f, -0.2f, z * 0.85f}};
    };
    Prop boat;
    // The last rib is nearly closed, which makes the bow at +z. Faces that look up become the
    // deck.
    boat.body =
        loft({rib(-3, 0.8f, 0.6f), rib(-0.5f, 1.15f, 0.6f), rib(1.8f, 0.8f, 0.7f), rib(3.5f, 0.03f, 0.85f)})
            .paintBy([&](const Vertex& vertex) { return vertex.normal.y > 0.7f ? palette::plywood : hull; });
    boat.body.add(standingBox({1.2f, 0.4f, 2}, {0, 0.6f, 0}, palette::trim));
    boat.body.add(post({0, 0.6f, 0.7f}, {0, 8.6f, 0.7f}, 0.1f, 0.06f, palette::trim));
    boat.distant = triangle({0, 1.5f, 0.6f}, {0, 8.4f, 0.65f}, {0.7f, 1.5f, -2.8f})
                       .add(triangle({0, 1, 3.3f}, {0, 7.4f, 0.8f}, {0.6f, 1.2f, 0.7f}))
                       .paint(colors::white)
                       .twoSided();
    // The sails serve twice: alone they are the boat from afar, and here they join the hull for
    // the near view.
    boat.body.add(boat.distant);
    return boat;
}

} // namespace kickstand
