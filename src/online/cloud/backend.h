#pragma once

#include "platform/cloud/cloud.h"
#include "platform/world.h"
#include "shared/service_settings.h"

namespace kickstand {

/// The world's cloud client, told which game is calling.
inline Cloud& backendOf(World& world) {
    world.cloud().setTitle(ServiceSettings::of(world.assets()).title);
    return world.cloud();
}

} // namespace kickstand
