/*
 * Builds a small room around a stand at the origin and returns it finished. One list of paints
 * colours both the test sprays on the back wall and the cans shelved on either side of them. Wall
 * fittings take their poses from the room, while the stand is set out in room coordinates.
 */
#include "content/worlds/garage/furniture.h"
#include "content/worlds/garage/pictures.h"
#include "content/worlds/garage/room_models.h"
#include "content/worlds/kit/palette.h"
#include "platform/core/random.h"
#include "platform/kit/texture_kit.h"

namespace kickstand {

namespace {

using namespace palette;

constexpr float kCeiling = 2.8f;
constexpr Color kPaints[] = {signalRed, signalOrange, signalYellow, signalGreen,
                             dustyBlue, signalBlue,   lupin,        blossom};

/// Where spray cans have been tried out.
Texture overspray() {
    Painter wall(256, 128, colors::white.withAlpha(0));
    Random random(11);
    for (int i = 0; i < 14; ++i) {
        const Color paint = kPaints[i % std::size(kPaints)];
        // Odd turns spray on the left, even ones on the right. With the widest radius of 28, x
        // from 103 to 153 stays clear, and the lowest centre at y = 35 leaves room for the longest
        // run of 32.
        const Vec2 centre(i % 2 ? random.real(30, 75) : random.real(181, 226), random.real(35, 98));
        wall.blob(centre, random.real(16, 28), paint.withAlpha(0.75f));
        wall.line(centre, centre - Vec2(0, random.real(14, 32)), 1, paint.withAlpha(0.6f));
    }
    return wall.finish();
}

Shape shelfOfCans(int firstPaint) {
    // The board's top lies on y = 0, so cans stand on it without an offset. Its back is on z = 0,
    // against the wall.
    Shape shelf = bevelledBox({0.9f, 0.03f, 0.16f}, 0.005f).move({0, -0.015f, -0.08f}).paint(iron);
    for (int i = 0; i < 8; ++i)
        shelf.add(furniture::sprayCan(kPaints[(firstPaint + i) % std::size(kPaints)])
                      .move({-0.37f + 0.105f * i, 0, -0.08f}));
    return shelf;
}

} // namespace

RoomModel makePaintBooth() {
    Interior room({.low = {-2.8f, 0, -3}, .high = {3.4f, kCeiling, 1.6f}, .ambient = {0.5f, 0.53f, 0.62f}});
    room.coverFloor(granite, pictures::chequeredTiles(), 0.8f);
    room.coverWalls(0, 0.45f, slate);
    room.coverWalls(0.45f, kCeiling, Color::hex(0xd5dae0), pictures::concreteSlab(), 0.6f);
    room.coverCeiling(steel);
    room.light({.position = {0, 1.5f, 0}, .color = {0.75f, 0.7f, 0.58f}, .range = 3.6f});

    room.hangPicture(overspray(), room.on(Wall::Back, 0, 1.1f), {2.6f, 1.3f});
    for (float side : {-1.0f, 1.0f}) {
        // The picture ends 1.3 from the middle, so a tube at 1.35 stands just outside it.
        room.addGlowing(
            box({0.05f, 1.7f, 0.05f}).paint(colors::white).place(room.on(Wall::Back, side * 1.35f, 1.4f)));
        for (int row = 0; row < 3; ++row)
            room.add(shelfOfCans(3 * row).place(room.on(Wall::Back, side * 1.95f, 0.75f + 0.38f * row)));
    }

    // Measured down from the part, so that the collar follows its height: 1.25 gives 1.03.
    const float cradle = kPaintedPartHeight - 0.22f;
    room.stand(cone(0.3f, 0.05f, 0.08f).move({0, 0.04f, 0}).paint(iron), {});
    room.add(rod({}, kUp * kPaintedPartHeight, 0.014f).paint(steel));
    room.add(cylinder(0.035f, 0.1f).move({0, cradle - 0.1f, 0}).paint(signalOrange));
    return room.finish();
}

} // namespace kickstand
