/*
 * Paints shapes, noise and text into small textures and checks them by measurement: the sum of
 * alpha gives an area, shifted points show the tiling, and the outermost inked columns give the
 * width of a text.
 */
#include "platform/kit/texture_kit.h"

#include <gtest/gtest.h>

namespace kickstand {
namespace {

// A pixel that is partly covered counts by its alpha, so smooth edges add up to the true area.
float coveredArea(const Texture& texture) {
    float area = 0;
    for (Color32 pixel : texture.pixels)
        area += pixel.unpacked().a;
    return area;
}

TEST(TextureKit, ShapesCoverTheirTrueAreaAndAreClippedAtTheEdge) {
    const auto canvas = [] { return Painter(64, 64); };
    EXPECT_NEAR(coveredArea(canvas().disc({32, 32}, 20, colors::red).finish()), kPi * 400, 3);
    // The centre is on a corner of the canvas, so a quarter of the disc remains: 400 * pi / 4.
    EXPECT_NEAR(coveredArea(canvas().disc({0, 64}, 20, colors::red).finish()), kPi * 100, 2);
    EXPECT_NEAR(coveredArea(canvas().rect({4.5f, 8, 10, 20}, colors::red).finish()), 200, 1);
    // The stroke of 4 is centred on the radius of 20 and runs through 270 degrees: 0.75 * 2 * pi *
    // 20 * 4 is 120 * pi.
    EXPECT_NEAR(coveredArea(canvas().arc({32, 32}, 20, 4, -135, 135, colors::red).finish()), kPi * 120, 4);
    EXPECT_NEAR(coveredArea(canvas().polygon({{0, 0}, {60, 10}, {0, 40}}, colors::red).finish()), 1200, 5);
}

TEST(TextureKit, NoiseWithAPeriodTiles) {
    // The last argument is the period of 4; the shift is one period along x and two back along y.
    // The second point has a negative coordinate, where wrapping easily goes wrong.
    for (Vec2 point : {Vec2(0.3f, 1.7f), Vec2(-2.25f, 3.5f)})
        EXPECT_NEAR(fractalNoise(point, 3, 7, 4), fractalNoise(point + Vec2(4, -8), 3, 7, 4), 1e-4f);
    EXPECT_NE(valueNoise({0.3f, 1.7f}), valueNoise({4.3f, 1.7f}));
}

TEST(TextureKit, TextIsCentredAndShrinksToFit) {
    const Texture sign = Painter(128, 64).text("JÄRVIKYLÄ", {64, 32}, {.size = 60, .maxWidth = 100}).finish();
    // These starting values fail the checks below if nothing was drawn.
    int left = sign.width, right = 0;
    for (int y = 0; y < sign.height; ++y)
        for (int x = 0; x < sign.width; ++x)
            if (sign.at(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    // A width of 100 around 64 runs from 14 to 114.
    EXPECT_NEAR(left, 14, 4);
    EXPECT_NEAR(right, 114, 4);
}

} // namespace
} // namespace kickstand
