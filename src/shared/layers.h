// The layers by which bodies pass through each other and rays choose what they hit. Scenery is on layer 0.
#pragma once

#include <cstdint>

namespace kickstand {

inline constexpr int kBikeLayer = 2;   ///< A bike's body and its hull.
inline constexpr int kPeopleLayer = 3; ///< Ragdolls and pedestrians.
inline constexpr int kTrafficLayer =
    4;                              ///< Cars that move, and whatever else the chase camera may pass through.
inline constexpr int kMapLayer = 5; ///< Seen by the map's camera alone.

constexpr std::uint32_t layerBit(int layer) {
    return 1u << layer;
}

} // namespace kickstand
