#pragma once

#include "platform/core/object.h"

namespace kickstand {

class Scene;
class roadGenerate;
struct Season;

/// Where a run begins, facing +z: so far back that the first tile is laid out of sight.
inline constexpr Vec3 kEndlessStart{0, -0.45f, -172};

/// The stretch of valley that is there from the beginning. It ends where the first tile begins.
Object buildEndlessStart(Scene& scene, const Season& season);

/// The start, and on `scenario` the generator, the distance meter and what keeps the road's ends out of
/// sight. It needs "Main Camera", and adds the meter's labels to `screen`.
roadGenerate& buildEndlessRoad(Object scenario, const Season& season, Object screen);

/// The endless ride.
void buildEndlessScene(Scene& scene);

} // namespace kickstand
