// Paints textures. Positions and sizes are pixels, counted from the lower left corner.
#pragma once

#include "platform/render/texture.h"

#include <functional>
#include <string_view>

namespace kickstand {

/// Smooth noise, 0..1, with about one bump per unit. A `period` above 0 makes it repeat after that many
/// units.
float valueNoise(Vec2 point, int seed = 0, int period = 0);

/// `valueNoise` with finer and fainter copies on top, 0..1.
float fractalNoise(Vec2 point, int octaves, int seed = 0, int period = 0);

enum class Lettering { Heading, Body, Icons };

struct PaintedText {
    float size = 32; ///< Pixels to the em.
    Color color;
    Lettering lettering = Lettering::Heading;
    float maxWidth = 0; ///< Above 0, a longer text shrinks to fit.
    float slant = 0;    ///< Sideways shift per unit of height; 0.2 is a racing italic.
};

/// A picture in the making. Shapes are anti-aliased and blend over what is there; calls chain.
///
///     Texture sign = Painter(128, 128).disc({64, 64}, 60, colors::red).text("50", {64, 64}).finish();
class Painter {
public:
    Painter(int width, int height, Color background = colors::clear);

    Vec2 size() const { return {texture_.width, texture_.height}; }

    Painter& fill(Color color);

    /// Covers the picture, blending from one colour at `from` to the other at `to`.
    Painter& gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);

    /// Darkens and lightens by up to `strength`, with `bumps` across the picture. It tiles.
    Painter& noise(int bumps, float strength, int octaves = 3, int seed = 0);

    Painter& rect(Rect area, Color color, float cornerRadius = 0);
    Painter& disc(Vec2 centre, float radius, Color color);
    Painter& ring(Vec2 centre, float radius, float width, Color color);

    /// Part of a ring. Angles are degrees clockwise from straight up, as on a dial.
    Painter& arc(Vec2 centre, float radius, float width, float fromAngle, float toAngle, Color color);

    /// With round ends.
    Painter& line(Vec2 from, Vec2 to, float width, Color color);
    Painter& polygon(const std::vector<Vec2>& corners, Color color);

    /// Full colour at the centre, fading smoothly to nothing at `radius`.
    Painter& blob(Vec2 centre, float radius, Color color);

    /// One line of UTF-8 text, with the middle of its ink at `centre`.
    Painter& text(std::string_view text, Vec2 centre, const PaintedText& style = {});

    /// Replaces every pixel with `shade(uv, old colour)`; uv is 0..1.
    Painter& eachPixel(const std::function<Color(Vec2, Color)>& shade);

    /// A painted picture never changes, so the renderer may free its pixels once it has them.
    Texture finish();

    /// A texture that repeats outside uv 0..1.
    Texture finishTiling();

private:
    /// Blends `color` over the pixels between two corners, by the share of each that `coverage` gives.
    template <class Coverage>
    Painter& cover(Vec2 low, Vec2 high, Color color, Coverage coverage);

    Texture texture_;
};

} // namespace kickstand
