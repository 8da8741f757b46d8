/*
 * Builds a hall of numbered bays in a row along x, each with its own lamps, wheel stop and
 * numbers, then closes the row with dividers and furnishes the free strip beyond the last bay.
 * Positions derive from the bay count and width, so the hall grows with them. The fittings go into
 * one room, which is finished last.
 */
#include "content/worlds/garage/furniture.h"
#include "content/worlds/garage/pictures.h"
#include "content/worlds/garage/room_models.h"
#include "content/worlds/kit/palette.h"

namespace kickstand {

namespace {

using namespace palette;

constexpr float kCeiling = 2.9f;
constexpr float kBackWall = 2.2f;
constexpr float kBayMouth = -1.5f;
// The middle of the last bay plus 5.5: with 8 bays of 2.8 that is 19.6 + 5.5 = 25.1.
constexpr float kHallEnd = (kBayCount - 1) * kBayWidth + 5.5f;
constexpr Color kBand = Color::hex(0x2f8f9d);

// Turns an upright panel flat and lifts it 3 mm, so that it doesn't flicker against the floor.
Pose onFloor(float x, float z) {
    return {{x, 0.003f, z}, euler(90, 0, 0)};
}

/// With warning stripes at its foot.
Shape pillar() {
    Shape shape;
    // Six blocks of 0.17 end at 1.02, where the concrete starts. Two lengths of 0.94 then reach
    // 2.9, so a change to kCeiling needs new heights here too.
    for (int i = 0; i < 6; ++i)
        shape.add(bevelledBox({0.42f, 0.17f, 0.42f}, 0.004f)
                      .move({0, 0.085f + 0.17f * i, -0.2f})
                      .paint(i % 2 ? iron : signalYellow));
    for (float y : {1.02f, 1.96f})
        shape.add(boxBetween({-0.2f, y, -0.4f}, {0.2f, y + 0.94f, 0}).paint(concrete));
    return shape;
}

void addDivider(Interior& room, float x) {
    room.stand(pillar(), room.on(Wall::Back, x));
    room.add(boxBetween({x - 0.2f, kCeiling - 0.3f, -5}, {x + 0.2f, kCeiling, kBackWall}).paint(concrete));
    room.addStage(litPanel({0.1f, kBackWall - kBayMouth})
                      .paint(signalYellow.shaded(0.8f))
                      .place(onFloor(x, (kBackWall + kBayMouth) / 2)));
}

void addBay(Interior& room, int index) {
    const float x = index * kBayWidth;
    const std::string number = std::to_string(index + 1);
    room.hangPicture(pictures::stencil(number, trim), room.on(Wall::Back, x + 0.35f, 1.45f), Vec2(0.8f));
    room.hangPicture(pictures::stencil(number, signalYellow), onFloor(x - 0.85f, 0.1f), Vec2(0.7f));
    room.stand(bevelledBox({1.1f, 0.1f, 0.16f}, 0.03f).move({0, 0.05f, 0}).paint(signalYellow),
               {{x, 0, 1.5f}});

    // The lit tube sits at this pose. Its housing is raised by 0.045 and starts 0.015 above the
    // pose, while the tube's top is at 0.02, so the two overlap without a gap.
    const Pose tube = room.on(Wall::Back, x, 2.2f, 0.07f);
    room.add(bevelledBox({1.3f, 0.06f, 0.14f}, 0.01f).move({0, 0.045f, 0}).paint(iron).place(tube));
    room.addGlowing(box({1.2f, 0.04f, 0.08f}).paint(Color::hex(0xf4fbff)).place(tube));
    room.light({.position = tube.position - kForward * 0.5f, .color = {0.55f, 0.6f, 0.58f}, .range = 2.4f});
    room.light({.position = {x, kCeiling, -0.2f}, .color = {0.7f, 0.66f, 0.5f}, .range = 7, .cone = 42});
}

} // namespace

RoomModel makeParkingHall() {
    Interior room(
        {.low = {-3.5f, 0, -5}, .high = {kHallEnd, kCeiling, kBackWall}, .ambient = {0.6f, 0.62f, 0.7f}});
    room.coverFloor(Color::hex(0x74777f), pictures::concreteSlab(), kBayWidth);
    // Each call to concreteSlab paints a new texture, so the nine wall bands share this one.
    const TexturePtr slab = pictures::concreteSlab();
    for (Wall wall : {Wall::Back, Wall::Left, Wall::Right}) {
        room.coverWall(wall, 0, 1, concrete, slab, 1.4f);
        room.coverWall(wall, 1, 1.9f, kBand, slab, 1.4f);
        room.coverWall(wall, 1.9f, kCeiling, concrete, slab, 1.4f);
    }
    room.coverCeiling(concrete);
    // The pipes run 0.5 in front of the back wall, clear of the pillars, which are 0.4 deep. The
    // upper one passes below the beams, whose undersides are at 2.6.
    for (const auto& [height, color] : {std::pair(2.5f, signalRed), std::pair(2.38f, steel)})
        room.add(rod({-3.5f, height, 1.7f}, {kHallEnd, height, 1.7f}, 0.035f, {.sides = 8}).paint(color));

    for (int i = 0; i < kBayCount; ++i)
        addBay(room, i);
    // One divider more than there are bays, because both ends need one: x runs from -1.4 to 21.
    // Dividers 1, 4 and 7 carry an extinguisher, set 0.48 out to clear the pillar.
    for (int i = 0; i <= kBayCount; ++i) {
        const float x = (i - 0.5f) * kBayWidth;
        addDivider(room, x);
        if (i % 3 == 1)
            room.add(furniture::extinguisher().place(room.on(Wall::Back, x, 1.15f, 0.48f)));
    }

    room.add(furniture::rollerDoor({3.4f, 2.2f}).place(room.on(Wall::Right, -1)));
    const Pose sign = room.on(Wall::Back, kHallEnd - 2, 2.15f, 0.05f);
    // Fills the 0.05 between the wall and the sign, with its front face level with the sign's
    // pose.
    room.add(box({1, 0.36f, 0.05f}).move({0, 0, 0.025f}).paint(rubber).place(sign));
    room.hangGlow(pictures::neonSign("EXIT", signalGreen), sign, {1.6f, 0.4f});
    room.light({.position = {kHallEnd - 2, 2.4f, 0.8f}, .color = {0.55f, 0.68f, 0.55f}, .range = 4.5f});
    room.stand(furniture::tyreStack(4), room.on(Wall::Back, kHallEnd - 3.2f, 0, 0.45f));
    room.stand(furniture::oilDrum(signalRed), room.on(Wall::Back, kHallEnd - 0.6f, 0, 0.45f));
    for (float x : {kHallEnd - 2.3f, kHallEnd - 1.6f})
        room.stand(furniture::trafficCone(), room.on(Wall::Back, x, 0, 0.7f));
    return room.finish();
}

} // namespace kickstand
