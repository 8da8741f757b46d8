/*
 * Builds cars out of painted primitives from one row of measurements per kind. carBody joins a
 * lofted hull, a cabin with panes, lamps at both ends and dark wheel arches into a single mesh.
 * carHubs derives the wheel places from the same row, and carBody puts its arches there, so wheels
 * set on those hubs fit the body. Wheels are left to the caller.
 */
#include "content/models/vehicles/car.h"

namespace kickstand {
namespace {

constexpr Color kGlass = Color::hex(0x24344a);
constexpr Color kSkyInGlass = Color::hex(0x6f94b4);
constexpr Color kPlastic = Color::hex(0x24262b);
constexpr Color kAlloy = Color::hex(0xc9ced4);
constexpr float kSill = 0.24f;

struct CarLines {
    Vec3 size;
    float waist;     ///< The height at which the windows begin.
    Vec2 cabinFoot;  ///< The z of its back and its front, at the waist.
    Vec2 cabinTop;   ///< The same at the roof.
    int sideWindows; ///< Counted from the front, of `sidePanels`.
    int sidePanels;
};

// Indexed by CarKind, so the rows must keep its order. The last row has one window in three
// panels, which leaves the rear of its sides bare.
constexpr CarLines kLines[] = {
    {{1.72f, 1.48f, 3.9f}, 0.92f, {-1.85f, 1.0f}, {-1.4f, 0.25f}, 2, 2},
    {{1.8f, 1.43f, 4.6f}, 0.9f, {-1.6f, 1.05f}, {-0.95f, 0.3f}, 2, 2},
    {{1.8f, 1.5f, 4.7f}, 0.92f, {-2.27f, 1.05f}, {-2.0f, 0.35f}, 3, 3},
    {{1.92f, 2.05f, 4.9f}, 1.12f, {-2.38f, 1.7f}, {-2.32f, 0.95f}, 1, 3},
};

// Lofts five ribs from tail to nose, with six matching points in each. The ends are narrower and
// lower than the middle, and the heights hang on the waist, so a change of waist moves the whole
// upper edge.
Shape hull(const CarLines& lines, Color paint) {
    const float half = lines.size.x / 2, end = lines.size.z / 2;
    const auto rib = [&](float z, float narrowing, float top) {
        const float x = half - narrowing;
        return Path{{-x + 0.04f, kSill, z}, {-x, top - 0.2f, z}, {-x + 0.09f, top, z},
                    {x - 0.09f, top, z},    {x, top - 0.2f, z},  {x - 0.04f, kSill, z}};
    };
    return loft({rib(-end, 0.1f, lines.waist - 0.05f), rib(-end + 0.25f, 0, lines.waist),
                 rib(lines.cabinFoot.y, 0, lines.waist), rib(end - 0.25f, 0.02f, lines.waist - 0.11f),
                 rib(end, 0.14f, lines.waist - 0.2f)},
                {.crease = 35})
        .paint(paint);
}

/// A pane on the face with these corners, between the shares `from` and `to` of its width.
Shape pane(const Shape& face, float from, float to) {
    // Expects the corners in the order foot, top, top, foot: `across` runs from the edge 0-1 to
    // the edge 3-2, and `up` from foot to top. The offset of 1.5 cm along the normal keeps the
    // glass in front of the paint.
    const std::vector<Vertex>& corners = face.vertices;
    const auto at = [&](float across, float up) {
        return lerp(lerp(corners[0].position, corners[1].position, up),
                    lerp(corners[3].position, corners[2].position, up), across) +
               corners[0].normal * 0.015f;
    };
    return quad(at(from, 0.08f), at(from, 0.88f), at(to, 0.88f), at(to, 0.08f))
        .paint(kGlass, kSkyInGlass, corners[0].position.y, corners[1].position.y + 0.2f);
}

Shape cabin(const CarLines& lines, Color paint) {
    // At its foot the cabin is as wide as the flat top of the hull's middle ribs, which also ends
    // 0.09 inside the full width. It starts 2 cm below the waist, so no gap opens between the two.
    const float low = lines.size.x / 2 - 0.09f, high = low - 0.15f;
    const Vec3 footBack{low, lines.waist - 0.02f, lines.cabinFoot.x},
        footFront{low, footBack.y, lines.cabinFoot.y};
    const Vec3 topBack{high, lines.size.y, lines.cabinTop.x}, topFront{high, lines.size.y, lines.cabinTop.y};
    const auto left = [](Vec3 point) { return point * Vec3(-1, 1, 1); };

    Shape side = quad(footBack, topBack, topFront, footFront).paint(paint);
    // The side face runs from back to front, so windows are counted down from its far end. With
    // two panels the panes cover 0.52 to 0.96 and 0.05 to 0.49, with a pillar of 0.03 between
    // them.
    const float panel = 0.94f / float(lines.sidePanels);
    for (int window = 0; window < lines.sideWindows; ++window)
        side.add(pane(side, 0.99f - panel * float(window + 1), 0.96f - panel * float(window)));
    Shape shape = side.mirror();
    for (Shape face : {quad(footFront, topFront, left(topFront), left(footFront)),
                       quad(left(footBack), left(topBack), topBack, footBack)})
        shape.add(pane(face, 0.05f, 0.95f)).add(face.paint(paint));
    return shape.add(quad(left(topBack), left(topFront), topFront, topBack).paint(paint));
}

/// Lamps, bumper and number plate, facing -z at z = 0.
Shape fascia(float width, float lampHeight, Color lamps) {
    // The patches are laid out flat and then stood up. Their z sets which one covers which: the
    // plate at -0.03 lies in front of the bumper at -0.015.
    const auto patch = [](Vec3 centre, Vec2 size, Color color) {
        return plane(size).rotate(-90, 0, 0).move(centre).paint(color);
    };
    Shape shape = patch({width / 2 - 0.36f, lampHeight, -0.015f}, {0.38f, 0.15f}, lamps).mirror();
    shape.add(patch({0, kSill + 0.1f, -0.015f}, {width - 0.3f, 0.2f}, kPlastic));
    return shape.add(patch({0, kSill + 0.2f, -0.03f}, {0.46f, 0.12f}, colors::white));
}

} // namespace

Vec3 carSize(CarKind kind) {
    return kLines[int(kind)].size;
}

Shape carBody(CarKind kind, Color paint) {
    const CarLines& lines = kLines[int(kind)];
    const Vec3 tail{0, 0, -lines.size.z / 2};
    Shape body = hull(lines, paint).add(cabin(lines, paint));
    body.add(fascia(lines.size.x, lines.waist - 0.2f, Color::hex(0xe0241c)).move(tail));
    // The front is made like the rear, moved to the tail and only then turned about the car's
    // middle. On a car 4.6 long it goes from z = -2.3 to 2.3 and faces forward. Turning it before
    // the move would leave it at the tail.
    body.add(
        fascia(lines.size.x - 0.06f, lines.waist - 0.32f, Color::hex(0xfff6d8)).move(tail).rotate(0, 180, 0));

    const Shape wheelArch =
        polygon(
            {{0.44f, -0.1f}, {0.4f, 0.22f}, {0.18f, 0.42f}, {-0.18f, 0.42f}, {-0.4f, 0.22f}, {-0.44f, -0.1f}})
            .paint(kPlastic);
    // The arch is turned by the side its hub is on and set 5 mm outside the widest part of the
    // hull, so that the paint doesn't cover it.
    for (Vec3 hub : carHubs(kind))
        body.add(Shape(wheelArch)
                     .rotate(0, hub.x < 0 ? 90 : -90, 0)
                     .move({std::copysign(lines.size.x / 2 + 0.005f, hub.x), hub.y, hub.z}));
    return body;
}

// The tyre is a tube without caps, closed by a disc at half its width of 0.24. The alloy disc sits
// 1.5 cm further out, so it shows in front of the tyre's side.
Shape carWheel(int sides) {
    const Facets facets{.sides = sides, .crease = 60, .caps = false};
    const auto disc = [&](float radius, float x, Color color) {
        return polygon(ellipse(Vec2(radius), sides)).rotate(0, 90, 0).move({-x, 0, 0}).paint(color);
    };
    Shape wheel =
        disc(kCarWheelRadius, 0.12f, kPlastic.shaded(1.4f)).add(disc(0.21f, 0.135f, kAlloy)).mirror();
    return wheel.add(cylinder(kCarWheelRadius, 0.24f, facets).rotate(0, 0, 90).paint(kPlastic));
}

std::array<Vec3, 4> carHubs(CarKind kind) {
    const Vec3 size = carSize(kind);
    // With half the tyre's width being 0.12, a tyre stands 3 cm outside the body and so in front
    // of the arch. A smaller x would sink it behind the arch. The height of the hub puts the
    // tyre's foot on the ground.
    const float x = size.x / 2 - 0.09f, z = size.z / 2 - 0.82f;
    return {{{-x, kCarWheelRadius, z},
             {x, kCarWheelRadius, z},
             {-x, kCarWheelRadius, -z},
             {x, kCarWheelRadius, -z}}};
}

} // namespace kickstand
