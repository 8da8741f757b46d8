// The tiles of the endless road. Each is a stretch of valley whose sides hide that there is nothing beyond,
// and all begin and end level, with the same cross-section.
#pragma once

#include "platform/core/object.h"

namespace kickstand {

struct RoadSettings;
struct Season;

/// Long enough that the road never ends in sight, and short enough that a car born at the start of the newest
/// tile is not at once too far from the rider.
inline constexpr float kTileLength = 110;
inline constexpr float kFellRoadWidth = 10;
inline constexpr float kFellLaneOffset = 2.6f; ///< From the middle of the road to that of a lane.

struct TileShape {
    std::string_view name;
    float turn = 0; ///< Degrees to the right.
    float rise = 0; ///< Metres.
    float roll = 0; ///< Degrees that the end is rolled against the start.
    int tarn = 0;   ///< The side that has a small lake: -1 left, 1 right.
};

/// The valley, its road and the road's markers, as children of `tile`.
void addValley(Object tile, const Season& season, const TileShape& shape);

/// Gives the generator every kind of tile.
void setRoadTiles(RoadSettings& road, const Season& season);

} // namespace kickstand
