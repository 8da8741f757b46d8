/*
 * Assembles the shell of a building and the things that hang on its walls. `buildingShell` makes
 * the walls through `dressWalls`, adds a flat or pitched roof and then takes the shadow from the
 * distant shape, which must be complete by that point. The buildings go over the walls again with
 * `dressWalls` to add windows, doors and boards. On a wall, negative z points outwards, and what
 * covers something else lies a little further out.
 */
#include "content/worlds/kit/props/building_parts.h"

namespace kickstand {
namespace {

constexpr float kLayer = 0.03f; // between things that lie on one another, so that they never flicker
constexpr float kFascia = 0.24f;

/// The roof's (z, y) from the front eaves to the back ones, which reach `overhang` beyond the walls.
Outline roofProfile(const ShellStyle& style, float overhang) {
    // The slope carries on past the wall, so the eaves drop below its top. With depth 14, height
    // 9, pitch 48 and overhang 0.5, the ridge is at about 16.8 and the eaves at z = ±7.5, y = 8.4.
    const float half = style.size.z / 2, eaves = style.size.y, slope = std::tan(radians(style.pitch));
    const Vec2 edge{half + overhang, eaves - overhang * slope};
    if (style.roof == Roof::Mansard) {
        // The knee lies 0.62 of the half depth from the middle and as far above the wall top.
        // `pitch` then sets only how far the overhang drops.
        const Vec2 knee{half * 0.62f, eaves + half * 0.62f};
        return {{-edge.x, edge.y}, {-knee.x, knee.y}, {0, knee.y + knee.x * 0.45f}, knee, edge};
    }
    return {{-edge.x, edge.y}, {0, eaves + half * slope}, edge};
}

void addPitchedRoof(Prop& shell, const ShellStyle& style) {
    const Outline profile = roofProfile(style, style.overhang);
    const float x = style.size.x / 2 + style.overhang;
    const Vec3 up = kUp * kFascia, across = kRight * (2 * x);
    Shape slopes, edges;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec3 a{-x, profile[i - 1].y, profile[i - 1].x}, b{-x, profile[i].y, profile[i].x};
        slopes.add(quad(a + up, b + up, b + up + across, a + up + across));
        edges.add(quad(a, a + across, b + across, b).paint(palette::trim.shaded(0.7f)));
        edges.add(quad(b, b + up, a + up, a).paint(palette::trim).mirror());
    }
    const Shape eaves = panel({0, profile[0].y + kFascia / 2, profile[0].x}, {2 * x, kFascia}, palette::trim);
    // The profile is symmetric about z = 0, so the front fascia turned half round fits the back.
    edges.add(eaves).add(Shape(eaves).rotate(0, 180, 0));
    slopes.paint(style.roofColor.shaded(0.9f), style.roofColor.shaded(1.12f), style.size.y,
                 profile[profile.size() / 2].y);

    // Without overhang the profile starts at the wall tops, so the gable sits flush on the end
    // wall. It is made facing -z, turned to the left end and mirrored to the right.
    const Shape gables = polygon(roofProfile(style, 0))
                             .move({0, 0, -style.size.x / 2})
                             .rotate(0, 90, 0)
                             .paint(style.walls)
                             .mirror();
    shell.body.add(slopes).add(edges).add(gables);
    shell.distant.add(slopes).add(gables);
    shell.solid.add(slopes);
}

} // namespace

Prop buildingShell(const ShellStyle& style) {
    const Vec3 size = style.size;
    Prop shell{.footprint = Vec2(size.x, size.z) + 2 * style.overhang};
    dressWalls(shell, size, [&](Prop& wall, float width, int) {
        // Reaches from 2 m below ground to the top of the plinth: at 0.5 it is 2.5 m high around y
        // = -0.75. The collider goes down as far.
        wall.body = panel({0, (style.plinth - 2) / 2, 0}, {width, style.plinth + 2}, palette::granite);
        wall.distant =
            panel({0, (style.plinth + size.y) / 2, 0}, {width, size.y - style.plinth}, style.walls);
        wall.body.add(wall.distant);
        wall.solid = panel({0, size.y / 2 - 1, 0}, {width, size.y + 2}, {});
    });
    if (style.roof == Roof::Flat) {
        const Shape cap = box({size.x + 2 * style.overhang, 0.4f, size.z + 2 * style.overhang})
                              .move(kUp * (size.y + 0.2f))
                              .paint(style.roofColor);
        shell.body.add(cap);
        for (Shape* shape : {&shell.distant, &shell.solid})
            shape->add(plane({size.x, size.z}).move(kUp * size.y).paint(style.roofColor));
    } else {
        addPitchedRoof(shell, style);
    }
    shell.shadowCasters.push_back(cornersOf(shell.distant));
    return shell;
}

void dressWalls(Prop& building, Vec3 size, const std::function<void(Prop&, float, int)>& dress) {
    for (int side = 0; side < 4; ++side) {
        // A yaw of -90 takes the outward -z to +x, so side 1 is the right wall. Odd sides are as
        // wide as the building is deep.
        const float yaw = -90 * float(side);
        Prop wall;
        dress(wall, side % 2 ? size.z : size.x, side);
        building.add(wall, euler(0, yaw, 0) * Vec3(0, 0, (side % 2 ? size.x : size.z) / -2), yaw);
    }
}

std::vector<float> baysOf(float width, float spacing) {
    // Rounded down, so bays are narrower than `spacing` only if the wall itself is: 10 m at 3.1
    // gives 3 bays, centred on -3.33, 0 and 3.33.
    const int count = std::max(1, int(width / spacing));
    std::vector<float> bays;
    bays.reserve(std::size_t(count));
    for (int bay = 0; bay < count; ++bay)
        bays.push_back(width * ((float(bay) + 0.5f) / float(count) - 0.5f));
    return bays;
}

void addGlass(Prop& wall, Vec2 centre, Vec2 size) {
    Shape glass = panel({centre, -2 * kLayer}, size, palette::glass);
    // The top left corner takes the full sky colour and the top right 45 per cent of it, which
    // gives a slanting sheen.
    glass.vertices[1].color = palette::skyInGlass;
    glass.vertices[2].color = lerp(palette::glass, palette::skyInGlass, 0.45f);
    wall.body.add(glass);
}

void addWindow(Prop& wall, Vec2 centre, Vec2 size, bool glazingBars) {
    addGlass(wall, centre, size);
    // The frame is one board behind the glass, showing 0.16 m on each side.
    addBoard(wall, centre, size + 0.32f, palette::trim);
    if (glazingBars) {
        wall.fine.add(panel({centre, -3 * kLayer}, {0.08f, size.y}, palette::trim));
        wall.fine.add(
            panel({centre.x, centre.y + size.y * 0.2f, -3 * kLayer}, {size.x, 0.08f}, palette::trim));
    }
}

void addDoor(Prop& wall, float x, float sill, Color color) {
    wall.body.add(panel({x, sill + 1.05f, -2 * kLayer}, {1, 2.1f}, color));
    addBoard(wall, {x, sill + 1.13f}, {1.32f, 2.26f}, palette::trim);
    wall.fine.add(panel({x, sill + 1.6f, -3 * kLayer}, {0.5f, 0.55f}, palette::skyInGlass));
}

void addBoard(Prop& wall, Vec2 centre, Vec2 size, Color color) {
    wall.body.add(panel({centre, -kLayer}, size, color));
}

void addNameBoard(Prop& wall, std::string_view text, Vec2 centre, Vec2 size, Color board, Color ink) {
    wall.body.add(box({size, 0.2f}).move({centre, -0.1f}).paint(board));
    wall.inscriptions.push_back({std::string(text), {{centre, -0.2f - kLayer}}, size * 0.92f, ink});
}

} // namespace kickstand
