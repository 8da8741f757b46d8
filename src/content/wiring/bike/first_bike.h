#pragma once

namespace kickstand {

class Scene;
struct BikeModel;
struct BikeRig;

/// Makes a model rideable with a `BikeControl` tuned to its stats: adds its body and hull, its sounds, its
/// flames and its dust.
void fitFirstBike(const BikeRig& rig, const BikeModel& model);

/// "Skidmarks", on which such a bike's drifts leave their rubber.
void addSkidMarks(Scene& scene);

} // namespace kickstand
