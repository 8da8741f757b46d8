#pragma once

namespace kickstand {

class Scene;

/// The town with all its life: traffic, the police, the taxi, hidden items, a map and things by the road.
void buildFreeRide(Scene& scene);

} // namespace kickstand
