// Merged props take far more memory than the few shapes that they repeat. So a world keeps only the shapes
// and where they stand, and merges a cell when it comes into view.
#pragma once

#include "platform/render/mesh.h"

#include <span>
#include <unordered_map>

namespace kickstand {

/// Adds a scaled, turned and moved copy of `mesh`, and returns the vertices that it added.
std::span<Vertex> appendPlaced(Mesh& to, const Mesh& mesh, const Pose& pose = {}, float scale = 1);

/// Keeps one copy of each different mesh.
class MeshPool {
public:
    MeshPtr share(const Mesh& mesh);

private:
    std::unordered_multimap<std::size_t, MeshPtr> byHash_;
};

/// The props of one cell that are drawn together.
class PropBatch {
public:
    void add(MeshPtr shape, const Pose& pose, float scale);
    bool isEmpty() const { return placings_.empty(); }
    bool isMerged() const { return merged_ != nullptr; }

    /// Stretches a box, given by its low and high corner, over the props.
    void enclose(Vec3& low, Vec3& high) const;

    /// The props as one mesh, each darkened towards its foot.
    MeshPtr merged(long frame);

    /// Frees the merged mesh unless it has been asked for since that frame.
    void forgetIfUnseenSince(long frame);

private:
    struct Placing {
        MeshPtr shape;
        Pose pose;
        float scale;
    };

    std::vector<Placing> placings_;
    std::shared_ptr<Mesh> merged_;
    long lastSeen_ = 0;
};

} // namespace kickstand
