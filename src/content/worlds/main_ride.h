#pragma once

namespace kickstand {

class Scene;

/// The main ride scene, which builds only the ride that the saved game's RideSelector asks for.
void buildMainRide(Scene& scene);

} // namespace kickstand
