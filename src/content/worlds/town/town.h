#pragma once

#include "platform/core/object.h"

namespace kickstand {

class Scene;

/// The town itself, as the object "Town", without anything of a ride. Its map is in town_plan.h.
Object buildTown(Scene& scene);

} // namespace kickstand
