#pragma once

namespace kickstand {

class Scene;

/// Everything in the garage that is not on the screen: the three rooms and the paint booth, their lights, the
/// camera, and the markers where bikes are put. The garage's own behaviours are the caller's to add.
void buildGarageRooms(Scene& scene);

} // namespace kickstand
