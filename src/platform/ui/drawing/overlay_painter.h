#pragma once

#include "platform/render/overlay.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kickstand {

class Fonts;

/// Where the next shapes land and how they are tinted.
struct Brush {
    Vec2 origin;      ///< Pixels.
    Vec2 right{1, 0}; ///< Pixels in one unit along x.
    Vec2 up{0, 1};
    Rect clip;
    float highlight = 0; ///< 0..1 of the way to white.
    float opacity = 1;

    Vec2 toScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }
};

/// Turns shapes and letters into an overlay's triangles. An edge is smoothed by a fringe one pixel wide.
class OverlayPainter {
public:
    OverlayPainter(Overlay& overlay, Fonts& fonts) : overlay_(overlay), fonts_(fonts) {}

    Brush brush;

    void image(const ImageSettings& image, Vec2 centre = {});
    void text(const TextLayout& layout, Color color, Color shadow, Color outline);

private:
    /// One of the parallel lines of corners that a band is stretched between.
    struct Rail {
        float offset; ///< Outwards from the path.
        Color color;
    };

    /// A point of a path, and the way out from it: a unit long on a straight, longer at a corner.
    struct PathPoint {
        Vec2 position;
        Vec2 outwards;
    };

    void box(const ImageSettings& image);
    void arc(const ImageSettings& image);
    void icon(const ImageSettings& image);
    void letters(const TextLayout& layout, Color color, Vec2 shift, int outline);

    /// Returns the index of its first corner.
    std::uint32_t band(const ImageSettings& image, std::span<const PathPoint> path,
                       std::initializer_list<Rail> rails);

    void useTexture(const TexturePtr& texture);
    void addCorner(Vec2 position, Vec2 uv, Color color);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    float pixelsPerUnit() const { return length(brush.up); }

    Overlay& overlay_;
    Fonts& fonts_;
};

} // namespace kickstand
