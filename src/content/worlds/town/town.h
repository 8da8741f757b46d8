#pragma once

#include "platform/core/object.h"

#include <memory>

namespace kickstand {

class Assets;
class Scene;
class Terrain;

namespace town {

/// The ground that the town stands on.
std::shared_ptr<const Terrain> land(Assets& assets);

} // namespace town

/// The town itself, as the object "Town", without anything of a ride. Its map is in town_plan.h.
Object buildTown(Scene& scene);

} // namespace kickstand
