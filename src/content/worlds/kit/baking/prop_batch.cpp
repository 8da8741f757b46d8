/*
 * Copies shapes into larger meshes, but puts that off until a batch is asked for its mesh. The
 * pool hands out one shared mesh for equal content, and a batch records just that pointer with a
 * pose and a scale. `merged` joins the copies and keeps the result until `forgetIfUnseenSince`
 * drops it; the placings stay, so the same mesh can be built again.
 */
#include "content/worlds/kit/baking/prop_batch.h"

#include "platform/render/bounds.h"

#include <string_view>

namespace kickstand {
namespace {

constexpr float kFootShade = 0.78f;
constexpr float kFootHeight = 1.2f; // where the darkening ends

std::string_view bytesOf(const std::vector<Vertex>& vertices) {
    return {reinterpret_cast<const char*>(vertices.data()), vertices.size() * sizeof(Vertex)};
}

// At the ground a colour is shaded by 0.78, at 0.6 m by 0.89, and from 1.2 m up it is left alone.
void darkenTowards(float ground, std::span<Vertex> vertices) {
    for (Vertex& vertex : vertices)
        if (const float height = vertex.position.y - ground; height < kFootHeight)
            vertex.color = vertex.color.unpacked().shaded(lerp(kFootShade, 1, height / kFootHeight));
}

} // namespace

std::span<Vertex> appendPlaced(Mesh& to, const Mesh& mesh, const Pose& pose, float scale) {
    // The indices of `mesh` count from its own first vertex, so they must be raised by the
    // vertices already in `to`.
    const auto first = std::uint32_t(to.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        to.vertices.push_back({pose.position + pose.rotation * (vertex.position * scale),
                               pose.rotation * vertex.normal, vertex.uv, vertex.color});
    for (std::uint32_t index : mesh.indices)
        to.indices.push_back(first + index);
    // The span points into `to.vertices`, so it holds only until more vertices are added there.
    return std::span(to.vertices).subspan(first);
}

MeshPtr MeshPool::share(const Mesh& mesh) {
    // The hash covers the vertices alone. Meshes with the same vertices but other triangles share
    // it, which is why the loop compares the indices too.
    const std::size_t hash = std::hash<std::string_view>()(bytesOf(mesh.vertices));
    for (auto [known, end] = byHash_.equal_range(hash); known != end; ++known)
        if (bytesOf(known->second->vertices) == bytesOf(mesh.vertices) &&
            known->second->indices == mesh.indices)
            return known->second;
    return byHash_.emplace(hash, std::make_shared<Mesh>(mesh))->second;
}

void PropBatch::add(MeshPtr shape, const Pose& pose, float scale) {
    placings_.push_back({std::move(shape), pose, scale});
}

void PropBatch::enclose(Vec3& low, Vec3& high) const {
    for (const auto& [shape, pose, scale] : placings_) {
        const Bounds bounds =
            Bounds::of(*shape).transformed(transformMatrix(pose.position, pose.rotation, Vec3(scale)));
        low = glm::min(low, bounds.centre - bounds.extent);
        high = glm::max(high, bounds.centre + bounds.extent);
    }
}

MeshPtr PropBatch::merged(long frame) {
    // Noted even when the mesh exists, since forgetting goes by the last request and not by when
    // the mesh was built.
    lastSeen_ = frame;
    if (!merged_) {
        merged_ = std::make_shared<Mesh>();
        // The origin of each prop counts as its foot, so props at different heights are each
        // darkened from their own ground.
        for (const auto& [shape, pose, scale] : placings_)
            darkenTowards(pose.position.y, appendPlaced(*merged_, *shape, pose, scale));
        merged_->vertices.shrink_to_fit();
    }
    return merged_;
}

void PropBatch::forgetIfUnseenSince(long frame) {
    // A batch asked for in `frame` itself keeps its mesh. Whoever still holds the pointer keeps
    // the mesh alive after the reset.
    if (lastSeen_ < frame)
        merged_.reset();
}

} // namespace kickstand
