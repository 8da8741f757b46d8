#pragma once

#include "platform/core/color.h"

#include <memory>
#include <vector>

namespace kickstand {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Color32 color; ///< Multiplies the material's colour.
};

/// Triangles. The front of triangle (a, b, c) faces along cross(b - a, c - a): clockwise as the eye sees it.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Where in `indices` each material after the first takes over; empty for a mesh of one material.
    std::vector<std::uint32_t> sectionStarts;

    /// Raise this after changing a mesh that is already in use.
    unsigned version = 0;

    std::size_t triangleCount() const { return indices.size() / 3; }
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace kickstand
