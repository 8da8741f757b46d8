#pragma once

namespace kickstand {

class Scene;

/// The circuit's time attack or the jump park, as the RideSelector says.
void buildTracksScene(Scene& scene);
void buildDriftScene(Scene& scene);
void buildWheelieScene(Scene& scene);

/// The sand pit, ridden with touch sticks and a chase camera: a test of a motocross or mini bike's own
/// controls.
void buildStickPark(Scene& scene);

/// The time attack in the town.
void buildTownLapScene(Scene& scene);

} // namespace kickstand
