// What can be done to a shape once it exists.
#include "platform/kit/mesh_kit.h"

#include <utility>

namespace kickstand {
namespace {

// Swapping two corners of a triangle turns its front to the other side. Indices must come in
// threes.
void reverseWinding(Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

} // namespace

Shape& Shape::move(Vec3 offset) {
    return warp([offset](Vec3 position) { return position + offset; });
}

Shape& Shape::place(const Pose& pose) {
    for (Vertex& vertex : vertices) {
        vertex.position = pose.rotation * vertex.position + pose.position;
        // A normal is a direction, so it turns with the pose but does not take its offset.
        vertex.normal = pose.rotation * vertex.normal;
    }
    return *this;
}

Shape& Shape::scale(Vec3 factors) {
    for (Vertex& vertex : vertices) {
        vertex.position *= factors;
        // Normals divide where positions multiply, or they would no longer stand square to a
        // stretched surface. Halving y turns (0.71, 0.71, 0) into about (0.45, 0.89, 0), steeper
        // as the slope gets flatter. No factor may be 0.
        vertex.normal = normalized(vertex.normal / factors);
    }
    // An odd number of negative factors mirrors the shape and turns its triangles inside out; two
    // negatives cancel.
    if (factors.x * factors.y * factors.z < 0)
        reverseWinding(*this);
    return *this;
}

Shape& Shape::paint(Color color) {
    const Color32 packed = color;
    for (Vertex& vertex : vertices)
        vertex.color = packed;
    return *this;
}

Shape& Shape::paint(Color low, Color high, float from, float to, Vec3 axis) {
    // Tinting multiplies the colour already there, so starting from white leaves the gradient
    // alone.
    return paint(colors::white).tint(low, high, from, to, axis);
}

Shape& Shape::tint(Color low, Color high, float from, float to, Vec3 axis) {
    return paintBy([&](const Vertex& vertex) {
        return vertex.color.unpacked() * lerp(low, high, inverseLerp(from, to, dot(vertex.position, axis)));
    });
}

// Gives each triangle corner a vertex of its own, so that `smooth` has nothing to average across
// faces and each keeps its own flat normal. A cube with 8 shared vertices ends up with 36.
Shape& Shape::flatten() {
    std::vector<Vertex> separate;
    separate.reserve(indices.size());
    for (std::uint32_t& index : indices) {
        separate.push_back(vertices[index]);
        index = std::uint32_t(separate.size() - 1);
    }
    vertices = std::move(separate);
    return smooth();
}

Shape& Shape::smooth() {
    std::vector<Vec3> sums(vertices.size(), Vec3(0));
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        // The cross product is as long as twice the triangle's area, so large faces weigh more in
        // a shared normal than slivers do.
        const Vec3 area = cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        for (std::size_t corner = 0; corner < 3; ++corner)
            sums[indices[i + corner]] += area;
    }
    // A vertex that no triangle uses, or whose sum is zero, keeps its old normal instead of being
    // divided by zero.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (const float size = length(sums[i]); size > 0)
            vertices[i].normal = sums[i] / size;
    return *this;
}

Shape& Shape::flip() {
    for (Vertex& vertex : vertices)
        vertex.normal = -vertex.normal;
    reverseWinding(*this);
    return *this;
}

Shape& Shape::projectUvs(float metres) {
    for (Vertex& vertex : vertices) {
        const Vec3 lean = glm::abs(vertex.normal);
        const Vec3 at = vertex.position / metres;
        // The texture is laid on along the axis that the normal leans to most, with ties going to
        // y: floors take x and z, walls take height and the horizontal axis they run along. One
        // unit of uv spans `metres`.
        if (lean.y >= lean.x && lean.y >= lean.z)
            vertex.uv = {at.x, at.z};
        else
            vertex.uv = {lean.x > lean.z ? at.z : at.x, at.y};
    }
    return *this;
}

Shape& Shape::add(const Mesh& other) {
    // Growing the vectors while reading from them would invalidate what is being read, so a shape
    // is added to itself through a copy.
    if (&other == this)
        return add(Mesh(other));
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // The other mesh counts its vertices from 0; behind 24 existing ones, its index 0 becomes 24.
    for (const std::uint32_t index : other.indices)
        indices.push_back(first + index);
    return *this;
}

Shape& Shape::mirror() {
    // The original stays and its reflection in x joins it; `scale` sees the negative factor and
    // mends the copy's winding.
    return add(Shape(*this).scale({-1, 1, 1}));
}

Shape& Shape::twoSided() {
    // The back needs vertices of its own, since its normals point the other way.
    return add(Shape(*this).flip());
}

Shape& Shape::nextSection() {
    // Triangles added from here on belong to the new section, so call this between the parts, not
    // after the last.
    sectionStarts.push_back(std::uint32_t(indices.size()));
    return *this;
}

} // namespace kickstand
