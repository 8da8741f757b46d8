// What the generator puts on and beside the tiles of the endless road.
#pragma once

#include "platform/core/object.h"

namespace kickstand {

struct RoadSettings;
struct Season;

/// Gives the generator its hills, obstacles and props.
void setRoadside(RoadSettings& road, const Season& season);

/// A rock fall that shuts the valley just behind `closure`, whose z axis runs along the open road.
Object addRockFall(Object closure, const Season& season);

} // namespace kickstand
