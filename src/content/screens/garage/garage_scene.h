#pragma once

namespace kickstand {

class Scene;

/// Scene 0: the workshop, the showroom and the parking hall, with every menu.
void buildGarageScene(Scene& scene);

} // namespace kickstand
