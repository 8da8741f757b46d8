/*
 * Puts together whole buildings. Houses, flats, halls and the church start from a shell and then
 * dress its walls with the same size, since another one would leave windows and doors off the
 * walls. Small helpers work in the space of a single wall, while larger pieces, such as the church
 * tower and the petrol pumps, are props of their own and are joined with `Prop::add`. The water
 * tower has no shell: one turned shape serves as body, distant shape and collider.
 */
#include "content/worlds/kit/props/buildings.h"

namespace kickstand {
namespace {

constexpr float kTownHouseDepth = 12;

// Each board reaches 0.03 m past the corner, as far as the board on the next wall stands out, so
// the two close the corner. On a 10 m wall the centre lies at 4.89 and the outer edge at 5.03.
void addCornerBoards(Prop& wall, float width, float bottom, float top, float boardWidth = 0.28f) {
    for (float side : {-1.0f, 1.0f})
        addBoard(wall, {side * (width - boardWidth + 0.06f) / 2, (bottom + top) / 2},
                 {boardWidth, top - bottom}, palette::trim);
}

// The 2.2 m below `top` have to end inside the roof, because the box has no underside.
Shape chimney(float x, float top) {
    return standingBox({0.8f, 2.2f, 0.7f}, {x, top - 2.2f, 0.3f}, palette::brick);
}

void addPorch(Prop& wall, float x, Color roofColor) {
    addDoor(wall, x, 0.5f, palette::bark);
    const Vec3 eaves{-1.4f, 2.85f, -1.6f}, ridge{0, 3.6f, -1.6f}, back{0, 0, 1.6f};
    Shape porch = quad(eaves, eaves + back, ridge + back, ridge).paint(roofColor).twoSided();
    // Only the left half of the roof and the left post exist so far, and the mirrored copy
    // completes them. The gable triangle comes after, because it already spans both halves.
    porch.add(post({-1.1f, 0.5f, -1.35f}, {-1.1f, 3, -1.35f}, 0.14f, 0.14f, palette::trim)).mirror();
    porch.add(triangle({-1.3f, 2.88f, -1.5f}, {0, 3.58f, -1.5f}, {1.3f, 2.88f, -1.5f}).paint(palette::trim));
    wall.body.add(porch.move(kRight * x));
    wall.fine.add(standingBox({2.5f, 0.5f, 1.5f}, {x, 0, -0.75f}, palette::timber));
    wall.fine.add(standingBox({1.4f, 0.25f, 0.4f}, {x, 0, -1.7f}, palette::timber));
}

Shape awning(float x, float width, Color color) {
    constexpr int kStripes = 5;
    const Vec3 stripe = kRight * (width / kStripes);
    Shape shape;
    for (int i = 0; i < kStripes; ++i) {
        const Vec3 top = Vec3(x - width / 2, 3.15f, 0) + stripe * float(i),
                   edge = top + Vec3(0, -0.65f, -1.1f);
        shape.add(quad(edge, top, top + stripe, edge + stripe).paint(i % 2 ? palette::trim : color));
    }
    // The underside is one plain quad that faces down, 1 cm below the stripes so that it does not
    // flicker against them.
    const Vec3 top{x - width / 2, 3.14f, 0}, edge = top + Vec3(0, -0.65f, -1.1f);
    return shape.add(quad(top, edge, edge + kRight * width, top + kRight * width).paint(color));
}

void addShopFront(Prop& wall, float width, const TownHouseStyle& style) {
    const std::vector<float> bays = baysOf(width - 1, 4);
    // The middle bay holds the door. With an even number of bays it is the one just right of the
    // centre: index 2 of 4.
    for (std::size_t bay = 0; bay < bays.size(); ++bay)
        if (bay == bays.size() / 2) {
            addDoor(wall, bays[bay], 0.1f, style.shopColor);
        } else {
            addWindow(wall, {bays[bay], 1.75f}, {3, 2}, false);
            wall.body.add(awning(bays[bay], 3.5f, style.shopColor));
        }
    // Fills 3.25 to 4.25 m: above the awnings, which start at 3.15, and below the board that
    // `townHouse` puts at 4.5.
    addNameBoard(wall, style.shop, {0, 3.75f}, {6, 1}, style.shopColor);
}

void addArchedWindow(Prop& wall, Vec2 centre, Vec2 size) {
    // The arch begins half a width below the top: at 1.8 by 3.2 m, the straight sides end 0.7
    // above the centre and the tip is at 1.6. The frame is the same outline, 0.25 m larger all
    // round, behind the glass.
    const auto arch = [&](Vec2 half, float z, Color color) {
        const Outline outline{{-half.x, -half.y},
                              {half.x, -half.y},
                              {half.x, half.y - half.x},
                              {half.x * 0.6f, half.y - half.x * 0.3f},
                              {0, half.y},
                              {-half.x * 0.6f, half.y - half.x * 0.3f},
                              {-half.x, half.y - half.x}};
        wall.body.add(polygon(outline).move({centre, z}).paint(color));
    };
    arch(size / 2.0f, -0.08f, palette::glass);
    arch(size / 2.0f + 0.25f, -0.04f, palette::ochre);
}

Prop churchTower() {
    const Vec3 size{7, 20, 7};
    Prop tower = buildingShell({.size = size,
                                .walls = palette::trim,
                                .roof = Roof::Flat,
                                .roofColor = palette::copper,
                                .overhang = 0.4f,
                                .plinth = 1});
    dressWalls(tower, size, [](Prop& wall, float width, int side) {
        addArchedWindow(wall, {0, 17}, {1.8f, 3.2f});
        addBoard(wall, {0, 14.3f}, {width + 0.06f, 0.4f}, palette::ochre);
        wall.body.add(roundPanel({0, 11.8f, -0.04f}, 1.4f, 12, palette::iron));
        // The longer hand points up and the shorter one left: nine o'clock on all four sides.
        wall.body.add(panel({0, 12.3f, -0.08f}, {0.16f, 1.1f}, palette::signalYellow));
        wall.body.add(panel({-0.35f, 11.8f, -0.08f}, {0.8f, 0.16f}, palette::signalYellow));
        if (side == 0) {
            addArchedWindow(wall, {0, 2.1f}, {2.6f, 4.2f});
            addArchedWindow(wall, {0, 7.4f}, {1.2f, 2.4f});
        }
    });
    // Stands on the 0.4 m roof cap and is as wide: 3.5 + 0.4 = 3.9 from the middle.
    const Shape spire =
        lathe({{3.9f, 20.4f}, {2.2f, 22.8f}, {0, 36}}, {.sides = 8, .crease = 0}).paint(palette::copper);
    tower.body.add(spire).add(box({0.2f, 2.6f, 0.2f})
                                  .add(box({1.3f, 0.2f, 0.2f}).move(kUp * 0.4f))
                                  .move(kUp * 36.8f)
                                  .paint(palette::signalYellow));
    tower.distant.add(spire);
    // The shell took its shadow before the spire was added, so the spire needs a caster of its
    // own.
    tower.shadowCasters.push_back(cornersOf(spire));
    return tower;
}

Prop petrolPump() {
    Prop pump{.body = standingBox({1, 1.9f, 0.6f}, {}, palette::trim)};
    pump.body.add(standingBox({1.04f, 0.8f, 0.64f}, {}, palette::signalOrange));
    pump.body.add(standingBox({0.7f, 0.45f, 0.66f}, {0, 1.2f, 0}, palette::glass));
    // The top at 4.8 meets the underside of the canopy in `petrolStation`, so the two heights have
    // to change together.
    pump.body.add(post({1.2f, 0, 0}, {1.2f, 4.8f, 0}, 0.35f, 0.35f, palette::trim));
    pump.body.add(standingBox({3.6f, 0.16f, 1.1f}, {0.4f, 0, 0}, palette::kerb));
    return pump.block({2, 1.9f, 0.7f}, {0.4f, 0, 0});
}

} // namespace

Prop timberHouse(const TimberHouseStyle& style) {
    // Two storeys give 1.3 + 5.4 = 6.7 m, with windows centred at 2.15 and 4.85.
    const Vec3 size{style.size.x, 1.3f + 2.7f * float(style.storeys), style.size.y};
    // The ridge runs along x, so the gables are sides 1 and 3. The finished house is turned to
    // bring side 1 to the front, which is why the porch goes there.
    const int front = style.gableToFront ? 1 : 0;
    Prop house = buildingShell(
        {.size = size, .walls = style.walls, .roof = style.roof, .roofColor = style.roofColor, .pitch = 38});
    dressWalls(house, size, [&](Prop& wall, float width, int side) {
        addCornerBoards(wall, width, 0.5f, size.y);
        const std::vector<float> bays = baysOf(width, 3.1f);
        for (int storey = 0; storey < style.storeys; ++storey)
            for (std::size_t bay = 0; bay < bays.size(); ++bay)
                if (side == front && storey == 0 && bay == bays.size() / 2)
                    addPorch(wall, bays[bay], style.roofColor);
                else
                    addWindow(wall, {bays[bay], 2.15f + 2.7f * float(storey)}, {1.2f, 1.35f});
        if (side % 2)
            addWindow(wall, {0, size.y + 0.95f}, {1, 1.1f});
    });
    // A mansard ridge lies 0.45 of the depth above the walls (0.62 × 1.45 / 2), and a gable one at
    // 38 degrees only 0.39, so the chimney clears both.
    house.body.add(chimney(size.x * 0.15f, size.y + size.z * 0.45f + 0.9f));
    if (!style.gableToFront)
        return house;
    // `add` keeps the footprint of the prop it is called on, so that one starts with x and z
    // exchanged to suit the turned house.
    return Prop{.footprint = {house.footprint.y, house.footprint.x}}.add(house, {}, 90);
}

Prop shed(Vec3 size, Color walls) {
    Prop building = buildingShell({.size = size, .walls = walls, .overhang = 0.3f, .plinth = 0.2f});
    dressWalls(building, size, [&](Prop& wall, float width, int side) {
        addCornerBoards(wall, width, 0.2f, size.y, 0.2f);
        if (side == 0)
            addBoard(wall, {0, size.y * 0.42f}, {size.y * 0.6f, size.y * 0.8f}, palette::iron);
        else if (side % 2)
            addWindow(wall, {0, size.y * 0.65f}, Vec2(0.6f), false);
    });
    return building;
}

Prop townHouse(const TownHouseStyle& style) {
    const Vec3 size{style.width, 1.7f + 3 * float(style.storeys), kTownHouseDepth};
    Prop house = buildingShell({.size = size,
                                .walls = style.walls,
                                .roof = Roof::Gable,
                                .roofColor = style.roofColor,
                                .pitch = 28,
                                .overhang = 0.35f});
    dressWalls(house, size, [&](Prop& wall, float width, int side) {
        const bool isShop = side == 0 && !style.shop.empty();
        const std::vector<float> bays = baysOf(width - 1, side == 0 ? 2.8f : 4.4f);
        // `isShop` counts as 1 here, so the front of a shop starts one storey up and
        // `addShopFront` fills the street level.
        for (int storey = isShop; storey < style.storeys; ++storey)
            for (std::size_t bay = 0; bay < bays.size(); ++bay)
                if (side == 0 && storey == 0 && bay == bays.size() / 2)
                    addDoor(wall, bays[bay], 0.1f, style.shopColor);
                else
                    addWindow(wall, {bays[bay], storey ? 2.9f + 3 * float(storey) : 2.3f}, {1.15f, 1.6f},
                              side == 0);
        if (isShop)
            addShopFront(wall, width, style);
        if (side == 0) {
            addBoard(wall, {0, 4.5f}, {width - 0.9f, 0.22f}, palette::trim);
            addCornerBoards(wall, width, 0.5f, size.y, 0.5f);
        }
    });
    house.body.add(chimney(size.x * 0.28f, size.y + 4.2f).mirror());
    // Ends 1 m inside the wall on either side, so the footprints of houses set wall to wall do not
    // touch.
    house.footprint = {size.x - 2, size.z};
    return house;
}

Prop blockOfFlats(float width, int storeys, Color walls, Color balconies) {
    const Vec3 size{width, 1.6f + 2.9f * float(storeys), 12};
    Prop block =
        buildingShell({.size = size, .walls = walls, .roof = Roof::Flat, .overhang = 0.3f, .plinth = 1});
    dressWalls(block, size, [&](Prop& wall, float wallWidth, int side) {
        const std::vector<float> bays = baysOf(wallWidth, side % 2 ? 6 : 4);
        for (std::size_t bay = 0; bay < bays.size(); ++bay) {
            // Bays 1, 4, 7 and so on of the long sides. At the back they hold the door and the
            // stairwell windows, at the front the balconies.
            const bool isStairwell = side % 2 == 0 && bay % 3 == 1;
            if (isStairwell && side == 2)
                addDoor(wall, bays[bay], 0.1f, balconies);
            for (int storey = isStairwell && side == 2; storey < storeys; ++storey) {
                const float floor = 1.2f + 2.9f * float(storey);
                addGlass(wall, {bays[bay], floor + 1.6f}, {isStairwell ? 3 : 1.9f, 1.4f});
                if (isStairwell && side == 0)
                    wall.body.add(
                        box({3.8f, 1.1f, 1.4f}).move({bays[bay], floor + 0.45f, -0.7f}).paint(balconies));
            }
            // Windows and balconies are not in the distant shape, so one strip in a colour between
            // the two stands in for the whole column.
            if (isStairwell)
                wall.distant.add(panel({bays[bay], size.y / 2, -0.5f}, {3.6f, size.y - 2},
                                       lerp(balconies, palette::glass, 0.4f)));
        }
    });
    block.body.add(standingBox({5, 2, 4}, {width / 5, size.y, 0}, walls.shaded(0.85f)));
    return block;
}

Prop hall(const HallStyle& style) {
    const Vec3 size = style.size;
    Prop building =
        buildingShell({.size = size, .walls = style.walls, .roof = Roof::Flat, .overhang = 0.15f});
    dressWalls(building, size, [&](Prop& wall, float width, int side) {
        addBoard(wall, {0, size.y * 0.86f}, {width + 0.06f, size.y * 0.2f}, style.band);
        if (side != 0) {
            for (float x : baysOf(width, 6))
                addGlass(wall, {x, size.y * 0.58f}, {4, size.y * 0.12f});
            return;
        }
        for (float x : baysOf(width - 2, style.glassFront ? 3 : 8))
            if (style.glassFront)
                addGlass(wall, {x, 0.4f + size.y * 0.25f}, {2.7f, size.y * 0.5f});
            else
                addBoard(wall, {x, size.y * 0.32f}, {5, size.y * 0.64f}, palette::steel);
        // The board is sized by the hall's height, not its width: at 4.4 m it is 8.8 by 1.85 m and
        // reaches from 3.12 to 4.97, just over the roof. The front has to be wider than twice the
        // height to hold it.
        if (!style.name.empty())
            addNameBoard(wall, style.name, {0, size.y * 0.92f}, Vec2(2, 0.42f) * size.y, style.band);
    });
    return building;
}

Prop church() {
    const Vec3 size{30, 9, 14};
    Prop nave = buildingShell({.size = size, .walls = palette::trim, .pitch = 48, .plinth = 1});
    dressWalls(nave, size, [](Prop& wall, float width, int) {
        for (float x : baysOf(width, 4.6f))
            addArchedWindow(wall, {x, 4.9f}, {1.5f, 4.6f});
    });
    // Once turned, the 30 m nave runs from z = -11.5 to 18.5 and the 7 m tower from -18.5 to
    // -11.5, so they meet without a gap and the church stays centred.
    return Prop{.footprint = {16, 40}}.add(nave, {0, 0, 3.5f}, 90).add(churchTower(), {0, 0, -15});
}

Prop petrolStation() {
    Prop station{.footprint = {30, 26}};
    station.add(hall({{20, 4.4f, 9}, palette::trim, palette::signalOrange, "KAHVILA"}), {0, 0, 8});

    const Vec3 canopySize{22, 1, 11};
    Prop canopy{.body = box(canopySize).move(kUp * 5.3f).paintBy([](const Vertex& vertex) {
        return vertex.normal.y == 0 ? palette::signalOrange : palette::trim;
    })};
    // Copied before the pumps are added, so the distant canopy is the bare roof.
    canopy.distant = canopy.solid = canopy.body;
    canopy.shadowCasters.push_back(cornersOf(canopy.body));
    dressWalls(canopy, canopySize, [](Prop& wall, float, int) {
        wall.inscriptions.push_back({"BENSA", {{0, 5.3f, -0.04f}}, {5, 0.95f}, palette::trim});
    });
    for (float x : {-6.0f, 6.0f})
        for (float z : {-2.8f, 2.8f}) {
            canopy.add(petrolPump(), {x, 0, z});
            canopy.glow.add(plane({2.4f, 0.6f}).flip().move({x - 1.5f, 4.77f, z}).paint(palette::lamplight));
        }
    return station.add(canopy, {0, 0, -6});
}

Prop waterTower() {
    const Shape tower =
        lathe({{2.6f, -2}, {2.2f, 22}, {10, 29}, {10, 31.5f}, {0, 34}}, {.sides = 14, .crease = 40})
            .paintBy([](const Vertex& vertex) {
                // Picks out the rim of the tank. The profile turns by about 48 degrees below the
                // rim and 76 above it, more than the crease of 40, so the rim's normals stay
                // level. The height test keeps the stem out.
                return std::abs(vertex.normal.y) < 0.01f && vertex.position.y > 25 ? palette::dustyBlue
                                                                                   : palette::trim;
            });
    // Covers the stem and some ground around it, not the full 20 m of the tank, which widens only
    // above 22 m.
    return {.body = tower, .distant = tower, .solid = tower, .footprint = Vec2(8)};
}

} // namespace kickstand
