/*
 * Keeps enabled drawables in the graphics' list, which DrawList::gather() walks for each view.
 */
#include "platform/render/drawable.h"

#include "platform/render/graphics.h"

namespace kickstand {

void Drawable::onEnable() {
    world().graphics().drawables().add(*this);
}

void Drawable::onDisable() {
    world().graphics().drawables().remove(*this);
}

} // namespace kickstand
