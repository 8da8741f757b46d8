#pragma once

namespace kickstand {

class Scene;

/// The plain with its traffic: light, or, with "intense" set, rush hour.
void buildTrafficRoadScene(Scene& scene);

} // namespace kickstand
