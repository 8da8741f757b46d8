/*
 * Passes the component's events on to its `ColliderShape`, which does the work.
 */
#include "platform/physics/collider.h"

#include "platform/physics/internal/collider_shape.h"
#include "platform/render/mesh.h"

namespace kickstand {

Collider::Collider(const ColliderSettings& settings)
    : shape_(std::make_unique<ColliderShape>(*this, settings)) {
    const auto* form = std::get_if<MeshColliderSettings>(&settings);
    // Checked here because the shape builds no geometry until its first `refresh`.
    if (form && (!form->mesh || form->mesh->indices.empty()))
        throw Fault("a MeshCollider needs a mesh with at least one triangle");
}

Collider::~Collider() = default;

bool Collider::isTrigger() const {
    return shape_->isTrigger();
}

void Collider::setTrigger(bool trigger) {
    shape_->setTrigger(trigger);
}

void Collider::onEnable() {
    shape_->markDirty();
}

void Collider::onDisable() {
    shape_->withdraw();
}

void Collider::onMoved() {
    shape_->markDirty();
}

void Collider::onReparented() {
    // Marking it dirty would not do: a placed shape keeps its owner, and the new parent may belong
    // to another body.
    shape_->withdraw();
}

} // namespace kickstand
