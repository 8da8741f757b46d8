#pragma once

namespace kickstand {

class Scene;
struct BikeModel;
struct BikeRig;

/// Makes a model rideable with a `BikeController`: adds its body and wheels, its sound, its dust and its
/// rider.
void fitSecondBike(const BikeRig& rig, const BikeModel& model);

/// "gameScenario", with such a bike's input record and rev counter. The ride screen must be there.
void addGameScenario(Scene& scene);

} // namespace kickstand
