/*
 * Turns images and text into triangles appended to the overlay's corners, indices and batches.
 * `image` moves the brush to the image's centre and hands on to `icon`, `arc` or `box`; the latter
 * two describe an outline as a path and let `band` lay strips along it, with transparent outer
 * rails for smooth edges. `text` stacks shadow, outline and fill through `letters`, which takes
 * pictures from `Fonts`. `useTexture` must come before any triangles, because `addTriangle` counts
 * them into the last batch.
 */
#include "platform/ui/drawing/overlay_painter.h"

#include "platform/ui/drawing/fonts.h"

#include <algorithm>
#include <utility>

namespace kickstand {

namespace {

constexpr int kLargestGlyph = 320;   // pixels; larger letters are scaled up
constexpr int kLargestPhased = 28;   // pixels; larger letters stand on whole pixels
constexpr float kShadowDrop = 0.06f; // font sizes
constexpr float kOutlineWidth = 0.06f;

/// Straight pieces that keep an arc within a third of a pixel of round.
int segmentsFor(float radiusInPixels, float degrees) {
    // A quarter circle of radius 16 gets 4 pieces, each of which strays 16 * (1 - cos 11.25°) =
    // 0.31 pixels from the arc.
    return int(std::ceil(std::sqrt(radiusInPixels) * std::abs(degrees) / 90));
}

Vec2 clockwiseFromTop(float degrees) {
    return {std::sin(radians(degrees)), std::cos(radians(degrees))};
}

/// Clockwise.
std::vector<Vec2> roundedRectangle(Vec2 size, float radius, float pixelsPerUnit) {
    constexpr Vec2 kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const int segments = segmentsFor(radius * pixelsPerUnit, 90);
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= segments; ++i) {
            // With a radius of 0 there are no segments; the divisor of 1 then avoids 0 / 0 and
            // each corner yields a single point.
            const float angle = 90 * (float(corner) + float(i) / float(std::max(segments, 1)));
            points.push_back(kCorners[corner] * (size / 2.0f - radius) + clockwiseFromTop(angle) * radius);
        }
    return points;
}

/// The part of a convex outline whose coordinate `axis` is at most `limit`.
std::vector<Vec2> cutAt(const std::vector<Vec2>& outline, int axis, float limit) {
    std::vector<Vec2> kept;
    // Starting from the last point includes the edge that closes the outline.
    Vec2 from = outline.back();
    for (Vec2 to : outline) {
        // The ends lie on different sides of the limit, so the divisor cannot be 0. The crossing
        // is added before `to` to keep the points in order.
        if ((from[axis] <= limit) != (to[axis] <= limit))
            kept.push_back(from + (to - from) * ((limit - from[axis]) / (to[axis] - from[axis])));
        if (to[axis] <= limit)
            kept.push_back(to);
        from = to;
    }
    return kept;
}

// Arcs that meet, as when the radius is half the height, give the same point twice. `mitre` would
// then normalize a vector of length 0.
void dropRepeats(std::vector<Vec2>& outline) {
    const auto same = [](Vec2 a, Vec2 b) { return distance(a, b) < 0.01f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back()))
        outline.pop_back();
}

Vec2 mitre(Vec2 before, Vec2 corner, Vec2 after) {
    // For a clockwise outline the left side is outside: the top edge runs along (1, 0) and gives
    // (0, 1).
    const auto outwards = [](Vec2 along) { return glm::normalize(Vec2(-along.y, along.x)); };
    const Vec2 mean = (outwards(corner - before) + outwards(after - corner)) / 2.0f;
    // Makes an offset along the result move both edges by that offset. At a right angle the mean
    // is (0.5, 0.5) and the result (1, 1). The floor limits the length to 2 at sharp corners.
    return mean / std::max(dot(mean, mean), 0.25f);
}

} // namespace

void OverlayPainter::image(const ImageSettings& image, Vec2 centre) {
    const bool visible = image.color.a > 0 || image.border > 0;
    // Written as a negation so that a fill amount that is not a number is turned away too.
    if (!visible || !(image.fillAmount > 0) || image.size.x <= 0 || image.size.y <= 0 || pixelsPerUnit() <= 0)
        return;
    // The shapes are built around (0, 0), so the brush's origin moves to the centre for the
    // duration and is put back below.
    const Vec2 origin = std::exchange(brush.origin, brush.toScreen(centre));
    useTexture(image.sprite.texture ? image.sprite.texture : fonts_.atlas());
    if (image.sprite.icon)
        icon(image);
    else if (image.fill == Fill::Radial)
        arc(image);
    else
        box(image);
    brush.origin = origin;
}

void OverlayPainter::box(const ImageSettings& image) {
    const float radius = std::min({image.radius, image.size.x / 2, image.size.y / 2});
    std::vector<Vec2> outline = roundedRectangle(image.size, radius, pixelsPerUnit());
    // The comparison doubles as the index, 0 for x and 1 for y. A width of 100 filled to 0.25 is
    // cut at -25, measured from the centre.
    if (const int axis = image.fill == Fill::Vertical; image.fillAmount < 1)
        outline = cutAt(outline, axis, image.size[axis] * (image.fillAmount - 0.5f));
    dropRepeats(outline);
    const std::size_t count = outline.size();
    if (count < 3)
        return;

    std::vector<PathPoint> path;
    // Runs one past the end to repeat the first point, which closes the ring that `band` lays.
    for (std::size_t i = 0; i <= count; ++i)
        path.push_back({outline[i % count], mitre(outline[(i + count - 1) % count], outline[i % count],
                                                  outline[(i + 1) % count])});

    // Half a pixel in units; rails at minus and plus this much make a fringe one pixel wide,
    // centred on the edge.
    const float blur = 0.5f / pixelsPerUnit();
    const bool bordered = image.border > 0 && image.borderColor.a > 0;
    if (const Color color = image.color; color.a > 0) {
        // A strong border hides the edge, which then needs no fringe.
        const bool edgeHidden = bordered && image.borderColor.a > 0.4f && image.softness == 0;
        const float edge = std::max(blur, image.softness / 2);
        const std::uint32_t first = edgeHidden
                                        ? band(image, path, {{-2 * blur, color}})
                                        : band(image, path, {{-edge, color}, {edge, color.withAlpha(0)}});
        const std::uint32_t stride = edgeHidden ? 1 : 2;
        // Fans out from the first inner corner, which works because the outline is convex. The
        // stride skips the outer rail's corners.
        for (std::uint32_t i = 2; i < count; ++i)
            addTriangle(first, first + stride * (i - 1), first + stride * i);
    }
    if (bordered) {
        const Color color = image.borderColor, none = color.withAlpha(0);
        const float inner = -image.border;
        useTexture(fonts_.atlas());
        // This is two pixels. The full-colour middle of the other profile is one pixel narrower
        // than the border, so it would vanish at one pixel and turn inside out below that; a thin
        // border gets a single peak instead.
        if (image.border < 4 * blur)
            band({}, path, {{inner - blur, none}, {inner / 2, color}, {blur, none}});
        else
            band({}, path, {{inner - blur, none}, {inner + blur, color}, {-blur, color}, {blur, none}});
    }
}

void OverlayPainter::arc(const ImageSettings& image) {
    const float radius = std::min(image.size.x, image.size.y) / 2;
    const float sweep = image.arc.sweep * clamp01(image.fillAmount);
    const int segments = std::max(segmentsFor(radius * pixelsPerUnit(), sweep), 1);
    std::vector<PathPoint> path;
    for (int i = 0; i <= segments; ++i) {
        const Vec2 outwards = clockwiseFromTop(image.arc.start + sweep * float(i) / float(segments));
        path.push_back({outwards * radius, outwards});
    }

    const float blur = 0.5f / pixelsPerUnit();
    const Color color = image.color, none = color.withAlpha(0);
    // Without a width the arc is a filled sector, whose innermost rail falls on the centre.
    if (const float inner = -image.arc.width; inner < 0)
        band(image, path, {{inner - blur, none}, {inner + blur, color}, {-blur, color}, {blur, none}});
    else
        band(image, path, {{-radius, color}, {-blur, color}, {blur, none}});
}

std::uint32_t OverlayPainter::band(const ImageSettings& image, std::span<const PathPoint> path,
                                   std::initializer_list<Rail> rails) {
    // Corners are stored point by point, with the rails of each point side by side; `box` relies
    // on this order for its fan. Five points and three rails give 15 corners and 16 triangles,
    // while a single rail gives corners alone.
    const auto first = std::uint32_t(overlay_.corners.size());
    const bool downwards = image.gradientDirection == Direction::Vertical;
    for (const PathPoint& point : path)
        for (const Rail& rail : rails) {
            const Vec2 position = point.position + point.outwards * rail.offset;
            const Vec2 share = position / image.size + 0.5f;
            const Color gradient = lerp(colors::white, image.gradient, downwards ? 1 - share.y : share.x);
            addCorner(brush.toScreen(position), image.sprite.texture ? share : fonts_.whiteUv(),
                      rail.color * gradient);
        }

    const auto across = std::uint32_t(rails.size());
    for (std::uint32_t step = 0; step + 1 < path.size(); ++step)
        for (std::uint32_t rail = 0; rail + 1 < across; ++rail) {
            const std::uint32_t corner = first + step * across + rail;
            addTriangle(corner, corner + 1, corner + across + 1);
            addTriangle(corner, corner + across + 1, corner + across);
        }
    return first;
}

void OverlayPainter::icon(const ImageSettings& image) {
    const float side = std::min(image.size.x, image.size.y);
    // An icon is drawn as a text of one letter whose origin is the lower left corner of a centred
    // square.
    const TextLayout::Letter letter{Font::Icons, fonts_.glyph(Font::Icons, image.sprite.icon),
                                    Vec2(-side / 2)};
    letters({.letters = {letter}, .fontSize = side}, image.color, {}, 0);
}

void OverlayPainter::text(const TextLayout& layout, Color color, Color shadow, Color outline) {
    const float pixels = layout.fontSize * pixelsPerUnit();
    const int width = outline.a > 0 ? std::clamp(roundToInt(pixels * kOutlineWidth), 1, 16) : 0;
    // The shadow fades with the text, and the outline with its square: at half opacity it is down
    // to a quarter.
    const Color fade = colors::white.withAlpha(clamp01(color.a));
    useTexture(fonts_.atlas());
    if (shadow.a > 0)
        letters(layout, shadow * fade, {0, -std::max(std::round(pixels * kShadowDrop), 1.0f)}, width);
    if (width > 0)
        letters(layout, outline * fade * fade, {}, width); // it shows through letters that are fading
    letters(layout, color, {}, 0);
}

void OverlayPainter::letters(const TextLayout& layout, Color color, Vec2 shift, int outline) {
    const float wanted = layout.fontSize * pixelsPerUnit();
    const int pixels = std::min(roundToInt(wanted), kLargestGlyph);
    if (pixels < 1)
        return;

    // Upright letters are copied texel for pixel, which is what keeps them crisp.
    const bool upright = distance(brush.right, Vec2(brush.up.y, 0)) < 1e-4f && brush.up.y > 0;
    const bool crisp = upright && pixels < kLargestGlyph;
    // Letters wanted at 640 pixels are drawn at 320, so each texel then covers two pixels.
    const float unitsPerTexel = layout.fontSize / float(pixels);
    const Vec2 right = crisp ? Vec2(1, 0) : brush.right * unitsPerTexel;
    const Vec2 up = crisp ? Vec2(0, 1) : brush.up * unitsPerTexel;
    const float phases = pixels <= kLargestPhased ? Fonts::kPhases : 1;
    // Can be read once, since `picture` reports a full atlas but does not resize it.
    const auto atlasSide = float(fonts_.atlas()->width);

    for (const TextLayout::Letter& letter : layout.letters) {
        Vec2 origin = brush.toScreen(letter.position) + shift;
        int phase = 0;
        if (crisp) {
            // For small letters 10.3 rounds to 10.25, which becomes pixel 10 and phase 1. Larger
            // ones round to a whole pixel and phase 0.
            const float x = std::round(origin.x * phases) / phases;
            origin = {std::floor(x), std::round(origin.y)};
            phase = int((x - origin.x) * Fonts::kPhases);
        }
        const auto [place, offset] = fonts_.picture({letter.font, letter.glyph, pixels, phase, outline});
        if (place.width == 0)
            continue;
        const auto first = std::uint32_t(overlay_.corners.size());
        for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 texel = corner * Vec2(place.width, place.height);
            addCorner(origin + right * (offset.x + texel.x) + up * (offset.y + texel.y),
                      (Vec2(place.x, place.y) + texel) / atlasSide, color);
        }
        addTriangle(first, first + 1, first + 2);
        addTriangle(first, first + 2, first + 3);
    }
}

void OverlayPainter::useTexture(const TexturePtr& texture) {
    const auto continues = [&](const Overlay::Batch& batch) {
        const Rect &a = batch.clip, &b = brush.clip;
        return batch.texture == texture && a.x == b.x && a.y == b.y && a.width == b.width &&
               a.height == b.height;
    };
    // A change of texture or clip starts a new batch; going back to an earlier one does so again,
    // which preserves the drawing order.
    if (overlay_.batches.empty() || !continues(overlay_.batches.back()))
        overlay_.batches.push_back({texture, brush.clip});
}

void OverlayPainter::addCorner(Vec2 position, Vec2 uv, Color color) {
    // The highlight whitens the colour alone; opacity comes from the colour as passed in, so
    // transparent fringes stay transparent.
    const Color lit = lerp(color, colors::white, brush.highlight);
    overlay_.corners.push_back({position, uv, lit.withAlpha(clamp01(color.a) * brush.opacity)});
}

void OverlayPainter::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    overlay_.indices.insert(overlay_.indices.end(), {a, b, c});
    overlay_.batches.back().indexCount += 3;
}

} // namespace kickstand
