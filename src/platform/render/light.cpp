/*
 * Keeps a light on the world's list only while it is enabled.
 */
#include "platform/render/light.h"

#include "platform/render/graphics.h"

namespace kickstand {

void Light::onEnable() {
    world().graphics().lights().add(*this);
}

void Light::onDisable() {
    world().graphics().lights().remove(*this);
}

} // namespace kickstand
