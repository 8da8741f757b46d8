/*
 * Builds a long room with a row of lit plinths along x and a row of striped boards on the wall
 * behind them. The plinth count and spacing set the length of the room, the number of boards and
 * the place of the far plant. The right wall closes the row with a sofa under a glowing sign.
 */
#include "content/worlds/garage/furniture.h"
#include "content/worlds/garage/pictures.h"
#include "content/worlds/garage/room_models.h"
#include "content/worlds/kit/palette.h"

namespace kickstand {

namespace {

using namespace palette;

constexpr float kCeiling = 3.8f;
constexpr float kRowEnd = (kPlinthCount - 1) * kPlinthSpacing;
constexpr Color kBoard = Color::hex(0xe6e9ef);
constexpr Color kLed = Color::hex(0xd8f0ff);
constexpr Color kBannerColors[] = {signalOrange, Color::hex(0x2fa8b8), signalRed, signalYellow, signalBlue};

/// A pale board, washed by a lamp from above. Its racing stripes fade out behind the bike.
void addBackdrop(Interior& room, float x, Color stripe) {
    constexpr Vec2 kSize{2.15f, 2.5f};
    // The board starts 0.08 above the floor, so its middle is at 1.33 and its top at 2.58.
    const Pose middle = room.on(Wall::Back, x, 0.08f + kSize.y / 2, 0.08f);
    room.add(litPanel(kSize).paint(kBoard).place(middle));
    // The warp slants each stripe by 0.4 per unit of height, which is 0.5 either way at the
    // board's ends. The outermost edges reach -0.91 and 0.89, within the half width of 1.075.
    // Moving them 5 mm towards the room keeps them in front of the board, and their fade ends in
    // the board's own colour.
    for (const auto& [offset, width] :
         {std::pair(-0.2f, 0.42f), std::pair(0.17f, 0.14f), std::pair(0.36f, 0.06f)})
        room.add(litPanel({width, kSize.y})
                     .warp([&](Vec3 at) { return at + Vec3(offset + at.y * 0.4f, 0, -0.005f); })
                     .paint(kBoard, stripe, -0.7f, 0.3f)
                     .place(middle));
    room.addGlowing(
        box({0.03f, kSize.y, 0.08f}).move({kSize.x / 2, 0, 0.03f}).mirror().paint(kLed).place(middle));
    room.light({.position = room.on(Wall::Back, x, 3.2f, 1).position,
                .color = {0.85f, 0.8f, 0.7f},
                .range = 4.6f,
                .cone = 58});
}

} // namespace

RoomModel makeShowroom() {
    Interior room(
        {.low = {-3.5f, 0, -4.5f}, .high = {kRowEnd + 6, kCeiling, 3.2f}, .ambient = {0.54f, 0.55f, 0.6f}});
    room.coverFloor(Color::hex(0x565c6a), pictures::concreteSlab(), kPlinthSpacing / 2);
    for (Wall wall : {Wall::Back, Wall::Left, Wall::Right})
        room.coverWall(wall, 0, kCeiling, timber, pictures::slats(), 0.4f);
    room.coverCeiling(iron);

    for (int i = 0; i < kPlinthCount; ++i) {
        const float x = i * kPlinthSpacing;
        addStage(room, {x, 0, 0}, 1.12f, Color::hex(0x8b9099), kLed);
        room.light({.position = {x, kCeiling, 0}, .color = {0.7f, 0.66f, 0.56f}, .range = 9, .cone = 30});
    }
    // Two boards more than plinths cover both ends, from x = -1.75 to 25.75. The 0.7 sets each
    // board off from the plinths' middles: board 1 is at 0.75, between the plinths at 0 and 2.5.
    // After five boards the colours start again.
    for (int i = 0; i <= kPlinthCount + 1; ++i)
        addBackdrop(room, (i - 0.7f) * kPlinthSpacing, kBannerColors[i % std::size(kBannerColors)]);
    for (float x : {-2.0f, kRowEnd + 4.5f})
        room.stand(furniture::pottedPlant(), room.on(Wall::Back, x, 0, 0.8f));

    room.hangGlow(pictures::neonSign("RIDE ON", signalOrange), room.on(Wall::Right, 1, 2), {3.2f, 0.8f});
    room.stand(furniture::sofa(trim), room.on(Wall::Right, 1));
    room.light(
        {.position = room.on(Wall::Right, 1, 2.4f, 1).position, .color = {0.8f, 0.55f, 0.3f}, .range = 4});
    return room.finish();
}

} // namespace kickstand
