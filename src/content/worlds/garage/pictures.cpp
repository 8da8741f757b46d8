/*
 * Paints the garage's pictures in code, each on a canvas of its own that is turned into a texture
 * at the end. Surfaces that repeat go through a tiling finish and come back as shared pointers,
 * while single pictures are returned by value. Canvas y points up, and later strokes cover earlier
 * ones, so the order of drawing matters throughout. Random details use fixed seeds.
 */
#include "content/worlds/garage/pictures.h"

#include "content/worlds/kit/palette.h"
#include "platform/core/random.h"
#include "platform/kit/texture_kit.h"

namespace kickstand::pictures {

namespace {

using namespace palette;

constexpr int kPosterWidth = 192, kPosterHeight = 256;
constexpr float kPosterMiddle = float(kPosterWidth) / 2;
constexpr Color kInk = Color::hex(0x1f2433);

TexturePtr tiling(Painter& painter) {
    return std::make_shared<Texture>(painter.finishTiling());
}

// Must come last, since it finishes the poster. The line is centred on the canvas edge, so only 6
// of its 12 pixels show; the modulo joins the fourth corner back to the first.
Texture framed(Painter& poster) {
    const Vec2 size = poster.size();
    const Vec2 corners[] = {{0, 0}, {size.x, 0}, size, {0, size.y}};
    for (int i = 0; i < 4; ++i)
        poster.line(corners[i], corners[(i + 1) % 4], 12, trim);
    return poster.finish();
}

/// A rider on the back wheel, whose axle is at `axle`.
void drawWheelie(Painter& poster, Vec2 axle) {
    // Turns the bike's own axes, x forward and y up from the rear axle, by about 32 degrees. The
    // front axle at (78, 0) thus lands about 66 to the right of the rear one and 41 above it.
    const auto at = [&](float x, float y) {
        return axle + Vec2(0.85f * x - 0.53f * y, 0.53f * x + 0.85f * y);
    };
    poster.ring(at(0, 0), 19, 8, kInk).ring(at(78, 0), 19, 7, kInk);
    poster.line(at(0, 0), at(34, 8), 6, kInk).line(at(78, 0), at(58, 48), 5, kInk);
    poster.polygon({at(-14, 36), at(24, 22), at(28, 0), at(50, 2), at(62, 34), at(48, 40), at(26, 33)}, kInk);
    poster.line(at(22, 38), at(42, 30), 11, kInk).line(at(22, 38), at(36, 64), 15, kInk);
    poster.line(at(36, 64), at(58, 48), 6, kInk).disc(at(44, 79), 10, kInk);
}

} // namespace

TexturePtr bricks() {
    constexpr float kLength = 64, kCourse = 256.0f / 12;
    Painter wall(256, 256, colors::white.shaded(0.68f));
    Random random(3);
    for (int course = 0; course < 12; ++course)
        for (int brick = 0; brick < 4; ++brick) {
            const float shade = random.real(0.8f, 1);
            const Color color{shade, shade * random.real(0.93f, 1), shade * 0.96f};
            const float x = (brick + course % 2 * 0.5f) * kLength + 1;
            // Odd courses are shifted by half a brick, so their last one starts at 225 and runs to
            // 286.5, past the edge. The copy 256 further left fills the start of the course from
            // -31 to 30.5. Both take the colour drawn above, which makes the halves match when the
            // texture repeats.
            for (float wrapped : {x, x - 256})
                wall.rect({wrapped, course * kCourse + 1, kLength - 2.5f, kCourse - 2.5f}, color, 2);
        }
    return tiling(wall.noise(16, 0.05f, 2));
}

TexturePtr concreteSlab() {
    const Color joint = colors::black.withAlpha(0.22f);
    // Joints are drawn along two edges only. The neighbouring tile brings the others, and drawing
    // all four would double their width.
    return tiling(Painter(128, 128, colors::white.shaded(0.93f))
                      .noise(4, 0.07f, 4)
                      .rect({0, 0, 128, 1}, joint)
                      .rect({0, 0, 1, 128}, joint));
}

TexturePtr chequeredTiles() {
    const Color dark = colors::white.shaded(0.74f);
    return tiling(Painter(256, 256, colors::white.shaded(0.96f))
                      .rect({0, 0, 128, 128}, dark)
                      .rect({128, 128, 128, 128}, dark)
                      .noise(6, 0.04f, 2));
}

TexturePtr slats() {
    Painter wall(128, 8, colors::white.shaded(0.3f));
    const float shades[] = {1, 0.86f, 0.95f, 0.9f};
    // Each slat leaves 4 pixels free on both sides, so the gap across the tile's edge is 8 wide
    // like the rest. Starting at -1 and ending at 9 keeps the slat's ends outside the 8 pixel
    // height.
    for (int i = 0; i < 4; ++i)
        wall.rect({i * 32.0f + 4, -1, 24, 10}, colors::white.shaded(shades[i]));
    return tiling(wall);
}

Texture pegboard() {
    Painter board(384, 192, Color::hex(0x44586a));
    for (int y = 10; y < 192; y += 12)
        for (int x = 12; x < 384; x += 12)
            board.disc(Vec2(x, y), 1.4f, kInk);
    return board.finish();
}

Texture bikeShade() {
    return Painter(64, 128)
        .eachPixel([](Vec2 uv, Color) {
            // Distance from the middle along each axis, 0 at the centre and 1 at the edge. The
            // body's shade fades out by 1, so no border shows. The tyres' shade is a third as wide
            // and ends at 0.9; together they reach an alpha of at most 0.7.
            const Vec2 out = glm::abs(uv * 2.0f - 1.0f);
            const float body = smoothStep(1, 0, length(Vec2(out.x, inverseLerp(0.35f, 1, out.y))));
            const float tyres = smoothStep(1, 0, length(Vec2(out.x * 3, inverseLerp(0.6f, 0.9f, out.y))));
            return colors::black.withAlpha(0.4f * body + 0.3f * tyres);
        })
        .finish();
}

Texture wheeliePoster() {
    Painter poster(kPosterWidth, kPosterHeight);
    poster.gradient({0, 60}, signalYellow, {0, kPosterHeight}, signalRed)
        .disc({kPosterMiddle, 140}, 70, cream);
    drawWheelie(poster, {76, 86});
    poster.rect({0, 0, kPosterWidth, 64}, kInk);
    return framed(
        poster.text("ONE WHEEL", {kPosterMiddle, 35}, {.size = 34, .maxWidth = 160, .slant = 0.2f}));
}

Texture racePoster() {
    Painter poster(kPosterWidth, kPosterHeight, signalBlue);
    // The chequers start at 6, just inside the visible part of the frame, and 12 columns of 16
    // fill the width of 192.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 12; ++column)
            poster.rect({column * 16.0f, 6 + row * 16.0f, 16, 16}, (row + column) % 2 ? kInk : trim);
    poster.disc({kPosterMiddle, 165}, 60, trim).text("50", {kPosterMiddle, 165}, {.size = 84, .color = kInk});
    return framed(poster.text("MOPED CUP", {kPosterMiddle, 80}, {.color = signalYellow, .maxWidth = 160}));
}

Texture sparkPoster() {
    Painter poster(kPosterWidth, kPosterHeight, kInk);
    poster.ring({kPosterMiddle, 155}, 62, 6, signalOrange);
    poster.polygon({{118, 238}, {58, 146}, {92, 146}, {74, 72}, {136, 170}, {102, 170}}, signalYellow);
    return framed(poster.text("BRIGHT SPARK", {kPosterMiddle, 42}, {.maxWidth = 160}));
}

Texture eveningView() {
    Painter view(288, 192);
    view.gradient({0, 40}, Color::hex(0xffd9a0), {0, 200}, Color::hex(0x8fb6e6));
    view.blob({190, 70}, 110, Color::hex(0xfff3d0)).disc({190, 70}, 13, colors::white);
    Random random(5);
    // The taller, farther ridge goes first so that the lower one covers its foot. Peaks are 32
    // wide and at most 20 apart, so their bases overlap, and running on to 300 covers the right
    // edge of the 288 wide view.
    for (const auto& [tallest, color] : {std::pair(62.0f, 0xc9b39c), std::pair(50.0f, 0x6f8578)}) {
        for (float x = 0; x < 300; x += random.real(8, 20))
            view.polygon({{x - 16, 0}, {x + 16, 0}, {x, tallest * random.real(0.7f, 1.3f)}},
                         Color::hex(color));
    }
    return view.finish();
}

Texture neonSign(std::string_view text, Color color) {
    Painter sign(512, 128, color.withAlpha(0));
    sign.eachPixel([&](Vec2 uv, Color) {
        // Distance to the nearest edge, 0 at the border and 0.5 in the middle. The halo is full
        // from 0.16 inwards along x, but only on the centre line along y.
        const Vec2 inside = 0.5f - glm::abs(uv - 0.5f);
        return color.withAlpha(0.4f * smoothStep(0, 0.16f, inside.x) * smoothStep(0, 0.5f, inside.y));
    });
    PaintedText style{.size = 80, .color = color, .maxWidth = 420, .slant = 0.2f};
    for (Vec2 offset : {Vec2(-2, -2), Vec2(2, 2)})
        sign.text(text, Vec2(256, 64) + offset, style);
    // The pale core goes over the two offset copies, which remain visible as a coloured rim. Drawn
    // earlier, it would be covered by them.
    style.color = lerp(color, colors::white, 0.8f);
    return sign.text(text, {256, 64}, style).finish();
}

Texture stencil(std::string_view text, Color color, int aspect) {
    constexpr int kHeight = 96;
    Painter paint(kHeight * aspect, kHeight, color.withAlpha(0));
    // Long text has to fit within 94 percent of the width, about 90 pixels at aspect 1.
    const PaintedText style{.size = kHeight, .color = color, .maxWidth = paint.size().x * 0.94f};
    return paint.text(text, paint.size() / 2.0f, style).finish();
}

} // namespace kickstand::pictures
