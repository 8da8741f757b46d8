// Solid shapes made from numbers, and the means to put many of them together into one mesh:
//
//     Shape post = cylinder(0.06f, 4).move({0, 2, 0}).paint(grey);
//     post.add(bevelledBox({0.2f, 0.1f, 0.5f}, 0.03f).rotate({-10, 0, 0}).move({0, 4, 0.2f}).paint(cream));
#pragma once

#include "platform/render/mesh.h"

#include <concepts>

namespace kickstand {

using Outline = std::vector<Vec2>; ///< Points in a plane.
using Path = std::vector<Vec3>;    ///< Points in space.

/// A mesh in the making. Each operation changes the shape and returns it, so that they chain.
struct Shape : Mesh {
    Shape& move(Vec3 offset);

    /// About the origin, as are scaling and mirroring.
    Shape& rotate(Vec3 eulerAngles) { return rotate(euler(eulerAngles)); }
    Shape& rotate(float x, float y, float z) { return rotate(euler(x, y, z)); }
    template <std::same_as<Quat> Rotation>
    Shape& rotate(Rotation rotation) {
        return place({Vec3(0), rotation});
    }

    /// Turns, then moves.
    Shape& place(const Pose& pose);

    /// A negative factor mirrors; the faces still point outward.
    Shape& scale(Vec3 factors);
    Shape& scale(float factor) { return scale(Vec3(factor)); }

    Shape& paint(Color color);

    /// A gradient: `low` up to the coordinate `from` along `axis`, and `high` from `to` on.
    Shape& paint(Color low, Color high, float from, float to, Vec3 axis = kUp);

    /// Gives each vertex the colour `colorOf(vertex)`.
    template <class ColorOf>
    Shape& paintBy(ColorOf&& colorOf) {
        for (Vertex& vertex : vertices)
            vertex.color = Color(colorOf(static_cast<const Vertex&>(vertex)));
        return *this;
    }

    /// Multiplies the colours that are there, everywhere or by a gradient.
    Shape& tint(Color color) { return tint(color, color, 0, 1); }
    Shape& tint(Color low, Color high, float from, float to, Vec3 axis = kUp);

    /// Moves each vertex to `moved(position)`. Follow a large change with `smooth` or `flatten`.
    template <class Moved>
    Shape& warp(Moved&& moved) {
        for (Vertex& vertex : vertices)
            vertex.position = moved(vertex.position);
        return *this;
    }

    /// Faceted: every triangle gets its own vertices and normal.
    Shape& flatten();

    /// Works the normals out afresh from the triangles that share each vertex.
    Shape& smooth();

    /// Turns the faces inward.
    Shape& flip();

    /// Lays a texture on from the nearest axis of each vertex's normal, one repeat every `metres`.
    Shape& projectUvs(float metres = 1);

    /// The other mesh's sections are not kept: it joins this one's last.
    Shape& add(const Mesh& other);

    /// Adds the shape's own reflection across x = 0.
    Shape& mirror();

    /// Adds the back of every face.
    Shape& twoSided();

    /// What is added from here on takes the next material.
    Shape& nextSection();
};

/// How a curved shape is cut into faces.
struct Facets {
    int sides = 12;    ///< Around a lathe or a tube.
    float crease = 50; ///< Degrees. Faces that meet more sharply keep a hard edge; 0 is faceted all over.
    bool caps = true;  ///< Whether the ends of a loft, a tube or a cylinder are closed.
};

/// Boxes, cylinders and spheres are centred on the origin; `size` is from side to side.
Shape box(Vec3 size);
Shape boxBetween(Vec3 corner, Vec3 oppositeCorner);

/// Its edges are cut back by `bevel` and shaded as if they were round.
Shape bevelledBox(Vec3 size, float bevel);

/// Corners clockwise as the eye sees the front, from the bottom left: uv (0,0), (0,1), (1,1), (1,0).
Shape quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
Shape triangle(Vec3 a, Vec3 b, Vec3 c);

/// Lies on y = 0 and faces up; `size` is along x and z.
Shape plane(Vec2 size);

/// Fills an outline, which may be concave, on z = 0. It faces -z, towards an eye that looks forward.
Shape polygon(const Outline& outline);

/// These stand along y.
Shape cylinder(float radius, float height, Facets facets = {});
Shape cone(float bottomRadius, float topRadius, float height, Facets facets = {});
Shape sphere(float radius, Facets facets = {});
Shape torus(float radius, float thickness, Facets facets = {}, int sidesOfSection = 6);

/// Spins (radius, y) points about y. The faces are on the right of the profile's way: outside as it climbs.
Shape lathe(const Outline& profile, Facets facets = {});

/// A skin over closed cross-sections, each of the same number of points. Either winding faces outward.
Shape loft(const std::vector<Path>& sections, Facets facets = {});

/// An open skin over rows of equal length. Rows that run to the right and follow each other upward face the
/// eye.
Shape sheet(const std::vector<Path>& rows, Facets facets = {});

/// A round tube through the points as they are; see `spline` and `roundCorners` for smooth ones.
Shape tube(const Path& path, float radius, Facets facets = {});

/// The radii are spread evenly over the path's points, however many there are of each.
Shape taperedTube(const Path& path, const std::vector<float>& radii, Facets facets = {});

/// A straight tube.
Shape rod(Vec3 from, Vec3 to, float radius, Facets facets = {});

/// Draws a closed section along a path, with its x to the path's right and its y towards `up`.
Shape sweep(const Outline& section, const Path& path, Facets facets = {}, Vec3 up = kUp);

/// Gives an (x, y) outline, which may be concave, a depth centred on z = 0. `bevel` cuts both rims back.
Shape extrude(const Outline& outline, float depth, float bevel = 0, Facets facets = {});

/// A smooth curve through every point, with `steps` pieces from each to the next.
Path spline(const Path& points, int steps);

/// Straight runs joined by bends that begin `reach` before each corner, as a pipe is bent.
Path roundCorners(const Path& points, float reach, int steps = 3);

/// The same for a closed outline.
Outline roundOutline(const Outline& corners, float reach, int steps = 3);

/// Anticlockwise from +x. A `squareness` of 2 is a true ellipse; more tends to a rectangle, 1 is a diamond.
Outline ellipse(Vec2 radii, int points, float squareness = 2);

/// An outline set in space, as a section for `loft`: its x and y lie along the pose's own.
Path placed(const Outline& outline, const Pose& pose);

} // namespace kickstand
