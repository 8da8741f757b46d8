/*
 * Builds solids with each of the kit's shape makers and measures them from their triangles alone.
 * The volume shows that a surface is closed and wound outward, and the normals must agree with the
 * winding.
 */
#include "platform/kit/mesh_kit.h"

#include <gtest/gtest.h>

namespace kickstand {
namespace {

TEST(MeshKit, SolidsAreClosedAndFaceOutward) {
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Facets fine{.sides = 48};
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", box({1, 2, 3}), 6},
        {"mirrored box", box({1, 2, 3}).move({2, 0, 0}).rotate({10, 20, 0}).mirror(), 12},
        {"bevelled box", bevelledBox({1, 2, 3}, 0.05f), 5.97f},
        {"cone", cone(1, 0, 3, fine), kPi},
        {"faceted sphere", sphere(1, fine).flatten(), 4.19f},
        {"torus", torus(2, 1, fine, 48), kPi * kPi},
        {"bent tube", tube(roundCorners({{0, 0, 0}, {0, 5, 0}, {5, 5, 0}}, 1, 8), 0.2f, fine), 1.209f},
        {"concave extrusion", extrude(ell, 2), 6},
        {"bevelled extrusion", extrude(ell, 2, 0.05f), 5.98f},
        {"sweep", sweep(ell, {{0, 0, 0}, {-3, 0, 0}}), 9},
    };
    // The shape is taken by value because it is moved below.
    for (auto [name, shape, expected] : cases) {
        SCOPED_TRACE(name);
        shape.move({3, 4, 5}); // away from the origin, a hole changes the sum
        float volume = 0;
        int strayNormals = 0;
        for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
            const Vertex a = shape.vertices[shape.indices[i]], b = shape.vertices[shape.indices[i + 1]],
                         c = shape.vertices[shape.indices[i + 2]];
            const Vec3 area = cross(b.position - a.position, c.position - a.position);
            // Each triangle spans a tetrahedron with the origin, with a sign that depends on its
            // winding. Over a closed surface the parts outside the solid cancel out.
            volume += dot(area, a.position) / 6;
            strayNormals += dot(area, a.normal) <= 0 || dot(area, b.normal) <= 0 || dot(area, c.normal) <= 0;
        }
        // Flat facets cut off a little of a round solid, which the 1.5 percent allows for.
        EXPECT_NEAR(volume, expected, expected * 0.015f);
        EXPECT_EQ(strayNormals, 0);
    }
}

} // namespace
} // namespace kickstand
