// The layers by which bodies pass through each other and rays choose what they hit. Scenery is on layer 0.
#pragma once

#include <cstdint>

namespace kickstand {

inline constexpr int kBikeLayer = 2;   ///< A bike's body and its hull.
inline constexpr int kPeopleLayer = 3; ///< Ragdolls and pedestrians.

constexpr std::uint32_t layerBit(int layer) {
    return 1u << layer;
}

} // namespace kickstand
