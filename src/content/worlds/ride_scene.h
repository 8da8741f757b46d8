#pragma once

#include "platform/core/color.h"
#include "platform/render/environment.h"

#include <array>

namespace kickstand {

class Scene;

struct RideSettings {
    /// Where a bike's origin is set down. The ride starts at the first, which is also "spawnplace"; a restart
    /// takes the one nearest to the crash. Bikes face +x, except at the start of the tracks scene (+z).
    std::array<Vec3, 3> spawnPoints;

    Environment environment;
    Vec3 sunAngles{28, 130, 0}; ///< Euler angles of the way the light shines.
    Color sunColor = Color::hex(0xffe6bf);

    /// The top of the reset zone, which catches a bike that falls out of the world.
    float resetHeight = -12;
};

/// Everything that a ride needs besides its place: "Main Camera", the sun, the sound players, the screen,
/// "gameScenario", and "bikespawn" with its spawn points.
///
/// The camera has three children for the modes to fill: 1 is a room's arrow and 2 the taxi's.
void buildRide(Scene& scene, const RideSettings& settings);

} // namespace kickstand
