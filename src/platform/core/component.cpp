/*
 * Passes a component's changes of state on to its scene, and only while the lifeline is set, so
 * calls on a dead component never reach the scene.
 */
#include "platform/core/component.h"

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/world.h"

namespace kickstand {

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (lifeline_)
        world_->scene().settle(*this);
}

void Component::remove() {
    if (lifeline_)
        world_->scene().remove(*this);
}

void throwDeadRef(const std::type_info& type) {
    throw Fault("a " + typeName(type) + " was used that is gone or was never set");
}

} // namespace kickstand
