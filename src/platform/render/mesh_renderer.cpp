/*
 * Hands a mesh, its materials and its bounds to whatever draws the scene. The box in mesh space is
 * measured when first needed and again when the mesh or its version changes, and the world box is
 * derived from it and dropped on every move. The skinned kind ignores that world box: it guesses a
 * roomy one from its first bone, and bends a copy of the mesh each time its appearance is asked
 * for.
 */
#include "platform/render/mesh_renderer.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

namespace kickstand {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : mesh_(std::move(mesh)), materials_(std::move(materials)) {}

void MeshRenderer::setMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    // Two meshes can carry the same version, so the version check alone could miss the swap.
    localBounds_.reset();
}

const MaterialPtr& MeshRenderer::sharedMaterial(int index) const {
    if (index < 0 || index >= std::ssize(materials_))
        throw Fault(fmt::format("\"{}\" has no material {}", object().name(), index));
    return materials_[index];
}

Material& MeshRenderer::material(int index) {
    const Material& current = *sharedMaterial(index);
    if (!(ownCopies_ >> index & 1)) {
        // The copy is complete before the assignment lets go of the original, so `current` is
        // valid for as long as it is read.
        materials_[index] = std::make_shared<Material>(current);
        materials_[index]->name += " (Instance)";
        ownCopies_ |= std::uint64_t(1) << index;
    }
    return *materials_[index];
}

void MeshRenderer::setMaterial(MaterialPtr material, int index) {
    // Setting the same material again keeps the bit, so an own copy is not copied a second time.
    if (sharedMaterial(index) == material)
        return;
    materials_[index] = std::move(material);
    ownCopies_ &= ~(std::uint64_t(1) << index);
}

void MeshRenderer::setMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    ownCopies_ = 0;
}

void MeshRenderer::onEnable() {
    worldBounds_.reset(); // moves go unreported while a component is not live
    Drawable::onEnable();
}

const Bounds& MeshRenderer::localBounds() {
    if (!localBounds_ || (mesh_ && mesh_->version != measuredVersion_)) {
        localBounds_ = mesh_ ? Bounds::of(*mesh_) : Bounds{};
        measuredVersion_ = mesh_ ? mesh_->version : 0;
        worldBounds_.reset();
    }
    return *localBounds_;
}

Bounds MeshRenderer::bounds() {
    // This must come before the test below, since it drops the world box when the mesh has
    // changed.
    const Bounds& local = localBounds();
    if (!worldBounds_ || !isLive())
        worldBounds_ = local.transformed(object().matrix());
    return *worldBounds_;
}

Appearance MeshRenderer::appearance(const Pose&) {
    return {mesh_, object().matrix(), materials_};
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials, SkinPtr skin,
                                         Object origin, const std::vector<Object>& bones)
    : MeshRenderer(std::move(mesh), std::move(materials)), skin_(std::move(skin)) {
    for (Object bone : bones)
        bones_.push_back({bone, glm::inverse(bone.matrix()) * origin.matrix()});
}

Bounds SkinnedMeshRenderer::bounds() {
    const Bone& root = bones_.front();
    if (!root.object)
        return {};
    // However the limbs swing, they reach little further from the root than they do at rest.
    const Bounds rest = localBounds().transformed(root.fromMesh);
    // The far corner of the box sets the reach: centre (0, 0.2, 0) and extent (0.3, 0.2, 0) give
    // 0.5, or 1 at a scale of 2.
    const float reach = length(glm::abs(rest.centre) + rest.extent) * std::abs(root.object.scale().y);
    return {root.object.position(), Vec3(1.2f * reach)};
}

Appearance SkinnedMeshRenderer::appearance(const Pose&) {
    std::vector<Mat4> moves;
    for (const Bone& bone : bones_) {
        if (!bone.object)
            return {};
        moves.push_back(bone.object.matrix() * bone.fromMesh);
    }

    if (!bent_)
        bent_ = std::make_shared<Mesh>();
    // Copying the mesh overwrites the version too, so the next number is taken beforehand.
    const unsigned version = bent_->version + 1;
    *bent_ = *mesh();
    bent_->version = version;
    for (std::size_t i = 0; i < bent_->vertices.size(); ++i) {
        const auto [first, second, share] = skin_->weights[i];
        // A share of 0.25 takes three quarters of the first bone's move and a quarter of the
        // second's.
        const Mat4 move = share > 0 ? moves[first] * (1 - share) + moves[second] * share : moves[first];
        Vertex& vertex = bent_->vertices[i];
        vertex.position = transformPoint(move, vertex.position);
        // The 0 keeps the bone's translation out of a direction.
        vertex.normal = Vec3(move * Vec4(vertex.normal, 0));
    }
    // The vertices are in world space by now, so no matrix goes with them.
    return {.mesh = bent_, .materials = sharedMaterials()};
}

} // namespace kickstand
