#pragma once

#include "platform/render/drawable.h"

#include <optional>

namespace kickstand {

/// Draws a mesh at its object, with one material for each section.
class MeshRenderer : public Drawable {
public:
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

    const MeshPtr& mesh() const { return mesh_; }
    void setMesh(MeshPtr mesh);

    /// Changing one of these changes every object that shares it.
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    const MaterialPtr& sharedMaterial(int index = 0) const;

    /// This object's own copy, made on first use and named after the original with " (Instance)" behind.
    Material& material(int index = 0);

    void setMaterial(MaterialPtr material, int index = 0);
    void setMaterials(std::vector<MaterialPtr> materials);

    Bounds bounds() override;
    Appearance appearance(const Pose& eye) override;

protected:
    void onEnable() override;
    void onMoved() override { worldBounds_.reset(); }

    const Bounds& localBounds();

private:
    MeshPtr mesh_;
    std::vector<MaterialPtr> materials_;
    std::uint64_t ownCopies_ = 0; ///< A bit for each material.

    std::optional<Bounds> localBounds_;
    std::optional<Bounds> worldBounds_;
    unsigned measuredVersion_ = 0;
};

/// Which two bones move a vertex.
struct BoneWeight {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    float secondShare = 0; ///< 0..1; the first bone has the rest.
};

/// How a mesh follows a skeleton.
struct Skin {
    std::vector<BoneWeight> weights; ///< One for each vertex.
};

using SkinPtr = std::shared_ptr<const Skin>;

/// A mesh that bends with a set of bones. It is bent only when it is drawn.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// The mesh is in the space of `origin` (normally the renderer's own object), and fits the bones as they
    /// stand now. The first bone is the one that the others stay near, such as the hips.
    SkinnedMeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials, SkinPtr skin, Object origin,
                        const std::vector<Object>& bones);

    Bounds bounds() override;
    Appearance appearance(const Pose& eye) override;

private:
    struct Bone {
        Object object;
        Mat4 fromMesh; ///< From the mesh's space to the bone's.
    };

    SkinPtr skin_;
    std::vector<Bone> bones_;
    std::shared_ptr<Mesh> bent_; ///< World space.
};

} // namespace kickstand
