/*
 * Paints shapes straight into a texture, pixel by pixel. A shape passes `cover` a bounding box and
 * a function that gives the covered share at a pixel's centre; most work out a distance to their
 * edge and let `inside` turn it into that share. `over` then blends the colour onto what is there,
 * so the order of calls decides what lies on top. Gradients and noise go through `eachPixel`
 * instead and touch the whole picture. Finishing moves the texture out of the painter, so it comes
 * last.
 */
#include "platform/kit/texture_kit.h"

#include "platform/kit/text_ink.h"

#include <algorithm>

namespace kickstand {
namespace {

// Scrambles a grid point and a seed into a repeatable value from 0 to just under 1. The arithmetic
// is unsigned because it is meant to wrap.
float latticeValue(int x, int y, int seed, int period) {
    if (period > 0) {
        // The remainder of a negative number is negative, hence the second step: with a period of
        // 4, -1 gives (-1 + 4) % 4 = 3, and 4 gives 0, so opposite edges match.
        x = (x % period + period) % period;
        y = (y % period + period) % period;
    }
    std::uint32_t hash = std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u;
    hash += std::uint32_t(seed) * 0xcb1ab31fu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // The top 24 bits are kept, as many as a float holds exactly, so rounding cannot lift the
    // result to 1.
    return float((hash ^ hash >> 15) >> 8) / float(1 << 24);
}

Color over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    // Colours are not premultiplied, so the top's weight is its part of the joint alpha: 0.5 over
    // an opaque pixel, but 1 over a clear one, whose colour must not show. If both are clear, the
    // top's colour is kept at alpha 0.
    return alpha > 0 ? lerp(bottom, top, top.a / alpha).withAlpha(alpha) : top;
}

/// The share of a pixel that lies in a shape, from its centre's distance outside the edge.
float inside(float distanceOutside) {
    // A centre right on the edge gives 0.5; half a pixel further in gives 1, and half a pixel out
    // gives 0.
    return clamp01(0.5f - distanceOutside);
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The floor under the divisor lets both ends be the same point, which `disc` relies on; t is
    // then 0 and the distance is to that point.
    const float t = clamp01(dot(point - from, along) / std::max(dot(along, along), 1e-9f));
    return distance(point, from + along * t);
}

} // namespace

float valueNoise(Vec2 point, int seed, int period) {
    const Vec2 cell = glm::floor(point);
    const int x = int(cell.x), y = int(cell.y);
    // Smoothing the fraction levels the slope at grid points, so that cells join without visible
    // creases.
    const float across = smoothStep(0, 1, point.x - cell.x);
    const auto row = [&](int at) {
        return lerp(latticeValue(x, at, seed, period), latticeValue(x + 1, at, seed, period), across);
    };
    return lerp(row(y), row(y + 1), smoothStep(0, 1, point.y - cell.y));
}

float fractalNoise(Vec2 point, int octaves, int seed, int period) {
    float sum = 0, weights = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int frequency = 1 << octave;
        // The period grows with the frequency, so all octaves repeat over the same distance. Each
        // has its own seed, or their patterns would line up.
        sum += valueNoise(point * float(frequency), seed + octave, period * frequency) / float(frequency);
        weights += 1.0f / float(frequency);
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the sum in 0..1. There
    // must be at least one octave.
    return sum / weights;
}

Painter::Painter(int width, int height, Color background)
    : texture_{width, height, std::vector<Color32>(std::size_t(width) * height, background)} {}

template <class Coverage>
Painter& Painter::cover(Vec2 low, Vec2 high, Color color, Coverage coverage) {
    // The margin makes room for soft edges and for the clear pixels beside them. It is wider above
    // because the loops stop before `high`. Clipping to the picture keeps the indices valid, and a
    // box wholly outside paints nothing.
    low = glm::max(low - 1.0f, Vec2(0));
    high = glm::min(high + 2.0f, size());
    for (int y = int(low.y); y < int(high.y); ++y)
        for (int x = int(low.x); x < int(high.x); ++x) {
            // Clear pixels next to a shape take its colour too, so that filtering leaves no dark fringe.
            const float share = coverage(Vec2(x, y) + 0.5f);
            Color32& pixel = texture_.at(x, y);
            if (share > 0 || pixel.a == 0)
                pixel = over(color.withAlpha(color.a * share), pixel.unpacked());
        }
    return *this;
}

Painter& Painter::fill(Color color) {
    return cover({}, size(), color, [](Vec2) { return 1.0f; });
}

Painter& Painter::gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    // Dividing by the squared length makes the dot product below run from 0 at `from` to 1 at
    // `to`, so the two points must differ.
    const Vec2 along = (to - from) / dot(to - from, to - from);
    return eachPixel([&](Vec2 uv, Color old) {
        return over(lerp(fromColor, toColor, dot(uv * size() - from, along)), old);
    });
}

Painter& Painter::noise(int bumps, float strength, int octaves, int seed) {
    return eachPixel([&](Vec2 uv, Color old) {
        // Noise of 0..1 is stretched to -1..1, so a strength of 0.2 shades by 0.8 to 1.2. `bumps`
        // is both the scale and the period, which is what makes the pattern tile.
        return old.shaded(1 + strength * (2 * fractalNoise(uv * float(bumps), octaves, seed, bumps) - 1));
    });
}

Painter& Painter::rect(Rect area, Color color, float cornerRadius) {
    const Vec2 half = Vec2(area.width, area.height) / 2.0f;
    return cover(area.centre() - half, area.centre() + half, color, [&](Vec2 point) {
        // Measures from a rectangle shrunk by the corner radius, then takes the radius off again,
        // which rounds the corners. With a half size of 10 and a radius of 2, a point 9 to the
        // right of the centre is 1 beyond the shrunk edge, and 1 - 2 = -1 puts it a pixel inside.
        const Vec2 beyond = glm::abs(point - area.centre()) - half + cornerRadius;
        const float within = std::min(std::max(beyond.x, beyond.y), 0.0f);
        return inside(length(glm::max(beyond, Vec2(0))) + within - cornerRadius);
    });
}

Painter& Painter::disc(Vec2 centre, float radius, Color color) {
    // A line of no length is just its round ends, which together make a disc.
    return line(centre, centre, 2 * radius, color);
}

Painter& Painter::ring(Vec2 centre, float radius, float width, Color color) {
    return cover(centre - radius - width, centre + radius + width, color,
                 [&](Vec2 point) { return inside(std::abs(distance(point, centre) - radius) - width / 2); });
}

Painter& Painter::arc(Vec2 centre, float radius, float width, float fromAngle, float toAngle, Color color) {
    return cover(centre - radius - width, centre + radius + width, color, [&](Vec2 point) {
        const Vec2 offset = point - centre;
        // Passing x before y measures the angle clockwise from straight up.
        const float fromMiddle =
            deltaAngle((fromAngle + toAngle) / 2, degrees(std::atan2(offset.x, offset.y)));
        // Turns the angle past the nearer end into pixels along the arc, negative within the span.
        // At a radius of 50, 10 degrees too far is about 8.7 pixels. The larger of this and the
        // ring's distance decides, so a pixel must satisfy both.
        const float pastEnd = radians(std::abs(fromMiddle) - std::abs(toAngle - fromAngle) / 2) * radius;
        return inside(std::max(std::abs(length(offset) - radius) - width / 2, pastEnd));
    });
}

Painter& Painter::line(Vec2 from, Vec2 to, float width, Color color) {
    return cover(glm::min(from, to) - width / 2, glm::max(from, to) + width / 2, color,
                 [&](Vec2 point) { return inside(distanceToSegment(point, from, to) - width / 2); });
}

Painter& Painter::polygon(const std::vector<Vec2>& corners, Color color) {
    Vec2 low = size(), high;
    for (Vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return cover(low, high, color, [&](Vec2 point) {
        // Beyond half a pixel `inside` no longer changes, so larger distances need not be told
        // apart.
        float nearest = 1;
        bool within = false;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            nearest = std::min(nearest, distanceToSegment(point, a, b));
            // Counts the edges that a ray to the right would cross; an odd count means inside.
            // Comparing both ends in the same way counts a shared corner once and skips level
            // edges, where the interpolation would divide by zero.
            if ((a.y > point.y) != (b.y > point.y) &&
                point.x < lerp(a.x, b.x, inverseLerp(a.y, b.y, point.y)))
                within = !within;
        }
        return inside(within ? -nearest : nearest);
    });
}

Painter& Painter::blob(Vec2 centre, float radius, Color color) {
    return cover(centre - radius, centre + radius, color,
                 [&](Vec2 point) { return smoothStep(radius, 0, distance(point, centre)); });
}

Painter& Painter::text(std::string_view text, Vec2 centre, const PaintedText& style) {
    TextInk ink = setLine(text, style.lettering, style.size);
    // Text that is too wide is set again at a smaller size, not squeezed, so it stays crisp: 200
    // pixels at size 32 with room for 100 is set at 16.
    if (style.maxWidth > 0 && float(ink.width) > style.maxWidth)
        ink = setLine(text, style.lettering, style.size * style.maxWidth / float(ink.width));

    const Vec2 half = Vec2(ink.width, ink.height) / 2.0f;
    // Whole pixels keep upright text sharp, as each pixel of ink then falls on one pixel of the
    // picture.
    const Vec2 corner = glm::round(centre - half);
    const Vec2 reach = half + Vec2(std::abs(style.slant) * half.y, 0);
    return cover(centre - reach, centre + reach, style.color, [&](Vec2 point) {
        // Undoes the slant row by row: with a positive one, rows above the centre look further
        // left in the ink, which leans the text right. The shift is rarely whole, so two
        // neighbouring ink pixels are mixed.
        const Vec2 at = point - corner - Vec2(0.5f + style.slant * (point.y - centre.y), 0.5f);
        const int x = int(std::floor(at.x)), y = roundToInt(at.y);
        return lerp(ink.at(x, y), ink.at(x + 1, y), at.x - float(x));
    });
}

Painter& Painter::eachPixel(const std::function<Color(Vec2, Color)>& shade) {
    for (int y = 0; y < texture_.height; ++y)
        for (int x = 0; x < texture_.width; ++x)
            texture_.at(x, y) = shade((Vec2(x, y) + 0.5f) / size(), texture_.at(x, y).unpacked());
    return *this;
}

Texture Painter::finish() {
    texture_.freedOnUpload = true;
    return std::move(texture_);
}

Texture Painter::finishTiling() {
    // Must be set before `finish`, which moves the texture away.
    texture_.repeats = true;
    return finish();
}

} // namespace kickstand
