// The traffic road: four lanes straight across a farming plain on a golden afternoon, with a roundabout at
// each end to turn at. The road runs along x, so that the cars which keep coming back ahead of the rider can
// keep to their lanes.
#pragma once

#include "content/worlds/kit/centre_line.h"
#include "platform/render/environment.h"

namespace kickstand {
class Scene;
}

namespace kickstand::plain {

inline constexpr float kRoundabout = 1000; ///< The x of the middle of each roundabout, either way.
inline constexpr float kRoundaboutRadius = 22;
inline constexpr float kRoadWidth = 15;

/// Across the road, towards +z. Traffic keeps right: the lanes heading +x lie on the -z side.
inline constexpr float kSlowLane = 5.2f;
inline constexpr float kFastLane = 1.8f;

inline constexpr Vec3 kSunAngles{20, 62, 0};
inline constexpr Environment kGoldenHour{.zenith = Color::hex(0x4a86c8),
                                         .horizon = Color::hex(0xf5d9a6),
                                         .sunGlow = Color::hex(0xffd28c),
                                         .sunDisc = 2.4f,
                                         .clouds = 13,
                                         .cloudColor = Color::hex(0xfff0d8),
                                         .hillHeight = 4,
                                         .hillColor = Color::hex(0x5b7d72),
                                         .townFrom = 78,
                                         .townTo = 96,
                                         .townHeight = 5.5f,
                                         .townColor = Color::hex(0x8a94a0),
                                         .fogStart = 0.4f,
                                         .fogDensity = 0.45f,
                                         .skyAmbient = Color::hex(0xa8b6cf),
                                         .groundAmbient = Color::hex(0xa89b7c)};

/// Once round both roundabouts, `across` metres from the middle of the road: the lanes of traffic keeping
/// right on it. It starts at the western roundabout heading +x.
CentreLine lap(float across);

/// The fields, the farms, the village and the road.
void addPlain(Scene& scene);

} // namespace kickstand::plain
