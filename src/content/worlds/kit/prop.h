#pragma once

#include "platform/kit/mesh_kit.h"

#include <string>

namespace kickstand {

/// What a bike makes of the things it touches.
namespace surface {
inline constexpr std::string_view street = "Street";
inline constexpr std::string_view grass = "Grass";
inline constexpr std::string_view ramp = "ramp";
inline constexpr std::string_view obstacle = "este";     ///< Throws the rider who hits it at speed.
inline constexpr std::string_view nearWall = "nearwall"; ///< A trigger in which a drift pays more.
inline constexpr std::string_view reset = "nollaus";     ///< Puts the bike back at the start.
} // namespace surface

/// One line of lettering, a hair in front of whatever board it is written on.
struct Inscription {
    std::string text;
    Pose pose; ///< Of its middle. Unturned, it faces -z.
    Vec2 size; ///< Metres; the text is as large as fits.
    Color color;
};

/// A thing that stands in a world: a house, a tree, a ramp. Make it once and `Scenery::place` it many times.
///
/// It stands on y = 0 around the origin, as seen by somebody who looks along +z: a house shows its front to
/// -z, and a gate or a ramp is ridden towards +z. Every member may stay empty.
struct Prop {
    Shape body;    ///< Drawn as far as the eye makes it out.
    Shape fine;    ///< Small parts, drawn only close by.
    Shape distant; ///< A few triangles that stand in for the body far away.
    Shape glow;    ///< Lamps and lit panels, which no shade darkens.
    Shape solid;   ///< What the bike collides with.
    std::string_view tag = surface::obstacle;
    std::vector<Inscription> inscriptions;
    std::vector<Path> shadowCasters; ///< Each throws the shadow of a skin stretched over its points.
    bool softShadow = false;         ///< The shadows fade towards their edges, as those of leaves do.
    Vec2 footprint;                  ///< The ground it takes up along x and z, around the origin.

    /// Makes another prop part of this one, whose tag and footprint hold for both.
    Prop& add(const Prop& part, Vec3 position = {}, float yaw = 0);

    /// Makes a box solid and has it throw a shadow; `base` is the middle of its underside.
    Prop& block(Vec3 size, Vec3 base = {});
};

/// A box without an underside; `base` is the middle of where that would be.
Shape standingBox(Vec3 size, Vec3 base, Color color);

/// A square post without ends, which tapers to `topWidth`.
Shape post(Vec3 base, Vec3 top, float width, float topWidth, Color color);

/// An upright rectangle that faces -z.
Shape panel(Vec3 centre, Vec2 size, Color color);

/// A regular polygon that faces -z, with a corner at the top; many sides make a disc.
Shape roundPanel(Vec3 centre, float radius, int sides, Color color);

/// The positions of a mesh's vertices, for `Prop::shadowCasters`.
Path cornersOf(const Mesh& mesh);

} // namespace kickstand
