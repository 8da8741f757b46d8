// The tools that the bikes are drawn with. Pairs are (z, y), as in a drawing from the side, and what is made
// for one side is for the right.
#pragma once

#include "platform/kit/mesh_kit.h"

namespace kickstand {

namespace tones {
inline constexpr Color rubber = Color::hex(0x232427);
inline constexpr Color plastic = Color::hex(0x2b2d32);
inline constexpr Color recess = Color::hex(0x0e0f11);
inline constexpr Color graphite = Color::hex(0x474b52);
inline constexpr Color steel = Color::hex(0x8d939b);
inline constexpr Color alloy = Color::hex(0xc6cbd2);
inline constexpr Color chrome = Color::hex(0xf2f5f8);
inline constexpr Color gold = Color::hex(0xf0b83a);
inline constexpr Color red = Color::hex(0xe0262d);
inline constexpr Color blue = Color::hex(0x1f7af0);
inline constexpr Color violet = Color::hex(0x9a45f0);
inline constexpr Color lime = Color::hex(0x9cf01f);
inline constexpr Color ivory = Color::hex(0xf3f1ea);
inline constexpr Color headlamp = Color::hex(0xfff8dc);
inline constexpr Color tailLamp = Color::hex(0xf01c1c);
inline constexpr Color amber = Color::hex(0xffa21a);
inline constexpr Color smoke = Color::hex(0x37495c, 0.45f);
} // namespace tones

/// One cross-section of a hull: it stands on the line from `low` to `high`.
struct Rib {
    Vec2 low, high;
    float halfWidth = 0;
};

/// An upright rib.
inline Rib rib(float z, float bottom, float top, float halfWidth) {
    return {{z, bottom}, {z, top}, halfWidth};
}

/// A level rib, whose high side is its front.
inline Rib tier(float y, float back, float front, float halfWidth) {
    return {{back, y}, {front, y}, halfWidth};
}

enum class RibShape {
    Round,
    Dome,   ///< Flat on its low side: tanks and saddles.
    Blade,  ///< Creased: modern bodywork.
    Shield, ///< Widest near the top: fairings.
    Case,   ///< A box with soft corners.
};

/// A closed, symmetrical body that flows through its ribs, in `steps` pieces from each to the next.
Shape hull(const std::vector<Rib>& ribs, RibShape shape, int steps = 3);

/// A flat plate between `x` and `x + thickness`.
Shape plate(const Outline& outline, float x, float thickness, float bevel = 0);

/// A panel whose rim is at `x` and which swells by `bulge`. `flare` moves it outward for each metre forward.
/// All of the outline must be in sight of its middle.
Shape panel(const Outline& outline, float x, float bulge, float flare = 0);

/// Spins (radius, x) points about the x axis; the faces are outside as x grows.
Shape spun(const Outline& profile, int sides);

/// A short cylinder across the bike, from `x` to `outerX`, with its outer rim rounded off.
Shape boss(Vec2 centre, float radius, float x, float outerX, int sides = 12);

/// Spins (radius, share of the way) points about a line.
Shape barrel(Vec3 from, Vec3 to, const Outline& profile, Facets facets = {});

/// A tube through corners that are rounded off.
Shape pipe(const Path& corners, float radius, float bend = 0.06f, int sides = 6);

/// A coil spring along z, from `from` to `to`.
Shape coil(float radius, float wire, float from, float to, int turns);

/// A direction in the side view: 0 degrees is up and 90 forward.
Vec2 bearing(float degrees);

struct FenderSettings {
    float radius = 0.35f;
    float from = -60, to = 50; ///< Bearings from the axle.
    float halfWidth = 0.07f;
    float skirt = 0.04f; ///< How far its sides come down.
    RibShape shape = RibShape::Dome;
};

Shape fender(Vec3 axle, const FenderSettings& settings);

/// A convex part of the right side's space, and its reflection on the left.
class Stencil {
public:
    /// Everything behind a convex outline, seen from the side.
    static Stencil fromSide(const Outline& outline);

    /// Between two distances from the middle.
    Stencil& across(float inner, float outer = 9);

    Stencil& above(float y) { return keep({0, 1, 0, -y}); }
    Stencil& below(float y) { return keep({0, -1, 0, y}); }
    Stencil& ahead(float z) { return keep({0, 0, 1, -z}); }
    Stencil& behind(float z) { return keep({0, 0, -1, z}); }

    /// Cuts what lies within the stencil out of `shape`, and returns it.
    Shape carve(Shape& shape) const;

private:
    Stencil& keep(Vec4 plane);

    std::vector<Vec4> planes_; ///< Inside is where the dot product with (|x|, y, z, 1) is positive.
};

/// Cuts a convex outline, seen from the side, out of `shape`, and returns it.
Shape carve(Shape& shape, const Outline& outline);

} // namespace kickstand
