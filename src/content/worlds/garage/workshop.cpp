/*
 * Builds the workshop around a round platform at the origin: first the shell, then the platform
 * and its lights, then each wall in turn, all added to one room that is finished at the end. Wall
 * fittings ask the room for a pose, while lamps take room coordinates. The platform builder is
 * shared with the showroom's plinths, so a change to its shape shows in both rooms.
 */
#include "content/worlds/garage/furniture.h"
#include "content/worlds/garage/pictures.h"
#include "content/worlds/garage/room_models.h"
#include "content/worlds/kit/palette.h"

namespace kickstand {

namespace {

using namespace furniture;
using namespace palette;

constexpr float kCeiling = 3.4f;
constexpr float kDado = 1.05f;
constexpr Color kBulb{1.15f, 0.88f, 0.55f};
constexpr Vec2 kPosterSize{0.66f, 0.88f};

void buildShell(Interior& room) {
    room.coverFloor(Color::hex(0x858384), pictures::chequeredTiles(), 1.2f);
    // Each band starts where the one below ends: 0.1, 1.05 and 1.12 up to the ceiling. Move such a
    // height in both calls, or a gap or an overlap appears. The brick texture is nearly white, so
    // the three upper bands differ by their tint.
    room.coverWalls(0, 0.1f, iron);
    room.coverWalls(0.1f, kDado, Color::hex(0x7fb0bd), pictures::bricks());
    room.coverWalls(kDado, kDado + 0.07f, cream, pictures::bricks());
    room.coverWalls(kDado + 0.07f, kCeiling, Color::hex(0xc47a58), pictures::bricks());
    room.coverCeiling(slate);
    // The beams' ends repeat the room's depth from makeWorkshop, and have to change with it.
    for (float x : {-3.0f, -0.3f, 2.4f})
        room.add(boxBetween({x - 0.08f, kCeiling - 0.25f, -4.2f}, {x + 0.08f, kCeiling, 3.4f}).paint(timber));
}

void hangLamp(Interior& room, Vec3 position) {
    room.add(pendantLamp(kCeiling - position.y, spruce).move(position));
    room.addGlowing(sphere(0.21f).scale({1, 0.22f, 1}).move(position).paint(lamplight.shaded(1.15f)));
    room.light({.position = position + kUp * 0.15f, .color = kBulb, .range = 4.2f, .cone = 88});
}

void furnishBackWall(Interior& room) {
    constexpr float kBench = -1.15f;
    room.stand(workbench(2.3f), room.on(Wall::Back, kBench));
    // The timber is slightly larger than the 2 by 1 pegboard, so it shows as a frame. It is 0.04
    // thick around its pose, which is why the picture hangs 0.02 further out.
    room.add(
        bevelledBox({2.1f, 1.08f, 0.04f}, 0.01f).paint(timber).place(room.on(Wall::Back, kBench, 1.62f)));
    room.hangPicture(pictures::pegboard(), room.on(Wall::Back, kBench, 1.62f, 0.02f), {2, 1});
    room.add(hangingTools().place(room.on(Wall::Back, kBench, 1.62f)));
    room.stand(stool(), {{-1.75f, 0, 2.3f}});
    hangLamp(room, {kBench, 2.3f, 2.75f});

    const Pose sign = room.on(Wall::Back, 1.5f, 1.62f, 0.03f);
    // Pushed back by 0.03, the board has its front 5 mm behind the sign's pose, so the glow isn't
    // buried in it.
    room.add(
        bevelledBox({2.1f, 0.56f, 0.05f}, 0.02f).move({0, 0, 0.03f}).paint(rubber.shaded(0.6f)).place(sign));
    room.hangGlow(pictures::neonSign("KICKSTAND", signalOrange), sign, {2.2f, 0.55f});
    room.light({.position = sign.position - kForward * 0.5f, .color = {0.8f, 0.42f, 0.15f}, .range = 2.4f});

    room.stand(shelves(1.4f, 4), room.on(Wall::Back, 3.65f));
    room.stand(oilDrum(signalBlue), room.on(Wall::Back, -2.8f, 0, 0.45f));
    room.stand(shelves(1.1f, 9), room.on(Wall::Back, -3.85f));
    room.hangPicture(pictures::racePoster(), room.on(Wall::Back, -2.75f, 1.75f), kPosterSize);
    hangLamp(room, {3.3f, 2.75f, 2.2f});
}

void furnishRightWall(Interior& room) {
    room.stand(toolChest(signalRed), room.on(Wall::Right, 1.25f));
    room.stand(tyreStack(3), room.on(Wall::Right, 2.3f, 0, 0.5f));
    room.hangPicture(pictures::wheeliePoster(), room.on(Wall::Right, 2.2f, 1.75f), kPosterSize);

    // The same 3 to 2 shape as the painted view, which would be stretched otherwise. View, frame
    // and light all start from one pose, so the window moves as a whole.
    constexpr Vec2 kWindow{1.95f, 1.3f};
    const Pose window = room.on(Wall::Right, -0.35f, 1.9f);
    room.hangGlow(pictures::eveningView(), window, kWindow, Blending::Alpha);
    room.add(windowFrame(kWindow).place(window));
    room.light({.position = window.position - kRight * 0.6f, .color = {0.5f, 0.52f, 0.6f}, .range = 4});
    room.stand(sofa(barnRed), room.on(Wall::Right, -1.2f));
    room.stand(pottedPlant(), room.on(Wall::Right, -2.7f, 0, 0.45f));
    room.hangPicture(pictures::sparkPoster(), room.on(Wall::Right, -2.2f, 1.8f), kPosterSize);
}

void furnishLeftWall(Interior& room) {
    room.stand(lockers(4, dustyBlue), room.on(Wall::Left, -2.6f));
    // Both racks share one place along the wall, one above the other.
    for (float height : {0.25f, 1.3f})
        room.stand(tyreRack(8), room.on(Wall::Left, -0.4f, height));
    room.stand(toolChest(signalYellow), room.on(Wall::Left, 1.5f));
    room.hangPicture(pictures::wheeliePoster(), room.on(Wall::Left, 1.5f, 1.9f), kPosterSize);
    hangLamp(room, {-3.3f, 2.5f, 0.3f});
}

void furnishFrontWall(Interior& room) {
    room.add(rollerDoor({3.4f, 2.6f}).place(room.on(Wall::Front, 0)));
    room.add(extinguisher().place(room.on(Wall::Front, 2.15f, 0.9f, 0.09f)));
    room.stand(shelves(1.5f, 2), room.on(Wall::Front, 3.4f));
    room.stand(trafficCone(), room.on(Wall::Front, -2.1f, 0, 0.4f));
    room.stand(oilDrum(signalRed), room.on(Wall::Front, -2.9f, 0, 0.4f));
    room.stand(oilDrum(signalGreen), room.on(Wall::Front, -3.55f, 0, 0.45f));
    room.hangPicture(pictures::racePoster(), room.on(Wall::Front, -2.8f, 1.8f), kPosterSize);
    for (float x : {-2.2f, 2.2f})
        hangLamp(room, {x, 2.7f, -3.1f});
}

} // namespace

// Works inwards from the radius, which must be above 0.23 for the inner disc to have a size. At
// 1.3 the top runs to 1.07, the glowing ring to 1.09 and the darker ring to 1.23. Neighbouring
// rings share a radius, so no gap opens between them.
void addStage(Interior& room, Vec3 centre, float radius, Color top, Color glow) {
    const Vec3 deck = centre + kUp * kStageHeight;
    const float rim = radius - 0.07f;
    room.addStage(floorRing(0, rim - 0.16f).move(deck).paint(top));
    room.addGlowing(floorRing(rim - 0.16f, rim - 0.14f).move(deck).paint(glow));
    room.addStage(floorRing(rim - 0.14f, rim).move(deck).paint(top.shaded(0.7f)));
    // The side is made of three profiles that meet. Measured from the floor, rubber goes up to
    // 0.025, the glowing band to 0.055 and the iron edge to the deck at 0.1. The iron is given
    // relative to the deck and the other two relative to the floor, so a new kStageHeight
    // stretches only the band.
    const Outline edge{{radius, -0.045f}, {radius, -0.015f}, {radius - 0.015f, 0}, {rim, 0}};
    room.add(lathe(edge, {.sides = 48}).move(deck).paint(iron));
    const Outline band{{radius - 0.01f, 0.025f}, {radius - 0.01f, kStageHeight - 0.045f}};
    room.addGlowing(lathe(band, {.sides = 48}).move(centre).paint(glow));
    room.add(lathe({{radius, 0}, {radius - 0.01f, 0.025f}}, {.sides = 48}).move(centre).paint(rubber));
}

RoomModel makeWorkshop() {
    Interior room(
        {.low = {-4.5f, 0, -4.2f}, .high = {4.5f, kCeiling, 3.4f}, .ambient = {0.47f, 0.48f, 0.56f}});
    buildShell(room);
    addStage(room, {}, 1.3f, Color::hex(0x686d78), Color::hex(0xffa24a));
    room.light({.position = {0, kCeiling, 0}, .color = {0.95f, 0.82f, 0.6f}, .range = 8, .cone = 52});
    room.light({.position = {1.2f, 0.9f, 1.6f},
                .color = {0.45f, 0.42f, 0.36f},
                .range = 4}); // lifts a dark bike off the wall
    furnishBackWall(room);
    furnishRightWall(room);
    furnishLeftWall(room);
    furnishFrontWall(room);
    return room.finish();
}

} // namespace kickstand
