#pragma once

#include "platform/render/texture.h"
#include "platform/ui/widget.h"

namespace kickstand {

/// What an image shows: a texture, a glyph of the icon font, or with neither, its plain shape.
struct Sprite {
    TexturePtr texture;
    char32_t icon = 0;

    bool operator==(const Sprite&) const = default;
};

/// Which part of an image its `fillAmount` keeps. An icon is always whole.
enum class Fill {
    Horizontal, ///< From the left.
    Vertical,   ///< From the bottom.
    Radial,     ///< The image is round, and fills along its `Arc`.
};

struct Arc {
    float start = 0;   ///< Degrees clockwise from the top.
    float sweep = 360; ///< Degrees clockwise, when full.
    float width = 0;   ///< Of the ring; 0 is a whole disc.
};

/// As a corner radius: as round as the rectangle allows.
inline constexpr float kRound = 1e6f;

struct ImageSettings {
    Vec2 size{100, 100};
    Color color;
    Sprite sprite;
    float radius = 0; ///< Of the corners.
    float border = 0; ///< Width of a line just inside the edge.
    Color borderColor;
    Color gradient; ///< Multiplies the colour at the bottom (or the right), and fades to no change opposite.
    Direction gradientDirection = Direction::Vertical;
    float softness = 0; ///< Width of a blurred edge, for shadows and glows.
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    Arc arc;
    Color pressedColor = colors::clear; ///< If not clear, stands in for `color` while its button is held.
    bool stretch = false;
    bool blocksTouches = true; ///< Even where it is transparent.
};

/// A coloured shape with smooth edges: a panel, a gauge, an icon or a picture.
class Image : public Graphic {
public:
    explicit Image(const ImageSettings& settings = {});

    Sprite sprite;
    Color borderColor;
    float fillAmount; ///< 0..1; values outside act as the limit.

    void paint(OverlayPainter& painter) override;

private:
    ImageSettings settings_;
};

struct RawImageSettings {
    Vec2 size{100, 100};
    TexturePtr texture;
    Color color;
    float radius = 0;
    bool stretch = false;
    bool blocksTouches = true;
};

/// A texture as it is, such as what a camera sees. Without one it shows nothing.
class RawImage : public Graphic {
public:
    explicit RawImage(const RawImageSettings& settings = {});

    TexturePtr texture;

    void paint(OverlayPainter& painter) override;

private:
    float radius_;
};

} // namespace kickstand
